<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="common.bytes.zero">
        <source>common.bytes.zero</source>
        <translation>Zero KB</translation>
    </message>
    <message id="common.bytes.one">
        <source>common.bytes.one</source>
        <translation>1 byte</translation>
    </message>
    <message id="common.bytes.count">
        <source>common.bytes.count</source>
        <translation>%1 bytes</translation>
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
        <translation>System Junk</translation>
    </message>
    <message id="module.junk.description">
        <source>module.junk.description</source>
        <translation>Caches and logs that applications rebuild on their own</translation>
    </message>
    <message id="module.duplicates.name">
        <source>module.duplicates.name</source>
        <translation>Duplicate Files</translation>
    </message>
    <message id="module.duplicates.description">
        <source>module.duplicates.description</source>
        <translation>Identical large files in your documents and media folders</translation>
    </message>
    <message id="module.appUninstaller.name">
        <source>module.appUninstaller.name</source>
        <translation>App Uninstaller</translation>
    </message>
    <message id="module.appUninstaller.description">
        <source>module.appUninstaller.description</source>
        <translation>Remove applications together with their leftovers</translation>
    </message>
    <message id="module.photoLibrary.name">
        <source>module.photoLibrary.name</source>
        <translation>Photo Library</translation>
    </message>
    <message id="module.photoLibrary.description">
        <source>module.photoLibrary.description</source>
        <translation>Large videos and screenshots in your photo library</translation>
    </message>
    <message id="module.mail.name">
        <source>module.mail.name</source>
        <translation>Mail Attachments</translation>
    </message>
    <message id="module.mail.description">
        <source>module.mail.description</source>
        <translation>Attachments downloaded by Mail</translation>
    </message>
    <message id="module.dmg.name">
        <source>module.dmg.name</source>
        <translation>Disk Images</translation>
    </message>
    <message id="module.dmg.description">
        <source>module.dmg.description</source>
        <translation>Installer disk images you no longer need</translation>
    </message>
    <message id="module.trash.name">
        <source>module.trash.name</source>
        <translation>Trash</translation>
    </message>
    <message id="module.trash.description">
        <source>module.trash.description</source>
        <translation>Empty the Trash item by item</translation>
    </message>
    <message id="module.devCache.name">
        <source>module.devCache.name</source>
        <translation>Developer Caches</translation>
    </message>
    <message id="module.devCache.description">
        <source>module.devCache.description</source>
        <translation>Build caches, package stores and logs of developer tools</translation>
    </message>
    <message id="module.screenshots.name">
        <source>module.screenshots.name</source>
        <translation>Screenshots</translation>
    </message>
    <message id="module.screenshots.description">
        <source>module.screenshots.description</source>
        <translation>Screenshots on your desktop and in your pictures</translation>
    </message>
    <message id="module.browserCache.name">
        <source>module.browserCache.name</source>
        <translation>Browser Caches</translation>
    </message>
    <message id="module.browserCache.description">
        <source>module.browserCache.description</source>
        <translation>Cached web content of your browsers</translation>
    </message>
    <message id="chip.permanentlyDeleted">
        <source>chip.permanentlyDeleted</source>
        <translation>Permanently deleted</translation>
    </message>
    <message id="chip.autoRegenerated">
        <source>chip.autoRegenerated</source>
        <translation>Apps regenerate these automatically</translation>
    </message>
    <message id="chip.compareContent">
        <source>chip.compareContent</source>
        <translation>Compared by content</translation>
    </message>
    <message id="chip.scansDocumentsEtc">
        <source>chip.scansDocumentsEtc</source>
        <translation>Scans Documents, Downloads, Desktop, Movies, Music, Pictures</translation>
    </message>
    <message id="chip.onlyLargeFiles">
        <source>chip.onlyLargeFiles</source>
        <translation>Only files of 1 MB or more</translation>
    </message>
    <message id="chip.noUndeletePhotos">
        <source>chip.noUndeletePhotos</source>
        <translation>Cannot be undone from Tovlin</translation>
    </message>
    <message id="chip.restorableFromTrash">
        <source>chip.restorableFromTrash</source>
        <translation>Restorable from the Trash</translation>
    </message>
    <message id="chip.scansMailAttachments">
        <source>chip.scansMailAttachments</source>
        <translation>Scans Mail attachments</translation>
    </message>
    <message id="chip.scansHomeRecursive">
        <source>chip.scansHomeRecursive</source>
        <translation>Scans your Downloads folder</translation>
    </message>
    <message id="chip.alreadyInTrashNote">
        <source>chip.alreadyInTrashNote</source>
        <translation>These items are already in the Trash</translation>
    </message>
    <message id="chip.fileCachesRestorable">
        <source>chip.fileCachesRestorable</source>
        <translation>File caches restorable from the Trash</translation>
    </message>
    <message id="chip.dockerPruned">
        <source>chip.dockerPruned</source>
        <translation>Docker data is pruned permanently</translation>
    </message>
    <message id="chip.scansDesktopEtc">
        <source>chip.scansDesktopEtc</source>
        <translation>Scans Desktop, Downloads, Documents and Pictures</translation>
    </message>
    <message id="chip.safariNotSupported">
        <source>chip.safariNotSupported</source>
        <translation>Safari's cache is not supported</translation>
    </message>
    <message id="permission.fullDiskAccess.label">
        <source>permission.fullDiskAccess.label</source>
        <translation>Full Disk Access</translation>
    </message>
    <message id="permission.photosAccess.label">
        <source>permission.photosAccess.label</source>
        <translation>Photos Access</translation>
    </message>
    <message id="permission.privilegedHelper.label">
        <source>permission.privilegedHelper.label</source>
        <translation>Privileged Helper</translation>
    </message>
    <message id="memory.pressure.normal">
        <source>memory.pressure.normal</source>
        <translation>Normal</translation>
    </message>
    <message id="memory.pressure.elevated">
        <source>memory.pressure.elevated</source>
        <translation>Elevated</translation>
    </message>
    <message id="memory.pressure.high">
        <source>memory.pressure.high</source>
        <translation>High</translation>
    </message>
    <message id="settings.language.system">
        <source>settings.language.system</source>
        <translation>System Language</translation>
    </message>
    <message id="error.file.read.noPermission">
        <source>error.file.read.noPermission</source>
        <translation>The file “%1” couldn’t be opened because you don’t have permission to view it.</translation>
    </message>
    <message id="error.file.read.noSuchFile">
        <source>error.file.read.noSuchFile</source>
        <translation>The file “%1” couldn’t be opened because there is no such file.</translation>
    </message>
    <message id="error.file.write.noPermission">
        <source>error.file.write.noPermission</source>
        <translation>You don’t have permission to change “%1”.</translation>
    </message>
    <message id="error.file.write.readOnlyVolume">
        <source>error.file.write.readOnlyVolume</source>
        <translation>“%1” couldn’t be changed because the volume is read only.</translation>
    </message>
    <message id="error.file.write.exists">
        <source>error.file.write.exists</source>
        <translation>“%1” couldn’t be saved because an item with the same name already exists.</translation>
    </message>
    <message id="error.file.write.outOfSpace">
        <source>error.file.write.outOfSpace</source>
        <translation>“%1” couldn’t be saved because there isn’t enough space.</translation>
    </message>
    <message id="error.file.write.other">
        <source>error.file.write.other</source>
        <translation>“%1” couldn’t be changed: %2.</translation>
    </message>
    <message id="error.file.read.other">
        <source>error.file.read.other</source>
        <translation>The file “%1” couldn’t be opened: %2.</translation>
    </message>
    <message id="error.file.reason.noPermission">
        <source>error.file.reason.noPermission</source>
        <translation>You don’t have permission.</translation>
    </message>
    <message id="error.file.reason.noSuchFile">
        <source>error.file.reason.noSuchFile</source>
        <translation>There is no such file.</translation>
    </message>
    <message id="error.file.reason.readOnlyVolume">
        <source>error.file.reason.readOnlyVolume</source>
        <translation>The volume is read only.</translation>
    </message>
    <message id="error.file.reason.exists">
        <source>error.file.reason.exists</source>
        <translation>An item with the same name already exists.</translation>
    </message>
    <message id="error.file.reason.outOfSpace">
        <source>error.file.reason.outOfSpace</source>
        <translation>There isn’t enough space on the disk.</translation>
    </message>
    <message id="error.cleanup.photosUnavailable">
        <source>error.cleanup.photosUnavailable</source>
        <translation>The photo library isn’t available.</translation>
    </message>
    <message id="error.cleanup.photosNotAuthorized">
        <source>error.cleanup.photosNotAuthorized</source>
        <translation>Tovlin isn’t allowed to delete photos from the library.</translation>
    </message>
    <message id="error.cleanup.photoNotDeleted">
        <source>error.cleanup.photoNotDeleted</source>
        <translation>The photo library no longer holds it or didn’t delete it.</translation>
    </message>
    <message id="error.trash.link">
        <source>error.trash.link</source>
        <translation>The Trash folder “%1” is a symbolic link; nothing was read from it or moved into it.</translation>
    </message>
    <message id="places.ignored.notAbsolute">
        <source>places.ignored.notAbsolute</source>
        <translation>%1 was ignored: “%2” is not a full path. Tovlin uses “%3” instead.</translation>
    </message>
    <message id="places.ignored.notFolder">
        <source>places.ignored.notFolder</source>
        <translation>%1 was ignored: “%2” is not a folder. Tovlin uses “%3” instead.</translation>
    </message>
    <message id="places.ignored.throughLink">
        <source>places.ignored.throughLink</source>
        <translation>%1 was ignored: “%2” is reached through a symbolic link. Tovlin uses “%3” instead.</translation>
    </message>
    <message id="places.ignored.notOwned">
        <source>places.ignored.notOwned</source>
        <translation>%1 was ignored: “%2” belongs to another user. Tovlin uses “%3” instead.</translation>
    </message>
    <message id="places.ignored.fileSystemRoot">
        <source>places.ignored.fileSystemRoot</source>
        <translation>%1 was ignored: “%2” is the top of the disk. Tovlin uses “%3” instead.</translation>
    </message>
    <message id="places.ignored.systemFolder">
        <source>places.ignored.systemFolder</source>
        <translation>%1 was ignored: “%2” is a system folder. Tovlin uses “%3” instead.</translation>
    </message>
    <message id="places.ignored.homeOrAbove">
        <source>places.ignored.homeOrAbove</source>
        <translation>%1 was ignored: “%2” is your home folder or contains it. Tovlin uses “%3” instead.</translation>
    </message>
    <message id="places.ignored.otherUsersHome">
        <source>places.ignored.otherUsersHome</source>
        <translation>%1 was ignored: “%2” is in another user’s home folder. Tovlin uses “%3” instead.</translation>
    </message>
    <message id="places.ignored.userFolder">
        <source>places.ignored.userFolder</source>
        <translation>%1 was ignored: “%2” is one of your personal folders, not a cache. Tovlin uses “%3” instead.</translation>
    </message>
    <message id="places.home.notOwned">
        <source>places.home.notOwned</source>
        <translation>The home folder “%1” belongs to another user. Tovlin doesn’t clean, restore or change settings there.</translation>
    </message>
    <message id="places.home.notFolder">
        <source>places.home.notFolder</source>
        <translation>The home folder “%1” is not a folder. Tovlin doesn’t clean, restore or change settings there.</translation>
    </message>
    <message id="error.cleanup.outsideUserPlaces">
        <source>error.cleanup.outsideUserPlaces</source>
        <translation>It lies outside your own folders (in a system folder, in another user’s home or behind a link), so it was left alone.</translation>
    </message>
    <message id="error.cleanup.homeOfAnotherUser">
        <source>error.cleanup.homeOfAnotherUser</source>
        <translation>The home folder belongs to another user, so nothing was removed there.</translation>
    </message>
</context>
</TS>
