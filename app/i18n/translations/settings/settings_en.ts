<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="settings.title">
        <source>settings.title</source>
        <translation>Settings</translation>
    </message>
    <message id="settings.section.language">
        <source>settings.section.language</source>
        <translation>Language</translation>
    </message>
    <message id="settings.language.label">
        <source>settings.language.label</source>
        <translation>Interface language</translation>
    </message>
    <message id="settings.language.restartRequired">
        <source>settings.language.restartRequired</source>
        <translation>The new language takes effect when Tovlin restarts.</translation>
    </message>
    <message id="settings.language.restart">
        <source>settings.language.restart</source>
        <translation>Restart Now</translation>
    </message>
    <message id="settings.section.permissions">
        <source>settings.section.permissions</source>
        <translation>Permissions</translation>
    </message>
    <message id="settings.fda.label">
        <source>settings.fda.label</source>
        <translation>Full Disk Access</translation>
    </message>
    <message id="settings.fda.granted">
        <source>settings.fda.granted</source>
        <translation>Tovlin can read protected folders such as Mail.</translation>
    </message>
    <message id="settings.fda.required">
        <source>settings.fda.required</source>
        <translation>Needed to scan mail attachments and other protected folders.</translation>
    </message>
    <message id="settings.photos.label">
        <source>settings.photos.label</source>
        <translation>Photos</translation>
    </message>
    <message id="settings.photos.status.required">
        <source>settings.photos.status.required</source>
        <translation>Tovlin has not been given access yet.</translation>
    </message>
    <message id="settings.photos.status.restricted">
        <source>settings.photos.status.restricted</source>
        <translation>Access is restricted on this computer.</translation>
    </message>
    <message id="settings.photos.status.denied">
        <source>settings.photos.status.denied</source>
        <translation>Access was denied.</translation>
    </message>
    <message id="settings.photos.status.granted">
        <source>settings.photos.status.granted</source>
        <translation>Tovlin can read your photo library.</translation>
    </message>
    <message id="settings.photos.status.limited">
        <source>settings.photos.status.limited</source>
        <translation>Tovlin sees only the photos you chose.</translation>
    </message>
    <message id="settings.photos.status.unknown">
        <source>settings.photos.status.unknown</source>
        <translation>The access status is unknown.</translation>
    </message>
    <message id="settings.photos.allowAccess">
        <source>settings.photos.allowAccess</source>
        <translation>Allow Access…</translation>
    </message>
    <message id="settings.helper.label">
        <source>settings.helper.label</source>
        <translation>Privileged helper</translation>
    </message>
    <message id="settings.helper.installed">
        <source>settings.helper.installed</source>
        <translation>Installed. Tovlin can remove items in system folders.</translation>
    </message>
    <message id="settings.helper.required">
        <source>settings.helper.required</source>
        <translation>Needed to remove items in system folders.</translation>
    </message>
    <message id="settings.helper.button.install">
        <source>settings.helper.button.install</source>
        <translation>Install Helper</translation>
    </message>
    <message id="settings.helper.installing">
        <source>settings.helper.installing</source>
        <translation>Installing the helper…</translation>
    </message>
    <message id="settings.helper.moveToApps">
        <source>settings.helper.moveToApps</source>
        <translation>To install the helper, run Tovlin from where it is installed, not from a build folder.</translation>
    </message>
    <message id="settings.helper.error.notFound">
        <source>settings.helper.error.notFound</source>
        <translation>The helper is missing from this copy of Tovlin. Reinstall Tovlin, then try again.</translation>
    </message>
    <message id="settings.helper.error.notAllowed">
        <source>settings.helper.error.notAllowed</source>
        <translation>The system did not allow the helper to be installed. Try again and enter an administrator password when asked.</translation>
    </message>
    <message id="settings.section.excludedFolders">
        <source>settings.section.excludedFolders</source>
        <translation>Excluded Folders</translation>
    </message>
    <message id="settings.folders.empty">
        <source>settings.folders.empty</source>
        <translation>No folders are excluded. Scans pass over the folders you add here.</translation>
    </message>
    <message id="settings.folders.saveFailed">
        <source>settings.folders.saveFailed</source>
        <translation>The settings could not be saved. The change lasts only until you quit Tovlin.</translation>
    </message>
    <message id="settings.folders.button.add">
        <source>settings.folders.button.add</source>
        <translation>Add Folder…</translation>
    </message>
    <message id="settings.folders.button.remove">
        <source>settings.folders.button.remove</source>
        <translation>Remove</translation>
    </message>
    <message id="settings.folders.chooserTitle">
        <source>settings.folders.chooserTitle</source>
        <translation>Choose a Folder to Exclude</translation>
    </message>
</context>
</TS>
