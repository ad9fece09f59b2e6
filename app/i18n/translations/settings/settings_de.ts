<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="settings.title">
        <source>settings.title</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="settings.section.language">
        <source>settings.section.language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settings.language.label">
        <source>settings.language.label</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message id="settings.language.restartRequired">
        <source>settings.language.restartRequired</source>
        <translation>Die neue Sprache gilt nach einem Neustart von Tovlin.</translation>
    </message>
    <message id="settings.language.restart">
        <source>settings.language.restart</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message id="settings.section.permissions">
        <source>settings.section.permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message id="settings.fda.label">
        <source>settings.fda.label</source>
        <translation>Festplattenvollzugriff</translation>
    </message>
    <message id="settings.fda.granted">
        <source>settings.fda.granted</source>
        <translation>Tovlin kann geschützte Ordner wie „Mail“ lesen.</translation>
    </message>
    <message id="settings.fda.required">
        <source>settings.fda.required</source>
        <translation>Wird benötigt, um Mail-Anhänge und andere geschützte Ordner zu prüfen.</translation>
    </message>
    <message id="settings.photos.label">
        <source>settings.photos.label</source>
        <translation>Fotos</translation>
    </message>
    <message id="settings.photos.status.required">
        <source>settings.photos.status.required</source>
        <translation>Tovlin hat noch keinen Zugriff.</translation>
    </message>
    <message id="settings.photos.status.restricted">
        <source>settings.photos.status.restricted</source>
        <translation>Der Zugriff ist auf diesem Computer eingeschränkt.</translation>
    </message>
    <message id="settings.photos.status.denied">
        <source>settings.photos.status.denied</source>
        <translation>Der Zugriff wurde verweigert.</translation>
    </message>
    <message id="settings.photos.status.granted">
        <source>settings.photos.status.granted</source>
        <translation>Tovlin kann deine Fotomediathek lesen.</translation>
    </message>
    <message id="settings.photos.status.limited">
        <source>settings.photos.status.limited</source>
        <translation>Tovlin sieht nur die Fotos, die du ausgewählt hast.</translation>
    </message>
    <message id="settings.photos.status.unknown">
        <source>settings.photos.status.unknown</source>
        <translation>Der Zugriffsstatus ist unbekannt.</translation>
    </message>
    <message id="settings.photos.allowAccess">
        <source>settings.photos.allowAccess</source>
        <translation>Zugriff erlauben …</translation>
    </message>
    <message id="settings.helper.label">
        <source>settings.helper.label</source>
        <translation>Privilegiertes Hilfsprogramm</translation>
    </message>
    <message id="settings.helper.installed">
        <source>settings.helper.installed</source>
        <translation>Installiert. Tovlin kann Objekte in Systemordnern entfernen.</translation>
    </message>
    <message id="settings.helper.required">
        <source>settings.helper.required</source>
        <translation>Wird benötigt, um Objekte in Systemordnern zu entfernen.</translation>
    </message>
    <message id="settings.helper.button.install">
        <source>settings.helper.button.install</source>
        <translation>Hilfsprogramm installieren</translation>
    </message>
    <message id="settings.helper.installing">
        <source>settings.helper.installing</source>
        <translation>Hilfsprogramm wird installiert …</translation>
    </message>
    <message id="settings.helper.moveToApps">
        <source>settings.helper.moveToApps</source>
        <translation>Um das Hilfsprogramm zu installieren, starte Tovlin aus seinem Installationsort und nicht aus einem Build-Ordner.</translation>
    </message>
    <message id="settings.helper.error.notFound">
        <source>settings.helper.error.notFound</source>
        <translation>In dieser Tovlin-Installation fehlt das Hilfsprogramm. Installiere Tovlin neu und versuche es noch einmal.</translation>
    </message>
    <message id="settings.helper.error.notAllowed">
        <source>settings.helper.error.notAllowed</source>
        <translation>Das System hat die Installation des Hilfsprogramms nicht erlaubt. Versuche es noch einmal und gib ein Administratorpasswort ein, wenn du danach gefragt wirst.</translation>
    </message>
    <message id="settings.section.excludedFolders">
        <source>settings.section.excludedFolders</source>
        <translation>Ausgeschlossene Ordner</translation>
    </message>
    <message id="settings.folders.empty">
        <source>settings.folders.empty</source>
        <translation>Keine Ordner ausgeschlossen. Ordner, die du hier hinzufügst, werden beim Scannen übersprungen.</translation>
    </message>
    <message id="settings.folders.saveFailed">
        <source>settings.folders.saveFailed</source>
        <translation>Die Einstellungen konnten nicht gesichert werden. Die Änderung gilt nur, bis du Tovlin beendest.</translation>
    </message>
    <message id="settings.folders.button.add">
        <source>settings.folders.button.add</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
    <message id="settings.folders.button.remove">
        <source>settings.folders.button.remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="settings.folders.chooserTitle">
        <source>settings.folders.chooserTitle</source>
        <translation>Auszuschließenden Ordner wählen</translation>
    </message>
</context>
</TS>
