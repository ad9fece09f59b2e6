<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="common.bytes.zero">
        <source>common.bytes.zero</source>
        <translation>Null KB</translation>
    </message>
    <message id="common.bytes.one">
        <source>common.bytes.one</source>
        <translation>1 Byte</translation>
    </message>
    <message id="common.bytes.count">
        <source>common.bytes.count</source>
        <translation>%1 Byte</translation>
    </message>
    <message id="common.bytes.unit.KB">
        <source>common.bytes.unit.KB</source>
        <translation>KB</translation>
    </message>
    <message id="common.bytes.unit.MB">
        <source>common.bytes.unit.MB</source>
        <translation>MB</translation>
    </message>
    <message id="common.bytes.unit.GB">
        <source>common.bytes.unit.GB</source>
        <translation>GB</translation>
    </message>
    <message id="common.bytes.unit.TB">
        <source>common.bytes.unit.TB</source>
        <translation>TB</translation>
    </message>
    <message id="common.bytes.unit.PB">
        <source>common.bytes.unit.PB</source>
        <translation>PB</translation>
    </message>
    <message id="common.bytes.unit.EB">
        <source>common.bytes.unit.EB</source>
        <translation>EB</translation>
    </message>
    <message id="module.junk.name">
        <source>module.junk.name</source>
        <translation>Systemmüll</translation>
    </message>
    <message id="module.junk.description">
        <source>module.junk.description</source>
        <translation>Caches und Protokolle, die Apps von selbst neu anlegen</translation>
    </message>
    <message id="module.duplicates.name">
        <source>module.duplicates.name</source>
        <translation>Doppelte Dateien</translation>
    </message>
    <message id="module.duplicates.description">
        <source>module.duplicates.description</source>
        <translation>Identische große Dateien in deinen Dokument- und Medienordnern</translation>
    </message>
    <message id="module.appUninstaller.name">
        <source>module.appUninstaller.name</source>
        <translation>App-Deinstallation</translation>
    </message>
    <message id="module.appUninstaller.description">
        <source>module.appUninstaller.description</source>
        <translation>Entfernt Apps samt ihren Überbleibseln</translation>
    </message>
    <message id="module.photoLibrary.name">
        <source>module.photoLibrary.name</source>
        <translation>Fotomediathek</translation>
    </message>
    <message id="module.photoLibrary.description">
        <source>module.photoLibrary.description</source>
        <translation>Große Videos und Bildschirmfotos in deiner Fotomediathek</translation>
    </message>
    <message id="module.mail.name">
        <source>module.mail.name</source>
        <translation>Mail-Anhänge</translation>
    </message>
    <message id="module.mail.description">
        <source>module.mail.description</source>
        <translation>Von Mail geladene Anhänge</translation>
    </message>
    <message id="module.dmg.name">
        <source>module.dmg.name</source>
        <translation>Disk-Images</translation>
    </message>
    <message id="module.dmg.description">
        <source>module.dmg.description</source>
        <translation>Installations-Images, die du nicht mehr brauchst</translation>
    </message>
    <message id="module.trash.name">
        <source>module.trash.name</source>
        <translation>Papierkorb</translation>
    </message>
    <message id="module.trash.description">
        <source>module.trash.description</source>
        <translation>Papierkorb Objekt für Objekt leeren</translation>
    </message>
    <message id="module.devCache.name">
        <source>module.devCache.name</source>
        <translation>Entwickler-Caches</translation>
    </message>
    <message id="module.devCache.description">
        <source>module.devCache.description</source>
        <translation>Build-Caches, Paketspeicher und Protokolle von Entwicklerwerkzeugen</translation>
    </message>
    <message id="module.screenshots.name">
        <source>module.screenshots.name</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message id="module.screenshots.description">
        <source>module.screenshots.description</source>
        <translation>Bildschirmfotos auf dem Schreibtisch und in deinen Bildern</translation>
    </message>
    <message id="module.browserCache.name">
        <source>module.browserCache.name</source>
        <translation>Browser-Caches</translation>
    </message>
    <message id="module.browserCache.description">
        <source>module.browserCache.description</source>
        <translation>Zwischengespeicherte Webinhalte deiner Browser</translation>
    </message>
    <message id="chip.permanentlyDeleted">
        <source>chip.permanentlyDeleted</source>
        <translation>Wird endgültig gelöscht</translation>
    </message>
    <message id="chip.autoRegenerated">
        <source>chip.autoRegenerated</source>
        <translation>Apps legen sie automatisch neu an</translation>
    </message>
    <message id="chip.compareContent">
        <source>chip.compareContent</source>
        <translation>Nach Inhalt verglichen</translation>
    </message>
    <message id="chip.scansDocumentsEtc">
        <source>chip.scansDocumentsEtc</source>
        <translation>Durchsucht Dokumente, Downloads, Schreibtisch, Filme, Musik, Bilder</translation>
    </message>
    <message id="chip.onlyLargeFiles">
        <source>chip.onlyLargeFiles</source>
        <translation>Nur Dateien ab 1 MB</translation>
    </message>
    <message id="chip.noUndeletePhotos">
        <source>chip.noUndeletePhotos</source>
        <translation>Kann in Tovlin nicht rückgängig gemacht werden</translation>
    </message>
    <message id="chip.restorableFromTrash">
        <source>chip.restorableFromTrash</source>
        <translation>Aus dem Papierkorb wiederherstellbar</translation>
    </message>
    <message id="chip.scansMailAttachments">
        <source>chip.scansMailAttachments</source>
        <translation>Durchsucht Mail-Anhänge</translation>
    </message>
    <message id="chip.scansHomeRecursive">
        <source>chip.scansHomeRecursive</source>
        <translation>Durchsucht deinen Downloads-Ordner</translation>
    </message>
    <message id="chip.alreadyInTrashNote">
        <source>chip.alreadyInTrashNote</source>
        <translation>Diese Objekte liegen bereits im Papierkorb</translation>
    </message>
    <message id="chip.fileCachesRestorable">
        <source>chip.fileCachesRestorable</source>
        <translation>Datei-Caches aus dem Papierkorb wiederherstellbar</translation>
    </message>
    <message id="chip.dockerPruned">
        <source>chip.dockerPruned</source>
        <translation>Docker-Daten werden endgültig bereinigt</translation>
    </message>
    <message id="chip.scansDesktopEtc">
        <source>chip.scansDesktopEtc</source>
        <translation>Durchsucht Schreibtisch, Downloads, Dokumente und Bilder</translation>
    </message>
    <message id="chip.safariNotSupported">
        <source>chip.safariNotSupported</source>
        <translation>Der Safari-Cache wird nicht unterstützt</translation>
    </message>
    <message id="permission.fullDiskAccess.label">
        <source>permission.fullDiskAccess.label</source>
        <translation>Festplattenvollzugriff</translation>
    </message>
    <message id="permission.photosAccess.label">
        <source>permission.photosAccess.label</source>
        <translation>Zugriff auf Fotos</translation>
    </message>
    <message id="permission.privilegedHelper.label">
        <source>permission.privilegedHelper.label</source>
        <translation>Privilegiertes Hilfsprogramm</translation>
    </message>
    <message id="memory.pressure.normal">
        <source>memory.pressure.normal</source>
        <translation>Normal</translation>
    </message>
    <message id="memory.pressure.elevated">
        <source>memory.pressure.elevated</source>
        <translation>Erhöht</translation>
    </message>
    <message id="memory.pressure.high">
        <source>memory.pressure.high</source>
        <translation>Hoch</translation>
    </message>
    <message id="settings.language.system">
        <source>settings.language.system</source>
        <translation>Systemsprache</translation>
    </message>
    <message id="error.file.read.noPermission">
        <source>error.file.read.noPermission</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden, weil Sie nicht die Berechtigung haben, sie anzuzeigen.</translation>
    </message>
    <message id="error.file.read.noSuchFile">
        <source>error.file.read.noSuchFile</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden, weil sie nicht existiert.</translation>
    </message>
    <message id="error.file.write.noPermission">
        <source>error.file.write.noPermission</source>
        <translation>Sie haben nicht die Berechtigung, „%1“ zu ändern.</translation>
    </message>
    <message id="error.file.write.readOnlyVolume">
        <source>error.file.write.readOnlyVolume</source>
        <translation>„%1“ konnte nicht geändert werden, weil das Volume schreibgeschützt ist.</translation>
    </message>
    <message id="error.file.write.exists">
        <source>error.file.write.exists</source>
        <translation>„%1“ konnte nicht gesichert werden, weil bereits ein Objekt mit diesem Namen existiert.</translation>
    </message>
    <message id="error.file.write.outOfSpace">
        <source>error.file.write.outOfSpace</source>
        <translation>„%1“ konnte nicht gesichert werden, weil nicht genügend Speicherplatz frei ist.</translation>
    </message>
    <message id="error.file.write.other">
        <source>error.file.write.other</source>
        <translation>„%1“ konnte nicht geändert werden: %2.</translation>
    </message>
    <message id="error.file.read.other">
        <source>error.file.read.other</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message id="error.file.reason.noPermission">
        <source>error.file.reason.noPermission</source>
        <translation>Du hast nicht die erforderliche Berechtigung.</translation>
    </message>
    <message id="error.file.reason.noSuchFile">
        <source>error.file.reason.noSuchFile</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message id="error.file.reason.readOnlyVolume">
        <source>error.file.reason.readOnlyVolume</source>
        <translation>Das Volume ist schreibgeschützt.</translation>
    </message>
    <message id="error.file.reason.exists">
        <source>error.file.reason.exists</source>
        <translation>Es existiert bereits ein Objekt mit diesem Namen.</translation>
    </message>
    <message id="error.file.reason.outOfSpace">
        <source>error.file.reason.outOfSpace</source>
        <translation>Auf dem Datenträger ist nicht genügend Speicherplatz frei.</translation>
    </message>
    <message id="error.cleanup.photosUnavailable">
        <source>error.cleanup.photosUnavailable</source>
        <translation>Die Fotomediathek ist nicht verfügbar.</translation>
    </message>
    <message id="error.cleanup.photosNotAuthorized">
        <source>error.cleanup.photosNotAuthorized</source>
        <translation>Tovlin darf keine Fotos aus der Fotomediathek löschen.</translation>
    </message>
    <message id="error.cleanup.photoNotDeleted">
        <source>error.cleanup.photoNotDeleted</source>
        <translation>Die Fotomediathek enthält es nicht mehr oder hat es nicht gelöscht.</translation>
    </message>
    <message id="error.trash.link">
        <source>error.trash.link</source>
        <translation>Der Papierkorb-Ordner „%1“ ist ein symbolischer Link; es wurde nichts daraus gelesen und nichts hineinbewegt.</translation>
    </message>
    <message id="places.ignored.notAbsolute">
        <source>places.ignored.notAbsolute</source>
        <translation>%1 wurde ignoriert: „%2“ ist kein vollständiger Pfad. Tovlin verwendet stattdessen „%3“.</translation>
    </message>
    <message id="places.ignored.notFolder">
        <source>places.ignored.notFolder</source>
        <translation>%1 wurde ignoriert: „%2“ ist kein Ordner. Tovlin verwendet stattdessen „%3“.</translation>
    </message>
    <message id="places.ignored.throughLink">
        <source>places.ignored.throughLink</source>
        <translation>%1 wurde ignoriert: „%2“ wird über einen symbolischen Link erreicht. Tovlin verwendet stattdessen „%3“.</translation>
    </message>
    <message id="places.ignored.notOwned">
        <source>places.ignored.notOwned</source>
        <translation>%1 wurde ignoriert: „%2“ gehört einem anderen Benutzer. Tovlin verwendet stattdessen „%3“.</translation>
    </message>
    <message id="places.ignored.fileSystemRoot">
        <source>places.ignored.fileSystemRoot</source>
        <translation>%1 wurde ignoriert: „%2“ ist die oberste Ebene des Datenträgers. Tovlin verwendet stattdessen „%3“.</translation>
    </message>
    <message id="places.ignored.systemFolder">
        <source>places.ignored.systemFolder</source>
        <translation>%1 wurde ignoriert: „%2“ ist ein Systemordner. Tovlin verwendet stattdessen „%3“.</translation>
    </message>
    <message id="places.ignored.homeOrAbove">
        <source>places.ignored.homeOrAbove</source>
        <translation>%1 wurde ignoriert: „%2“ ist Ihr Benutzerordner oder enthält ihn. Tovlin verwendet stattdessen „%3“.</translation>
    </message>
    <message id="places.ignored.otherUsersHome">
        <source>places.ignored.otherUsersHome</source>
        <translation>%1 wurde ignoriert: „%2“ liegt im Benutzerordner eines anderen Benutzers. Tovlin verwendet stattdessen „%3“.</translation>
    </message>
    <message id="places.ignored.userFolder">
        <source>places.ignored.userFolder</source>
        <translation>%1 wurde ignoriert: „%2“ ist einer Ihrer persönlichen Ordner, kein Cache. Tovlin verwendet stattdessen „%3“.</translation>
    </message>
    <message id="places.home.notOwned">
        <source>places.home.notOwned</source>
        <translation>Der Benutzerordner „%1“ gehört einem anderen Benutzer. Tovlin bereinigt dort nichts, stellt nichts wieder her und ändert keine Einstellungen.</translation>
    </message>
    <message id="places.home.notFolder">
        <source>places.home.notFolder</source>
        <translation>Der Benutzerordner „%1“ ist kein Ordner. Tovlin bereinigt dort nichts, stellt nichts wieder her und ändert keine Einstellungen.</translation>
    </message>
    <message id="error.cleanup.outsideUserPlaces">
        <source>error.cleanup.outsideUserPlaces</source>
        <translation>Es liegt außerhalb Ihrer eigenen Ordner (in einem Systemordner, im Benutzerordner eines anderen Benutzers oder hinter einem Link) und wurde deshalb nicht angetastet.</translation>
    </message>
    <message id="error.cleanup.homeOfAnotherUser">
        <source>error.cleanup.homeOfAnotherUser</source>
        <translation>Der Benutzerordner gehört einem anderen Benutzer, daher wurde dort nichts entfernt.</translation>
    </message>
</context>
</TS>
