<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="sidebar.header.title">
        <source>sidebar.header.title</source>
        <translation>Tovlin</translation>
    </message>
    <message id="sidebar.smartScan.label">
        <source>sidebar.smartScan.label</source>
        <translation>智能扫描</translation>
    </message>
    <message id="sidebar.modules.sectionLabel">
        <source>sidebar.modules.sectionLabel</source>
        <translation>清理</translation>
    </message>
    <message id="sidebar.security.sectionLabel">
        <source>sidebar.security.sectionLabel</source>
        <translation>保护</translation>
    </message>
    <message id="sidebar.security.malwareScan">
        <source>sidebar.security.malwareScan</source>
        <translation>安全扫描</translation>
    </message>
    <message id="modulescan.scan.button">
        <source>modulescan.scan.button</source>
        <translation>扫描%1</translation>
    </message>
    <message id="modulescan.idle.details">
        <source>modulescan.idle.details</source>
        <translation>详细信息</translation>
    </message>
    <message id="modulescan.idle.permissions">
        <source>modulescan.idle.permissions</source>
        <translation>权限</translation>
    </message>
    <message id="common.button.openSettings">
        <source>common.button.openSettings</source>
        <translation>如何授权…</translation>
    </message>
    <message id="modulescan.perm.allowAccess">
        <source>modulescan.perm.allowAccess</source>
        <translation>允许访问…</translation>
    </message>
    <message id="modulescan.perm.installHelper">
        <source>modulescan.perm.installHelper</source>
        <translation>安装辅助程序</translation>
    </message>
    <message id="modulescan.perm.installing">
        <source>modulescan.perm.installing</source>
        <translation>正在安装辅助程序…</translation>
    </message>
    <message id="modulescan.perm.granted">
        <source>modulescan.perm.granted</source>
        <translation>已允许</translation>
    </message>
    <message id="modulescan.perm.missing">
        <source>modulescan.perm.missing</source>
        <translation>未允许</translation>
    </message>
    <message id="modulescan.error.helper.notFound">
        <source>modulescan.error.helper.notFound</source>
        <translation>此 Tovlin 副本缺少辅助程序。请重新安装 Tovlin 后再试。</translation>
    </message>
    <message id="modulescan.error.helper.notAllowed">
        <source>modulescan.error.helper.notAllowed</source>
        <translation>未获准安装辅助程序。请重试,并在系统要求时输入管理员密码。</translation>
    </message>
    <message id="modulescan.error.scanFailed">
        <source>modulescan.error.scanFailed</source>
        <translation>无法完成扫描</translation>
    </message>
    <message id="modulescan.error.helperHint">
        <source>modulescan.error.helperHint</source>
        <translation>部分文件夹需要完全磁盘访问权限才能读取。请授权后再试。</translation>
    </message>
    <message id="modulescan.button.tryAgain">
        <source>modulescan.button.tryAgain</source>
        <translation>重试</translation>
    </message>
    <message id="modulescan.empty.title">
        <source>modulescan.empty.title</source>
        <translation>没有需要清理的内容</translation>
    </message>
    <message id="modulescan.empty.subtitle">
        <source>modulescan.empty.subtitle</source>
        <translation>这里已经很干净了。</translation>
    </message>
    <message id="modulescan.button.scanAgain">
        <source>modulescan.button.scanAgain</source>
        <translation>再次扫描</translation>
    </message>
    <message id="scanning.title.cleaning">
        <source>scanning.title.cleaning</source>
        <translation>正在清理…</translation>
    </message>
    <message id="scanning.title.scanning">
        <source>scanning.title.scanning</source>
        <translation>正在扫描…</translation>
    </message>
    <message id="scanning.subtitle.removing">
        <source>scanning.subtitle.removing</source>
        <translation>正在移除所选项目</translation>
    </message>
    <message id="scanning.subtitle.module">
        <source>scanning.subtitle.module</source>
        <translation>正在检查%1</translation>
    </message>
    <message id="scanning.subtitle.preparing">
        <source>scanning.subtitle.preparing</source>
        <translation>正在准备…</translation>
    </message>
    <message id="scanning.badge">
        <source>scanning.badge</source>
        <translation>已找到 %L1 项</translation>
    </message>
    <message id="common.button.cancel">
        <source>common.button.cancel</source>
        <translation>取消</translation>
    </message>
    <message id="common.button.done">
        <source>common.button.done</source>
        <translation>完成</translation>
    </message>
    <message id="common.button.close">
        <source>common.button.close</source>
        <translation>关闭</translation>
    </message>
    <message id="common.button.ok">
        <source>common.button.ok</source>
        <translation>好</translation>
    </message>
    <message id="completion.title">
        <source>completion.title</source>
        <translation>清理完成</translation>
    </message>
    <message id="completion.freed">
        <source>completion.freed</source>
        <translation>已释放 %1</translation>
    </message>
    <message id="completion.deleted.sectionTitle">
        <source>completion.deleted.sectionTitle</source>
        <translation>已移到废纸篓</translation>
    </message>
    <message id="completion.button.restoreAll">
        <source>completion.button.restoreAll</source>
        <translation>全部恢复</translation>
    </message>
    <message id="completion.button.restore">
        <source>completion.button.restore</source>
        <translation>恢复</translation>
    </message>
    <message id="completion.footer.canRestore">
        <source>completion.footer.canRestore</source>
        <translation>在清倒废纸篓之前,你可以随时恢复这些项目。</translation>
    </message>
    <message id="results.toolbar.title">
        <source>results.toolbar.title</source>
        <translation>扫描结果</translation>
    </message>
    <message id="results.column.name">
        <source>results.column.name</source>
        <translation>名称</translation>
    </message>
    <message id="results.column.size">
        <source>results.column.size</source>
        <translation>大小</translation>
    </message>
    <message id="results.category.log">
        <source>results.category.log</source>
        <translation>日志</translation>
    </message>
    <message id="results.category.cache">
        <source>results.category.cache</source>
        <translation>缓存</translation>
    </message>
    <message id="results.footer.selected">
        <source>results.footer.selected</source>
        <translation>已选择 %L1 项</translation>
    </message>
    <message id="results.footer.selectedSize">
        <source>results.footer.selectedSize</source>
        <translation>共 %1</translation>
    </message>
    <message id="results.button.cleanup">
        <source>results.button.cleanup</source>
        <translation>清理</translation>
    </message>
    <message id="results.confirm.title">
        <source>results.confirm.title</source>
        <translation>要清理所选项目吗?</translation>
    </message>
    <message id="results.confirm.message">
        <source>results.confirm.message</source>
        <translation>可恢复的项目将移到废纸篓,其余项目将被永久删除。</translation>
    </message>
    <message id="results.confirm.delete">
        <source>results.confirm.delete</source>
        <translation>删除</translation>
    </message>
    <message id="results.selectAll">
        <source>results.selectAll</source>
        <translation>全选</translation>
    </message>
    <message id="results.selectItem">
        <source>results.selectItem</source>
        <translation>选择%1</translation>
    </message>
    <message id="results.photo.button.select">
        <source>results.photo.button.select</source>
        <translation>选择</translation>
    </message>
    <message id="results.photo.button.deselect">
        <source>results.photo.button.deselect</source>
        <translation>取消选择</translation>
    </message>
    <message id="results.photo.button.close">
        <source>results.photo.button.close</source>
        <translation>关闭</translation>
    </message>
    <message id="results.video.loading">
        <source>results.video.loading</source>
        <translation>正在载入视频…</translation>
    </message>
    <message id="results.video.retry">
        <source>results.video.retry</source>
        <translation>重试</translation>
    </message>
    <message id="results.video.play">
        <source>results.video.play</source>
        <translation>播放</translation>
    </message>
    <message id="results.video.stop">
        <source>results.video.stop</source>
        <translation>停止</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>menu.checkForUpdates</source>
        <translation>检查更新…</translation>
    </message>
    <message id="menu.settings">
        <source>menu.settings</source>
        <translation>设置…</translation>
    </message>
    <message id="menu.about">
        <source>menu.about</source>
        <translation>关于 Tovlin</translation>
    </message>
    <message id="menu.quit">
        <source>menu.quit</source>
        <translation>退出 Tovlin</translation>
    </message>
    <message id="about.message">
        <source>about.message</source>
        <translation>释放空间、连同残留文件一起卸载应用,并检查系统中的安全威胁。</translation>
    </message>
    <message id="about.version">
        <source>about.version</source>
        <translation>版本 %1</translation>
    </message>
    <message id="updater.title">
        <source>updater.title</source>
        <translation>软件更新</translation>
    </message>
    <message id="updater.checking">
        <source>updater.checking</source>
        <translation>正在检查更新…</translation>
    </message>
    <message id="updater.upToDate">
        <source>updater.upToDate</source>
        <translation>已是最新版本:Tovlin %1 是当前最新版本。</translation>
    </message>
    <message id="updater.available">
        <source>updater.available</source>
        <translation>Tovlin %1 现已推出。你当前使用的是 %2 版。</translation>
    </message>
    <message id="updater.download">
        <source>updater.download</source>
        <translation>下载</translation>
    </message>
    <message id="updater.failed">
        <source>updater.failed</source>
        <translation>无法检查更新:%1</translation>
    </message>
    <message id="permissiondialog.fullDiskAccess.message">
        <source>permissiondialog.fullDiskAccess.message</source>
        <translation>Tovlin 只能清理你的用户账户可读取的内容。在此系统上,“完全磁盘访问权限”是指你的账户能够打开 Tovlin 扫描的文件夹,例如“邮件”文件夹。如果某个文件夹无法打开,请为你的账户授予读取权限(在文件管理器中选择“属性 › 权限”,或在终端中运行 chmod u+rx),然后返回 Tovlin。</translation>
    </message>
    <message id="permissiondialog.photos.message">
        <source>permissiondialog.photos.message</source>
        <translation>Tovlin 需要你的许可才能列出照片图库中的大视频和截屏。你之前已拒绝访问;如需重新允许,请在终端中运行“tovlin-cli photos-access grant”,然后返回 Tovlin。</translation>
    </message>
    <message id="permissiondialog.photos.request">
        <source>permissiondialog.photos.request</source>
        <translation>允许 Tovlin 访问你的照片图库吗?Tovlin 会列出大视频和截屏,供你选择要删除的项目。</translation>
    </message>
    <message id="permissiondialog.photos.allow">
        <source>permissiondialog.photos.allow</source>
        <translation>允许</translation>
    </message>
    <message id="permissiondialog.photos.deny">
        <source>permissiondialog.photos.deny</source>
        <translation>不允许</translation>
    </message>
    <message id="window.placeholder">
        <source>window.placeholder</source>
        <translation>此界面即将推出。</translation>
    </message>
    <message id="completion.failures.sectionTitle">
        <source>completion.failures.sectionTitle</source>
        <translation>部分项目未能移除</translation>
    </message>
    <message id="completion.failure.notTrashed">
        <source>completion.failure.notTrashed</source>
        <translation>未能移到废纸篓（%L1 项）</translation>
    </message>
    <message id="completion.failure.notRemoved">
        <source>completion.failure.notRemoved</source>
        <translation>未能移除（%L1 项）</translation>
    </message>
    <message id="completion.failure.notDeletedPhotos">
        <source>completion.failure.notDeletedPhotos</source>
        <translation>未能从照片图库中删除（%L1 项）</translation>
    </message>
    <message id="completion.failure.example">
        <source>completion.failure.example</source>
        <translation>例如：%1</translation>
    </message>
</context>
</TS>
