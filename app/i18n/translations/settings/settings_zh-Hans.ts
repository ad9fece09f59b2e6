<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh-Hans">
<context>
    <name></name>
    <message id="settings.title">
        <source>settings.title</source>
        <translation>设置</translation>
    </message>
    <message id="settings.section.language">
        <source>settings.section.language</source>
        <translation>语言</translation>
    </message>
    <message id="settings.language.label">
        <source>settings.language.label</source>
        <translation>界面语言</translation>
    </message>
    <message id="settings.language.restartRequired">
        <source>settings.language.restartRequired</source>
        <translation>新语言将在 Tovlin 重新启动后生效。</translation>
    </message>
    <message id="settings.language.restart">
        <source>settings.language.restart</source>
        <translation>立即重新启动</translation>
    </message>
    <message id="settings.section.permissions">
        <source>settings.section.permissions</source>
        <translation>权限</translation>
    </message>
    <message id="settings.fda.label">
        <source>settings.fda.label</source>
        <translation>完全磁盘访问权限</translation>
    </message>
    <message id="settings.fda.granted">
        <source>settings.fda.granted</source>
        <translation>Tovlin 可以读取“邮件”等受保护的文件夹。</translation>
    </message>
    <message id="settings.fda.required">
        <source>settings.fda.required</source>
        <translation>扫描邮件附件等受保护的文件夹时需要此权限。</translation>
    </message>
    <message id="settings.photos.label">
        <source>settings.photos.label</source>
        <translation>照片</translation>
    </message>
    <message id="settings.photos.status.required">
        <source>settings.photos.status.required</source>
        <translation>尚未授予访问权限。</translation>
    </message>
    <message id="settings.photos.status.restricted">
        <source>settings.photos.status.restricted</source>
        <translation>此电脑限制了访问。</translation>
    </message>
    <message id="settings.photos.status.denied">
        <source>settings.photos.status.denied</source>
        <translation>访问已被拒绝。</translation>
    </message>
    <message id="settings.photos.status.granted">
        <source>settings.photos.status.granted</source>
        <translation>Tovlin 可以读取你的照片图库。</translation>
    </message>
    <message id="settings.photos.status.limited">
        <source>settings.photos.status.limited</source>
        <translation>Tovlin 只能访问你选择的照片。</translation>
    </message>
    <message id="settings.photos.status.unknown">
        <source>settings.photos.status.unknown</source>
        <translation>无法确定访问状态。</translation>
    </message>
    <message id="settings.photos.allowAccess">
        <source>settings.photos.allowAccess</source>
        <translation>允许访问…</translation>
    </message>
    <message id="settings.helper.label">
        <source>settings.helper.label</source>
        <translation>特权辅助程序</translation>
    </message>
    <message id="settings.helper.installed">
        <source>settings.helper.installed</source>
        <translation>已安装。Tovlin 可以移除系统文件夹中的项目。</translation>
    </message>
    <message id="settings.helper.required">
        <source>settings.helper.required</source>
        <translation>移除系统文件夹中的项目时需要。</translation>
    </message>
    <message id="settings.helper.button.install">
        <source>settings.helper.button.install</source>
        <translation>安装辅助程序</translation>
    </message>
    <message id="settings.helper.installing">
        <source>settings.helper.installing</source>
        <translation>正在安装辅助程序…</translation>
    </message>
    <message id="settings.helper.moveToApps">
        <source>settings.helper.moveToApps</source>
        <translation>要安装辅助程序，请从安装位置运行 Tovlin，而不要从构建文件夹运行。</translation>
    </message>
    <message id="settings.helper.error.notFound">
        <source>settings.helper.error.notFound</source>
        <translation>此 Tovlin 副本中缺少辅助程序。请重新安装 Tovlin，然后再试一次。</translation>
    </message>
    <message id="settings.helper.error.notAllowed">
        <source>settings.helper.error.notAllowed</source>
        <translation>系统未允许安装辅助程序。请再试一次，并在提示时输入管理员密码。</translation>
    </message>
    <message id="settings.section.excludedFolders">
        <source>settings.section.excludedFolders</source>
        <translation>排除的文件夹</translation>
    </message>
    <message id="settings.folders.empty">
        <source>settings.folders.empty</source>
        <translation>尚未排除任何文件夹。扫描时会跳过你在此添加的文件夹。</translation>
    </message>
    <message id="settings.folders.saveFailed">
        <source>settings.folders.saveFailed</source>
        <translation>无法保存设置。此更改仅在你退出 Tovlin 之前有效。</translation>
    </message>
    <message id="settings.folders.button.add">
        <source>settings.folders.button.add</source>
        <translation>添加文件夹…</translation>
    </message>
    <message id="settings.folders.button.remove">
        <source>settings.folders.button.remove</source>
        <translation>移除</translation>
    </message>
    <message id="settings.folders.chooserTitle">
        <source>settings.folders.chooserTitle</source>
        <translation>选择要排除的文件夹</translation>
    </message>
</context>
</TS>
