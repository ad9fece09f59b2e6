<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="sidebar.header.title">
        <source>sidebar.header.title</source>
        <translation>Tovlin</translation>
    </message>
    <message id="sidebar.smartScan.label">
        <source>sidebar.smartScan.label</source>
        <translation>Smart Scan</translation>
    </message>
    <message id="sidebar.modules.sectionLabel">
        <source>sidebar.modules.sectionLabel</source>
        <translation>Cleanup</translation>
    </message>
    <message id="sidebar.security.sectionLabel">
        <source>sidebar.security.sectionLabel</source>
        <translation>Protection</translation>
    </message>
    <message id="sidebar.security.malwareScan">
        <source>sidebar.security.malwareScan</source>
        <translation>Security Scan</translation>
    </message>
    <message id="modulescan.scan.button">
        <source>modulescan.scan.button</source>
        <translation>Scan %1</translation>
    </message>
    <message id="modulescan.idle.details">
        <source>modulescan.idle.details</source>
        <translation>Details</translation>
    </message>
    <message id="modulescan.idle.permissions">
        <source>modulescan.idle.permissions</source>
        <translation>Permissions</translation>
    </message>
    <message id="common.button.openSettings">
        <source>common.button.openSettings</source>
        <translation>How to Allow…</translation>
    </message>
    <message id="modulescan.perm.allowAccess">
        <source>modulescan.perm.allowAccess</source>
        <translation>Allow Access…</translation>
    </message>
    <message id="modulescan.perm.installHelper">
        <source>modulescan.perm.installHelper</source>
        <translation>Install Helper</translation>
    </message>
    <message id="modulescan.perm.installing">
        <source>modulescan.perm.installing</source>
        <translation>Installing the helper…</translation>
    </message>
    <message id="modulescan.perm.granted">
        <source>modulescan.perm.granted</source>
        <translation>Allowed</translation>
    </message>
    <message id="modulescan.perm.missing">
        <source>modulescan.perm.missing</source>
        <translation>Not allowed</translation>
    </message>
    <message id="modulescan.error.helper.notFound">
        <source>modulescan.error.helper.notFound</source>
        <translation>The helper is missing from this copy of Tovlin. Reinstall Tovlin, then try again.</translation>
    </message>
    <message id="modulescan.error.helper.notAllowed">
        <source>modulescan.error.helper.notAllowed</source>
        <translation>The helper was not allowed to install. Try again and enter an administrator’s password when asked.</translation>
    </message>
    <message id="modulescan.error.scanFailed">
        <source>modulescan.error.scanFailed</source>
        <translation>The Scan Could Not Finish</translation>
    </message>
    <message id="modulescan.error.helperHint">
        <source>modulescan.error.helperHint</source>
        <translation>Some folders can only be read with Full Disk Access. Allow it, then try again.</translation>
    </message>
    <message id="modulescan.button.tryAgain">
        <source>modulescan.button.tryAgain</source>
        <translation>Try Again</translation>
    </message>
    <message id="modulescan.empty.title">
        <source>modulescan.empty.title</source>
        <translation>Nothing to Clean Up</translation>
    </message>
    <message id="modulescan.empty.subtitle">
        <source>modulescan.empty.subtitle</source>
        <translation>Everything here is already tidy.</translation>
    </message>
    <message id="modulescan.button.scanAgain">
        <source>modulescan.button.scanAgain</source>
        <translation>Scan Again</translation>
    </message>
    <message id="scanning.title.cleaning">
        <source>scanning.title.cleaning</source>
        <translation>Cleaning Up…</translation>
    </message>
    <message id="scanning.title.scanning">
        <source>scanning.title.scanning</source>
        <translation>Scanning…</translation>
    </message>
    <message id="scanning.subtitle.removing">
        <source>scanning.subtitle.removing</source>
        <translation>Removing the selected items</translation>
    </message>
    <message id="scanning.subtitle.module">
        <source>scanning.subtitle.module</source>
        <translation>Looking through %1</translation>
    </message>
    <message id="scanning.subtitle.preparing">
        <source>scanning.subtitle.preparing</source>
        <translation>Getting ready…</translation>
    </message>
    <message id="scanning.badge">
        <source>scanning.badge</source>
        <translation>%L1 found</translation>
    </message>
    <message id="common.button.cancel">
        <source>common.button.cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="common.button.done">
        <source>common.button.done</source>
        <translation>Done</translation>
    </message>
    <message id="common.button.close">
        <source>common.button.close</source>
        <translation>Close</translation>
    </message>
    <message id="common.button.ok">
        <source>common.button.ok</source>
        <translation>OK</translation>
    </message>
    <message id="completion.title">
        <source>completion.title</source>
        <translation>Cleanup Complete</translation>
    </message>
    <message id="completion.freed">
        <source>completion.freed</source>
        <translation>%1 freed</translation>
    </message>
    <message id="completion.deleted.sectionTitle">
        <source>completion.deleted.sectionTitle</source>
        <translation>Moved to the Trash</translation>
    </message>
    <message id="completion.button.restoreAll">
        <source>completion.button.restoreAll</source>
        <translation>Restore All</translation>
    </message>
    <message id="completion.button.restore">
        <source>completion.button.restore</source>
        <translation>Restore</translation>
    </message>
    <message id="completion.footer.canRestore">
        <source>completion.footer.canRestore</source>
        <translation>You can put these items back until you empty the Trash.</translation>
    </message>
    <message id="results.toolbar.title">
        <source>results.toolbar.title</source>
        <translation>Results</translation>
    </message>
    <message id="results.column.name">
        <source>results.column.name</source>
        <translation>Name</translation>
    </message>
    <message id="results.column.size">
        <source>results.column.size</source>
        <translation>Size</translation>
    </message>
    <message id="results.category.log">
        <source>results.category.log</source>
        <translation>Log</translation>
    </message>
    <message id="results.category.cache">
        <source>results.category.cache</source>
        <translation>Cache</translation>
    </message>
    <message id="results.footer.selected">
        <source>results.footer.selected</source>
        <translation>%L1 selected</translation>
    </message>
    <message id="results.footer.selectedSize">
        <source>results.footer.selectedSize</source>
        <translation>%1 in total</translation>
    </message>
    <message id="results.button.cleanup">
        <source>results.button.cleanup</source>
        <translation>Clean Up</translation>
    </message>
    <message id="results.confirm.title">
        <source>results.confirm.title</source>
        <translation>Clean Up the Selected Items?</translation>
    </message>
    <message id="results.confirm.message">
        <source>results.confirm.message</source>
        <translation>Items that can be restored go to the Trash. The others are deleted permanently.</translation>
    </message>
    <message id="results.confirm.delete">
        <source>results.confirm.delete</source>
        <translation>Delete</translation>
    </message>
    <message id="results.selectAll">
        <source>results.selectAll</source>
        <translation>Select All</translation>
    </message>
    <message id="results.selectItem">
        <source>results.selectItem</source>
        <translation>Select %1</translation>
    </message>
    <message id="results.photo.button.select">
        <source>results.photo.button.select</source>
        <translation>Select</translation>
    </message>
    <message id="results.photo.button.deselect">
        <source>results.photo.button.deselect</source>
        <translation>Deselect</translation>
    </message>
    <message id="results.photo.button.close">
        <source>results.photo.button.close</source>
        <translation>Close</translation>
    </message>
    <message id="results.video.loading">
        <source>results.video.loading</source>
        <translation>Loading video…</translation>
    </message>
    <message id="results.video.retry">
        <source>results.video.retry</source>
        <translation>Try Again</translation>
    </message>
    <message id="results.video.play">
        <source>results.video.play</source>
        <translation>Play</translation>
    </message>
    <message id="results.video.stop">
        <source>results.video.stop</source>
        <translation>Stop</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>menu.checkForUpdates</source>
        <translation>Check for Updates…</translation>
    </message>
    <message id="menu.settings">
        <source>menu.settings</source>
        <translation>Settings…</translation>
    </message>
    <message id="menu.about">
        <source>menu.about</source>
        <translation>About Tovlin</translation>
    </message>
    <message id="menu.quit">
        <source>menu.quit</source>
        <translation>Quit Tovlin</translation>
    </message>
    <message id="about.message">
        <source>about.message</source>
        <translation>Frees up space, removes apps with their leftovers and checks your system for threats.</translation>
    </message>
    <message id="about.version">
        <source>about.version</source>
        <translation>Version %1</translation>
    </message>
    <message id="updater.title">
        <source>updater.title</source>
        <translation>Software Update</translation>
    </message>
    <message id="updater.checking">
        <source>updater.checking</source>
        <translation>Checking for updates…</translation>
    </message>
    <message id="updater.upToDate">
        <source>updater.upToDate</source>
        <translation>You’re up to date: Tovlin %1 is the latest version.</translation>
    </message>
    <message id="updater.available">
        <source>updater.available</source>
        <translation>Tovlin %1 is available. You have version %2.</translation>
    </message>
    <message id="updater.download">
        <source>updater.download</source>
        <translation>Download</translation>
    </message>
    <message id="updater.failed">
        <source>updater.failed</source>
        <translation>Tovlin could not check for updates: %1</translation>
    </message>
    <message id="permissiondialog.fullDiskAccess.message">
        <source>permissiondialog.fullDiskAccess.message</source>
        <translation>Tovlin can only clean what your user account may read. On this system, Full Disk Access means that your account can open the folders Tovlin scans, such as your Mail folder. If one is locked, give your account read access to it (in the file manager: Properties › Permissions, or chmod u+rx in a terminal), then come back to Tovlin.</translation>
    </message>
    <message id="permissiondialog.photos.message">
        <source>permissiondialog.photos.message</source>
        <translation>Tovlin lists large videos and screenshots in your photo library only with your permission. You turned it off earlier; to allow it again, run “tovlin-cli photos-access grant” in a terminal, then come back to Tovlin.</translation>
    </message>
    <message id="permissiondialog.photos.request">
        <source>permissiondialog.photos.request</source>
        <translation>Allow Tovlin to access your photo library? Tovlin lists large videos and screenshots so that you can choose which to delete.</translation>
    </message>
    <message id="permissiondialog.photos.allow">
        <source>permissiondialog.photos.allow</source>
        <translation>Allow</translation>
    </message>
    <message id="permissiondialog.photos.deny">
        <source>permissiondialog.photos.deny</source>
        <translation>Don’t Allow</translation>
    </message>
    <message id="window.placeholder">
        <source>window.placeholder</source>
        <translation>This screen is on its way.</translation>
    </message>
    <message id="completion.failures.sectionTitle">
        <source>completion.failures.sectionTitle</source>
        <translation>Some items could not be removed</translation>
    </message>
    <message id="completion.failure.notTrashed">
        <source>completion.failure.notTrashed</source>
        <translation>Not moved to the Trash (%L1)</translation>
    </message>
    <message id="completion.failure.notRemoved">
        <source>completion.failure.notRemoved</source>
        <translation>Not removed (%L1)</translation>
    </message>
    <message id="completion.failure.notDeletedPhotos">
        <source>completion.failure.notDeletedPhotos</source>
        <translation>Not deleted from the photo library (%L1)</translation>
    </message>
    <message id="completion.failure.example">
        <source>completion.failure.example</source>
        <translation>For example: %1</translation>
    </message>
</context>
</TS>
