<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="security.scan.idle.title">
        <source>security.scan.idle.title</source>
        <translation>Analyse de sécurité</translation>
    </message>
    <message id="security.scan.idle.subtitle">
        <source>security.scan.idle.subtitle</source>
        <translation>Recherche des traces de logiciels publicitaires ou de manipulations dans les agents de lancement, les signatures des apps, les réglages des navigateurs, les profils de configuration et le réseau.</translation>
    </message>
    <message id="security.scan.startButton">
        <source>security.scan.startButton</source>
        <translation>Lancer l’analyse</translation>
    </message>
    <message id="security.scan.cancelButton">
        <source>security.scan.cancelButton</source>
        <translation>Arrêter l’analyse</translation>
    </message>
    <message id="security.scan.remediating">
        <source>security.scan.remediating</source>
        <translation>Placement dans la corbeille…</translation>
    </message>
    <message id="security.scan.rescanButton">
        <source>security.scan.rescanButton</source>
        <translation>Analyser à nouveau</translation>
    </message>
    <message id="security.scan.noThreats">
        <source>security.scan.noThreats</source>
        <translation>Rien de suspect n’a été trouvé sur cet ordinateur.</translation>
    </message>
    <message id="security.scan.idle.lastScan">
        <source>security.scan.idle.lastScan</source>
        <translation>Dernière analyse — critiques : %L1 · avertissements : %L2</translation>
    </message>
    <message id="security.results.criticalCount">
        <source>security.results.criticalCount</source>
        <translation>Critiques : %L1</translation>
    </message>
    <message id="security.results.warningCount">
        <source>security.results.warningCount</source>
        <translation>Avertissements : %L1</translation>
    </message>
    <message id="security.results.noThreatsFound">
        <source>security.results.noThreatsFound</source>
        <translation>Aucune menace détectée</translation>
    </message>
    <message id="security.list.title">
        <source>security.list.title</source>
        <translation>Résultats</translation>
    </message>
    <message id="security.list.section.critical">
        <source>security.list.section.critical</source>
        <translation>Critiques</translation>
    </message>
    <message id="security.list.section.warnings">
        <source>security.list.section.warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message id="security.list.section.info">
        <source>security.list.section.info</source>
        <translation>Informations</translation>
    </message>
    <message id="security.list.removeSelected">
        <source>security.list.removeSelected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message id="security.row.moreInfo">
        <source>security.row.moreInfo</source>
        <translation>Comment corriger</translation>
    </message>
    <message id="security.trashFailed.message">
        <source>security.trashFailed.message</source>
        <translation>Impossible de placer « %1 » dans la corbeille : %2</translation>
    </message>
</context>
</TS>
