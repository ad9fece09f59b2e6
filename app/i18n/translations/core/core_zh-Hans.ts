<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="common.bytes.zero">
        <source>common.bytes.zero</source>
        <translation>0 KB</translation>
    </message>
    <message id="common.bytes.one">
        <source>common.bytes.one</source>
        <translation>1 字节</translation>
    </message>
    <message id="common.bytes.count">
        <source>common.bytes.count</source>
        <translation>%1 字节</translation>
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
        <translation>系统垃圾</translation>
    </message>
    <message id="module.junk.description">
        <source>module.junk.description</source>
        <translation>应用会自行重建的缓存和日志</translation>
    </message>
    <message id="module.duplicates.name">
        <source>module.duplicates.name</source>
        <translation>重复文件</translation>
    </message>
    <message id="module.duplicates.description">
        <source>module.duplicates.description</source>
        <translation>文稿和媒体文件夹中内容相同的大文件</translation>
    </message>
    <message id="module.appUninstaller.name">
        <source>module.appUninstaller.name</source>
        <translation>应用卸载</translation>
    </message>
    <message id="module.appUninstaller.description">
        <source>module.appUninstaller.description</source>
        <translation>连同残留文件一起移除应用</translation>
    </message>
    <message id="module.photoLibrary.name">
        <source>module.photoLibrary.name</source>
        <translation>照片图库</translation>
    </message>
    <message id="module.photoLibrary.description">
        <source>module.photoLibrary.description</source>
        <translation>照片图库中的大视频和截屏</translation>
    </message>
    <message id="module.mail.name">
        <source>module.mail.name</source>
        <translation>邮件附件</translation>
    </message>
    <message id="module.mail.description">
        <source>module.mail.description</source>
        <translation>“邮件”下载的附件</translation>
    </message>
    <message id="module.dmg.name">
        <source>module.dmg.name</source>
        <translation>磁盘映像</translation>
    </message>
    <message id="module.dmg.description">
        <source>module.dmg.description</source>
        <translation>不再需要的安装器磁盘映像</translation>
    </message>
    <message id="module.trash.name">
        <source>module.trash.name</source>
        <translation>废纸篓</translation>
    </message>
    <message id="module.trash.description">
        <source>module.trash.description</source>
        <translation>逐项清倒废纸篓</translation>
    </message>
    <message id="module.devCache.name">
        <source>module.devCache.name</source>
        <translation>开发者缓存</translation>
    </message>
    <message id="module.devCache.description">
        <source>module.devCache.description</source>
        <translation>开发工具的构建缓存、软件包存储和日志</translation>
    </message>
    <message id="module.screenshots.name">
        <source>module.screenshots.name</source>
        <translation>截屏</translation>
    </message>
    <message id="module.screenshots.description">
        <source>module.screenshots.description</source>
        <translation>桌面和图片文件夹中的截屏</translation>
    </message>
    <message id="module.browserCache.name">
        <source>module.browserCache.name</source>
        <translation>浏览器缓存</translation>
    </message>
    <message id="module.browserCache.description">
        <source>module.browserCache.description</source>
        <translation>浏览器缓存的网页内容</translation>
    </message>
    <message id="chip.permanentlyDeleted">
        <source>chip.permanentlyDeleted</source>
        <translation>将被永久删除</translation>
    </message>
    <message id="chip.autoRegenerated">
        <source>chip.autoRegenerated</source>
        <translation>应用会自动重新生成</translation>
    </message>
    <message id="chip.compareContent">
        <source>chip.compareContent</source>
        <translation>按内容比较</translation>
    </message>
    <message id="chip.scansDocumentsEtc">
        <source>chip.scansDocumentsEtc</source>
        <translation>扫描文稿、下载、桌面、影片、音乐、图片</translation>
    </message>
    <message id="chip.onlyLargeFiles">
        <source>chip.onlyLargeFiles</source>
        <translation>仅限 1 MB 及以上的文件</translation>
    </message>
    <message id="chip.noUndeletePhotos">
        <source>chip.noUndeletePhotos</source>
        <translation>无法在 Tovlin 中撤销</translation>
    </message>
    <message id="chip.restorableFromTrash">
        <source>chip.restorableFromTrash</source>
        <translation>可从废纸篓恢复</translation>
    </message>
    <message id="chip.scansMailAttachments">
        <source>chip.scansMailAttachments</source>
        <translation>扫描“邮件”附件</translation>
    </message>
    <message id="chip.scansHomeRecursive">
        <source>chip.scansHomeRecursive</source>
        <translation>扫描“下载”文件夹</translation>
    </message>
    <message id="chip.alreadyInTrashNote">
        <source>chip.alreadyInTrashNote</source>
        <translation>这些项目已在废纸篓中</translation>
    </message>
    <message id="chip.fileCachesRestorable">
        <source>chip.fileCachesRestorable</source>
        <translation>文件缓存可从废纸篓恢复</translation>
    </message>
    <message id="chip.dockerPruned">
        <source>chip.dockerPruned</source>
        <translation>Docker 数据将被永久清理</translation>
    </message>
    <message id="chip.scansDesktopEtc">
        <source>chip.scansDesktopEtc</source>
        <translation>扫描桌面、下载、文稿和图片</translation>
    </message>
    <message id="chip.safariNotSupported">
        <source>chip.safariNotSupported</source>
        <translation>不支持 Safari 缓存</translation>
    </message>
    <message id="permission.fullDiskAccess.label">
        <source>permission.fullDiskAccess.label</source>
        <translation>完全磁盘访问权限</translation>
    </message>
    <message id="permission.photosAccess.label">
        <source>permission.photosAccess.label</source>
        <translation>照片访问权限</translation>
    </message>
    <message id="permission.privilegedHelper.label">
        <source>permission.privilegedHelper.label</source>
        <translation>特权辅助程序</translation>
    </message>
    <message id="memory.pressure.normal">
        <source>memory.pressure.normal</source>
        <translation>正常</translation>
    </message>
    <message id="memory.pressure.elevated">
        <source>memory.pressure.elevated</source>
        <translation>偏高</translation>
    </message>
    <message id="memory.pressure.high">
        <source>memory.pressure.high</source>
        <translation>高</translation>
    </message>
    <message id="settings.language.system">
        <source>settings.language.system</source>
        <translation>系统语言</translation>
    </message>
    <message id="error.file.read.noPermission">
        <source>error.file.read.noPermission</source>
        <translation>无法打开文件“%1”，因为你没有查看它的权限。</translation>
    </message>
    <message id="error.file.read.noSuchFile">
        <source>error.file.read.noSuchFile</source>
        <translation>无法打开文件“%1”，因为该文件不存在。</translation>
    </message>
    <message id="error.file.write.noPermission">
        <source>error.file.write.noPermission</source>
        <translation>你没有更改“%1”的权限。</translation>
    </message>
    <message id="error.file.write.readOnlyVolume">
        <source>error.file.write.readOnlyVolume</source>
        <translation>无法更改“%1”，因为该卷是只读的。</translation>
    </message>
    <message id="error.file.write.exists">
        <source>error.file.write.exists</source>
        <translation>无法保存“%1”，因为已存在同名项目。</translation>
    </message>
    <message id="error.file.write.outOfSpace">
        <source>error.file.write.outOfSpace</source>
        <translation>无法保存“%1”，因为没有足够的空间。</translation>
    </message>
    <message id="error.file.write.other">
        <source>error.file.write.other</source>
        <translation>无法更改“%1”：%2。</translation>
    </message>
    <message id="error.file.read.other">
        <source>error.file.read.other</source>
        <translation>无法打开文件“%1”：%2。</translation>
    </message>
    <message id="error.file.reason.noPermission">
        <source>error.file.reason.noPermission</source>
        <translation>你没有相应的权限。</translation>
    </message>
    <message id="error.file.reason.noSuchFile">
        <source>error.file.reason.noSuchFile</source>
        <translation>该文件不存在。</translation>
    </message>
    <message id="error.file.reason.readOnlyVolume">
        <source>error.file.reason.readOnlyVolume</source>
        <translation>该卷是只读的。</translation>
    </message>
    <message id="error.file.reason.exists">
        <source>error.file.reason.exists</source>
        <translation>已存在同名项目。</translation>
    </message>
    <message id="error.file.reason.outOfSpace">
        <source>error.file.reason.outOfSpace</source>
        <translation>磁盘空间不足。</translation>
    </message>
    <message id="error.cleanup.photosUnavailable">
        <source>error.cleanup.photosUnavailable</source>
        <translation>照片图库不可用。</translation>
    </message>
    <message id="error.cleanup.photosNotAuthorized">
        <source>error.cleanup.photosNotAuthorized</source>
        <translation>Tovlin 无权从照片图库中删除照片。</translation>
    </message>
    <message id="error.cleanup.photoNotDeleted">
        <source>error.cleanup.photoNotDeleted</source>
        <translation>照片图库中已没有该项目，或图库未将其删除。</translation>
    </message>
    <message id="error.trash.link">
        <source>error.trash.link</source>
        <translation>废纸篓文件夹“%1”是一个符号链接；未从中读取任何内容，也未向其中移入任何内容。</translation>
    </message>
    <message id="places.ignored.notAbsolute">
        <source>places.ignored.notAbsolute</source>
        <translation>已忽略 %1：“%2”不是完整路径。Tovlin 改用“%3”。</translation>
    </message>
    <message id="places.ignored.notFolder">
        <source>places.ignored.notFolder</source>
        <translation>已忽略 %1：“%2”不是文件夹。Tovlin 改用“%3”。</translation>
    </message>
    <message id="places.ignored.throughLink">
        <source>places.ignored.throughLink</source>
        <translation>已忽略 %1：“%2”需经由符号链接才能到达。Tovlin 改用“%3”。</translation>
    </message>
    <message id="places.ignored.notOwned">
        <source>places.ignored.notOwned</source>
        <translation>已忽略 %1：“%2”属于其他用户。Tovlin 改用“%3”。</translation>
    </message>
    <message id="places.ignored.fileSystemRoot">
        <source>places.ignored.fileSystemRoot</source>
        <translation>已忽略 %1：“%2”是磁盘的根目录。Tovlin 改用“%3”。</translation>
    </message>
    <message id="places.ignored.systemFolder">
        <source>places.ignored.systemFolder</source>
        <translation>已忽略 %1：“%2”是系统文件夹。Tovlin 改用“%3”。</translation>
    </message>
    <message id="places.ignored.homeOrAbove">
        <source>places.ignored.homeOrAbove</source>
        <translation>已忽略 %1：“%2”是你的个人文件夹或包含它的文件夹。Tovlin 改用“%3”。</translation>
    </message>
    <message id="places.ignored.otherUsersHome">
        <source>places.ignored.otherUsersHome</source>
        <translation>已忽略 %1：“%2”位于其他用户的个人文件夹中。Tovlin 改用“%3”。</translation>
    </message>
    <message id="places.ignored.userFolder">
        <source>places.ignored.userFolder</source>
        <translation>已忽略 %1：“%2”是你的个人文件夹，而不是缓存。Tovlin 改用“%3”。</translation>
    </message>
    <message id="places.home.notOwned">
        <source>places.home.notOwned</source>
        <translation>个人文件夹“%1”属于其他用户。Tovlin 不会在其中清理、恢复或更改设置。</translation>
    </message>
    <message id="places.home.notFolder">
        <source>places.home.notFolder</source>
        <translation>个人文件夹“%1”不是文件夹。Tovlin 不会在其中清理、恢复或更改设置。</translation>
    </message>
    <message id="error.cleanup.outsideUserPlaces">
        <source>error.cleanup.outsideUserPlaces</source>
        <translation>它位于你自己的文件夹之外（系统文件夹、其他用户的个人文件夹或链接之后），因此未作处理。</translation>
    </message>
    <message id="error.cleanup.homeOfAnotherUser">
        <source>error.cleanup.homeOfAnotherUser</source>
        <translation>该个人文件夹属于其他用户，因此没有从中移除任何内容。</translation>
    </message>
</context>
</TS>
