<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="uninstaller.scanning">
        <source>uninstaller.scanning</source>
        <translation>Apps werden gesucht …</translation>
    </message>
    <message id="uninstaller.searching">
        <source>uninstaller.searching</source>
        <translation>Dateien von %1 werden gesucht …</translation>
    </message>
    <message id="uninstaller.list.count">
        <source>uninstaller.list.count</source>
        <translation>Apps (%L1)</translation>
    </message>
    <message id="uninstaller.button.refresh">
        <source>uninstaller.button.refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="uninstaller.list.searchPlaceholder">
        <source>uninstaller.list.searchPlaceholder</source>
        <translation>Apps durchsuchen</translation>
    </message>
    <message id="uninstaller.list.clearSearch">
        <source>uninstaller.list.clearSearch</source>
        <translation>Suche löschen</translation>
    </message>
    <message id="uninstaller.list.infoBar">
        <source>uninstaller.list.infoBar</source>
        <translation>Wähle eine App, um die Dateien zu prüfen, die sie hinterlassen hat. Gelöscht wird erst, wenn du bestätigst.</translation>
    </message>
    <message id="uninstaller.list.noMatch">
        <source>uninstaller.list.noMatch</source>
        <translation>Keine App passt zu „%1“.</translation>
    </message>
    <message id="uninstaller.list.empty">
        <source>uninstaller.list.empty</source>
        <translation>In den Programmordnern wurden keine Apps gefunden.</translation>
    </message>
    <message id="uninstaller.review.backLabel">
        <source>uninstaller.review.backLabel</source>
        <translation>Apps</translation>
    </message>
    <message id="uninstaller.review.section.application">
        <source>uninstaller.review.section.application</source>
        <translation>App</translation>
    </message>
    <message id="uninstaller.review.section.relatedFiles">
        <source>uninstaller.review.section.relatedFiles</source>
        <translation>Zugehörige Dateien</translation>
    </message>
    <message id="uninstaller.button.selectAll">
        <source>uninstaller.button.selectAll</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="uninstaller.button.none">
        <source>uninstaller.button.none</source>
        <translation>Keine auswählen</translation>
    </message>
    <message id="uninstaller.review.noRelatedFiles">
        <source>uninstaller.review.noRelatedFiles</source>
        <translation>Keine zugehörigen Dateien gefunden. Nur die App selbst wird entfernt.</translation>
    </message>
    <message id="uninstaller.review.footer.totalLabel">
        <source>uninstaller.review.footer.totalLabel</source>
        <translation>Gesamt:</translation>
    </message>
    <message id="uninstaller.review.button.uninstall">
        <source>uninstaller.review.button.uninstall</source>
        <translation>Deinstallieren …</translation>
    </message>
    <message id="uninstaller.confirm.title">
        <source>uninstaller.confirm.title</source>
        <translation>Diese App deinstallieren?</translation>
    </message>
    <message id="uninstaller.confirm.message">
        <source>uninstaller.confirm.message</source>
        <translation>Die App und die ausgewählten zugehörigen Dateien werden endgültig gelöscht. Sie landen nicht im Papierkorb, und das lässt sich nicht widerrufen.</translation>
    </message>
    <message id="uninstaller.button.uninstall">
        <source>uninstaller.button.uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message id="uninstaller.progress.percent">
        <source>uninstaller.progress.percent</source>
        <translation>%L1 %</translation>
    </message>
    <message id="uninstaller.progress.uninstalling">
        <source>uninstaller.progress.uninstalling</source>
        <translation>Wird deinstalliert …</translation>
    </message>
    <message id="uninstaller.progress.items">
        <source>uninstaller.progress.items</source>
        <translation>%L1 von %L2 Objekten</translation>
    </message>
    <message id="uninstaller.complete.title">
        <source>uninstaller.complete.title</source>
        <translation>Deinstallation abgeschlossen</translation>
    </message>
    <message id="uninstaller.complete.freed">
        <source>uninstaller.complete.freed</source>
        <translation>%1 freigegeben</translation>
    </message>
    <message id="uninstaller.error.failedToRemove">
        <source>uninstaller.error.failedToRemove</source>
        <translation>Folgendes konnte nicht entfernt werden: %1</translation>
    </message>
    <message id="uninstaller.error.title">
        <source>uninstaller.error.title</source>
        <translation>Einige Objekte konnten nicht entfernt werden</translation>
    </message>
    <message id="uninstaller.reason.bundleIdentifier">
        <source>uninstaller.reason.bundleIdentifier</source>
        <translation>Passt zur Bundle-ID in %1</translation>
    </message>
    <message id="uninstaller.reason.applicationName">
        <source>uninstaller.reason.applicationName</source>
        <translation>Passt zum App-Namen in %1</translation>
    </message>
    <message id="uninstaller.reason.baseIdentifier">
        <source>uninstaller.reason.baseIdentifier</source>
        <translation>Passt zur Haupt-ID %1 in %2</translation>
    </message>
    <message id="uninstaller.reason.nameWithoutDigits">
        <source>uninstaller.reason.nameWithoutDigits</source>
        <translation>Passt zum App-Namen ohne Ziffern in %1</translation>
    </message>
    <message id="uninstaller.reason.vendorFolder">
        <source>uninstaller.reason.vendorFolder</source>
        <translation>Passt zum Namen des Entwicklers in %1</translation>
    </message>
    <message id="uninstaller.reason.groupContainer">
        <source>uninstaller.reason.groupContainer</source>
        <translation>Gruppencontainer, den %1 gemeinsam nutzt</translation>
    </message>
    <message id="uninstaller.reason.containerMetadata">
        <source>uninstaller.reason.containerMetadata</source>
        <translation>Für %1 registrierter Sandbox-Container</translation>
    </message>
</context>
</TS>
