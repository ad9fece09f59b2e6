<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="security.scan.idle.title">
        <source>security.scan.idle.title</source>
        <translation>Sicherheitsprüfung</translation>
    </message>
    <message id="security.scan.idle.subtitle">
        <source>security.scan.idle.subtitle</source>
        <translation>Prüft Startobjekte, App-Signaturen, Browsereinstellungen, Konfigurationsprofile und Netzwerkeinstellungen auf Adware und Manipulationen.</translation>
    </message>
    <message id="security.scan.startButton">
        <source>security.scan.startButton</source>
        <translation>Prüfung starten</translation>
    </message>
    <message id="security.scan.cancelButton">
        <source>security.scan.cancelButton</source>
        <translation>Prüfung abbrechen</translation>
    </message>
    <message id="security.scan.remediating">
        <source>security.scan.remediating</source>
        <translation>Wird in den Papierkorb gelegt …</translation>
    </message>
    <message id="security.scan.rescanButton">
        <source>security.scan.rescanButton</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message id="security.scan.noThreats">
        <source>security.scan.noThreats</source>
        <translation>Auf diesem Computer wurde nichts Verdächtiges gefunden.</translation>
    </message>
    <message id="security.scan.idle.lastScan">
        <source>security.scan.idle.lastScan</source>
        <translation>Letzte Prüfung – kritisch: %L1 · Warnungen: %L2</translation>
    </message>
    <message id="security.results.criticalCount">
        <source>security.results.criticalCount</source>
        <translation>Kritisch: %L1</translation>
    </message>
    <message id="security.results.warningCount">
        <source>security.results.warningCount</source>
        <translation>Warnungen: %L1</translation>
    </message>
    <message id="security.results.noThreatsFound">
        <source>security.results.noThreatsFound</source>
        <translation>Keine Bedrohungen gefunden</translation>
    </message>
    <message id="security.list.title">
        <source>security.list.title</source>
        <translation>Funde</translation>
    </message>
    <message id="security.list.section.critical">
        <source>security.list.section.critical</source>
        <translation>Kritisch</translation>
    </message>
    <message id="security.list.section.warnings">
        <source>security.list.section.warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message id="security.list.section.info">
        <source>security.list.section.info</source>
        <translation>Hinweise</translation>
    </message>
    <message id="security.list.removeSelected">
        <source>security.list.removeSelected</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message id="security.row.moreInfo">
        <source>security.row.moreInfo</source>
        <translation>So behebst du das</translation>
    </message>
    <message id="security.trashFailed.message">
        <source>security.trashFailed.message</source>
        <translation>„%1“ konnte nicht in den Papierkorb gelegt werden: %2</translation>
    </message>
</context>
</TS>
