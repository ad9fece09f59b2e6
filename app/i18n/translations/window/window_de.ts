<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="sidebar.header.title">
        <source>sidebar.header.title</source>
        <translation>Tovlin</translation>
    </message>
    <message id="sidebar.smartScan.label">
        <source>sidebar.smartScan.label</source>
        <translation>Intelligenter Scan</translation>
    </message>
    <message id="sidebar.modules.sectionLabel">
        <source>sidebar.modules.sectionLabel</source>
        <translation>Aufräumen</translation>
    </message>
    <message id="sidebar.security.sectionLabel">
        <source>sidebar.security.sectionLabel</source>
        <translation>Schutz</translation>
    </message>
    <message id="sidebar.security.malwareScan">
        <source>sidebar.security.malwareScan</source>
        <translation>Sicherheitsprüfung</translation>
    </message>
    <message id="modulescan.scan.button">
        <source>modulescan.scan.button</source>
        <translation>%1 scannen</translation>
    </message>
    <message id="modulescan.idle.details">
        <source>modulescan.idle.details</source>
        <translation>Details</translation>
    </message>
    <message id="modulescan.idle.permissions">
        <source>modulescan.idle.permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message id="common.button.openSettings">
        <source>common.button.openSettings</source>
        <translation>So geht’s …</translation>
    </message>
    <message id="modulescan.perm.allowAccess">
        <source>modulescan.perm.allowAccess</source>
        <translation>Zugriff erlauben …</translation>
    </message>
    <message id="modulescan.perm.installHelper">
        <source>modulescan.perm.installHelper</source>
        <translation>Hilfsprogramm installieren</translation>
    </message>
    <message id="modulescan.perm.installing">
        <source>modulescan.perm.installing</source>
        <translation>Hilfsprogramm wird installiert …</translation>
    </message>
    <message id="modulescan.perm.granted">
        <source>modulescan.perm.granted</source>
        <translation>Erlaubt</translation>
    </message>
    <message id="modulescan.perm.missing">
        <source>modulescan.perm.missing</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message id="modulescan.error.helper.notFound">
        <source>modulescan.error.helper.notFound</source>
        <translation>In dieser Tovlin-Installation fehlt das Hilfsprogramm. Installiere Tovlin neu und versuche es dann noch einmal.</translation>
    </message>
    <message id="modulescan.error.helper.notAllowed">
        <source>modulescan.error.helper.notAllowed</source>
        <translation>Die Installation des Hilfsprogramms wurde nicht erlaubt. Versuche es erneut und gib das Passwort eines Administrators ein, wenn du danach gefragt wirst.</translation>
    </message>
    <message id="modulescan.error.scanFailed">
        <source>modulescan.error.scanFailed</source>
        <translation>Der Scan konnte nicht abgeschlossen werden</translation>
    </message>
    <message id="modulescan.error.helperHint">
        <source>modulescan.error.helperHint</source>
        <translation>Manche Ordner lassen sich nur mit Festplattenvollzugriff lesen. Erlaube ihn und versuche es dann noch einmal.</translation>
    </message>
    <message id="modulescan.button.tryAgain">
        <source>modulescan.button.tryAgain</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="modulescan.empty.title">
        <source>modulescan.empty.title</source>
        <translation>Nichts aufzuräumen</translation>
    </message>
    <message id="modulescan.empty.subtitle">
        <source>modulescan.empty.subtitle</source>
        <translation>Hier ist schon alles aufgeräumt.</translation>
    </message>
    <message id="modulescan.button.scanAgain">
        <source>modulescan.button.scanAgain</source>
        <translation>Erneut scannen</translation>
    </message>
    <message id="scanning.title.cleaning">
        <source>scanning.title.cleaning</source>
        <translation>Wird aufgeräumt …</translation>
    </message>
    <message id="scanning.title.scanning">
        <source>scanning.title.scanning</source>
        <translation>Wird gescannt …</translation>
    </message>
    <message id="scanning.subtitle.removing">
        <source>scanning.subtitle.removing</source>
        <translation>Die ausgewählten Objekte werden entfernt</translation>
    </message>
    <message id="scanning.subtitle.module">
        <source>scanning.subtitle.module</source>
        <translation>%1 wird durchsucht</translation>
    </message>
    <message id="scanning.subtitle.preparing">
        <source>scanning.subtitle.preparing</source>
        <translation>Wird vorbereitet …</translation>
    </message>
    <message id="scanning.badge">
        <source>scanning.badge</source>
        <translation>%L1 gefunden</translation>
    </message>
    <message id="common.button.cancel">
        <source>common.button.cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="common.button.done">
        <source>common.button.done</source>
        <translation>Fertig</translation>
    </message>
    <message id="common.button.close">
        <source>common.button.close</source>
        <translation>Schließen</translation>
    </message>
    <message id="common.button.ok">
        <source>common.button.ok</source>
        <translation>OK</translation>
    </message>
    <message id="completion.title">
        <source>completion.title</source>
        <translation>Aufräumen abgeschlossen</translation>
    </message>
    <message id="completion.freed">
        <source>completion.freed</source>
        <translation>%1 freigegeben</translation>
    </message>
    <message id="completion.deleted.sectionTitle">
        <source>completion.deleted.sectionTitle</source>
        <translation>In den Papierkorb gelegt</translation>
    </message>
    <message id="completion.button.restoreAll">
        <source>completion.button.restoreAll</source>
        <translation>Alle wiederherstellen</translation>
    </message>
    <message id="completion.button.restore">
        <source>completion.button.restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="completion.footer.canRestore">
        <source>completion.footer.canRestore</source>
        <translation>Bis du den Papierkorb leerst, kannst du diese Objekte zurücklegen.</translation>
    </message>
    <message id="results.toolbar.title">
        <source>results.toolbar.title</source>
        <translation>Ergebnisse</translation>
    </message>
    <message id="results.column.name">
        <source>results.column.name</source>
        <translation>Name</translation>
    </message>
    <message id="results.column.size">
        <source>results.column.size</source>
        <translation>Größe</translation>
    </message>
    <message id="results.category.log">
        <source>results.category.log</source>
        <translation>Protokoll</translation>
    </message>
    <message id="results.category.cache">
        <source>results.category.cache</source>
        <translation>Cache</translation>
    </message>
    <message id="results.footer.selected">
        <source>results.footer.selected</source>
        <translation>%L1 ausgewählt</translation>
    </message>
    <message id="results.footer.selectedSize">
        <source>results.footer.selectedSize</source>
        <translation>insgesamt %1</translation>
    </message>
    <message id="results.button.cleanup">
        <source>results.button.cleanup</source>
        <translation>Aufräumen</translation>
    </message>
    <message id="results.confirm.title">
        <source>results.confirm.title</source>
        <translation>Ausgewählte Objekte aufräumen?</translation>
    </message>
    <message id="results.confirm.message">
        <source>results.confirm.message</source>
        <translation>Wiederherstellbare Objekte kommen in den Papierkorb, alle anderen werden endgültig gelöscht.</translation>
    </message>
    <message id="results.confirm.delete">
        <source>results.confirm.delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="results.selectAll">
        <source>results.selectAll</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="results.selectItem">
        <source>results.selectItem</source>
        <translation>%1 auswählen</translation>
    </message>
    <message id="results.photo.button.select">
        <source>results.photo.button.select</source>
        <translation>Auswählen</translation>
    </message>
    <message id="results.photo.button.deselect">
        <source>results.photo.button.deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message id="results.photo.button.close">
        <source>results.photo.button.close</source>
        <translation>Schließen</translation>
    </message>
    <message id="results.video.loading">
        <source>results.video.loading</source>
        <translation>Video wird geladen …</translation>
    </message>
    <message id="results.video.retry">
        <source>results.video.retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="results.video.play">
        <source>results.video.play</source>
        <translation>Abspielen</translation>
    </message>
    <message id="results.video.stop">
        <source>results.video.stop</source>
        <translation>Stoppen</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>menu.checkForUpdates</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message id="menu.settings">
        <source>menu.settings</source>
        <translation>Einstellungen …</translation>
    </message>
    <message id="menu.about">
        <source>menu.about</source>
        <translation>Über Tovlin</translation>
    </message>
    <message id="menu.quit">
        <source>menu.quit</source>
        <translation>Tovlin beenden</translation>
    </message>
    <message id="about.message">
        <source>about.message</source>
        <translation>Schafft Platz, entfernt Apps samt Überbleibseln und prüft dein System auf Bedrohungen.</translation>
    </message>
    <message id="about.version">
        <source>about.version</source>
        <translation>Version %1</translation>
    </message>
    <message id="updater.title">
        <source>updater.title</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message id="updater.checking">
        <source>updater.checking</source>
        <translation>Es wird nach Updates gesucht …</translation>
    </message>
    <message id="updater.upToDate">
        <source>updater.upToDate</source>
        <translation>Alles aktuell: Tovlin %1 ist die neueste Version.</translation>
    </message>
    <message id="updater.available">
        <source>updater.available</source>
        <translation>Tovlin %1 ist verfügbar. Du verwendest Version %2.</translation>
    </message>
    <message id="updater.download">
        <source>updater.download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="updater.failed">
        <source>updater.failed</source>
        <translation>Tovlin konnte nicht nach Updates suchen: %1</translation>
    </message>
    <message id="permissiondialog.fullDiskAccess.message">
        <source>permissiondialog.fullDiskAccess.message</source>
        <translation>Tovlin kann nur aufräumen, was dein Benutzerkonto lesen darf. Auf diesem System bedeutet Festplattenvollzugriff, dass dein Konto die Ordner öffnen kann, die Tovlin durchsucht – etwa deinen Mail-Ordner. Ist einer gesperrt, gib deinem Konto Leserechte dafür (im Dateimanager unter Eigenschaften › Berechtigungen oder mit chmod u+rx im Terminal) und kehre dann zu Tovlin zurück.</translation>
    </message>
    <message id="permissiondialog.photos.message">
        <source>permissiondialog.photos.message</source>
        <translation>Tovlin listet große Videos und Bildschirmfotos deiner Fotomediathek nur mit deiner Erlaubnis auf. Du hast den Zugriff früher abgelehnt; um ihn wieder zu erlauben, führe im Terminal „tovlin-cli photos-access grant“ aus und kehre dann zu Tovlin zurück.</translation>
    </message>
    <message id="permissiondialog.photos.request">
        <source>permissiondialog.photos.request</source>
        <translation>Darf Tovlin auf deine Fotomediathek zugreifen? Tovlin zeigt dir große Videos und Bildschirmfotos, damit du auswählen kannst, was gelöscht wird.</translation>
    </message>
    <message id="permissiondialog.photos.allow">
        <source>permissiondialog.photos.allow</source>
        <translation>Erlauben</translation>
    </message>
    <message id="permissiondialog.photos.deny">
        <source>permissiondialog.photos.deny</source>
        <translation>Nicht erlauben</translation>
    </message>
    <message id="window.placeholder">
        <source>window.placeholder</source>
        <translation>Dieser Bildschirm folgt in Kürze.</translation>
    </message>
    <message id="completion.failures.sectionTitle">
        <source>completion.failures.sectionTitle</source>
        <translation>Einige Objekte konnten nicht entfernt werden</translation>
    </message>
    <message id="completion.failure.notTrashed">
        <source>completion.failure.notTrashed</source>
        <translation>Nicht in den Papierkorb gelegt (%L1)</translation>
    </message>
    <message id="completion.failure.notRemoved">
        <source>completion.failure.notRemoved</source>
        <translation>Nicht entfernt (%L1)</translation>
    </message>
    <message id="completion.failure.notDeletedPhotos">
        <source>completion.failure.notDeletedPhotos</source>
        <translation>Nicht aus der Fotomediathek gelöscht (%L1)</translation>
    </message>
    <message id="completion.failure.example">
        <source>completion.failure.example</source>
        <translation>Zum Beispiel: %1</translation>
    </message>
</context>
</TS>
