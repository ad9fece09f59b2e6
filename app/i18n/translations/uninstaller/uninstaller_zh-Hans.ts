<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="uninstaller.scanning">
        <source>uninstaller.scanning</source>
        <translation>正在查找应用…</translation>
    </message>
    <message id="uninstaller.searching">
        <source>uninstaller.searching</source>
        <translation>正在查找 %1 的相关文件…</translation>
    </message>
    <message id="uninstaller.list.count">
        <source>uninstaller.list.count</source>
        <translation>应用（%L1）</translation>
    </message>
    <message id="uninstaller.button.refresh">
        <source>uninstaller.button.refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="uninstaller.list.searchPlaceholder">
        <source>uninstaller.list.searchPlaceholder</source>
        <translation>搜索应用</translation>
    </message>
    <message id="uninstaller.list.clearSearch">
        <source>uninstaller.list.clearSearch</source>
        <translation>清除搜索</translation>
    </message>
    <message id="uninstaller.list.infoBar">
        <source>uninstaller.list.infoBar</source>
        <translation>选择一个应用即可查看它留下的文件。在你确认之前，不会删除任何内容。</translation>
    </message>
    <message id="uninstaller.list.noMatch">
        <source>uninstaller.list.noMatch</source>
        <translation>没有与“%1”匹配的应用。</translation>
    </message>
    <message id="uninstaller.list.empty">
        <source>uninstaller.list.empty</source>
        <translation>“应用程序”文件夹中没有找到应用。</translation>
    </message>
    <message id="uninstaller.review.backLabel">
        <source>uninstaller.review.backLabel</source>
        <translation>应用</translation>
    </message>
    <message id="uninstaller.review.section.application">
        <source>uninstaller.review.section.application</source>
        <translation>应用</translation>
    </message>
    <message id="uninstaller.review.section.relatedFiles">
        <source>uninstaller.review.section.relatedFiles</source>
        <translation>相关文件</translation>
    </message>
    <message id="uninstaller.button.selectAll">
        <source>uninstaller.button.selectAll</source>
        <translation>全选</translation>
    </message>
    <message id="uninstaller.button.none">
        <source>uninstaller.button.none</source>
        <translation>全不选</translation>
    </message>
    <message id="uninstaller.review.noRelatedFiles">
        <source>uninstaller.review.noRelatedFiles</source>
        <translation>没有找到相关文件，只会移除应用本身。</translation>
    </message>
    <message id="uninstaller.review.footer.totalLabel">
        <source>uninstaller.review.footer.totalLabel</source>
        <translation>总计：</translation>
    </message>
    <message id="uninstaller.review.button.uninstall">
        <source>uninstaller.review.button.uninstall</source>
        <translation>卸载…</translation>
    </message>
    <message id="uninstaller.confirm.title">
        <source>uninstaller.confirm.title</source>
        <translation>要卸载此应用吗？</translation>
    </message>
    <message id="uninstaller.confirm.message">
        <source>uninstaller.confirm.message</source>
        <translation>应用和所选的相关文件将被永久删除，不会移到废纸篓，且无法撤销。</translation>
    </message>
    <message id="uninstaller.button.uninstall">
        <source>uninstaller.button.uninstall</source>
        <translation>卸载</translation>
    </message>
    <message id="uninstaller.progress.percent">
        <source>uninstaller.progress.percent</source>
        <translation>%L1%</translation>
    </message>
    <message id="uninstaller.progress.uninstalling">
        <source>uninstaller.progress.uninstalling</source>
        <translation>正在卸载…</translation>
    </message>
    <message id="uninstaller.progress.items">
        <source>uninstaller.progress.items</source>
        <translation>第 %L1 项，共 %L2 项</translation>
    </message>
    <message id="uninstaller.complete.title">
        <source>uninstaller.complete.title</source>
        <translation>卸载完成</translation>
    </message>
    <message id="uninstaller.complete.freed">
        <source>uninstaller.complete.freed</source>
        <translation>已释放 %1</translation>
    </message>
    <message id="uninstaller.error.failedToRemove">
        <source>uninstaller.error.failedToRemove</source>
        <translation>无法移除：%1</translation>
    </message>
    <message id="uninstaller.error.title">
        <source>uninstaller.error.title</source>
        <translation>部分项目无法移除</translation>
    </message>
    <message id="uninstaller.reason.bundleIdentifier">
        <source>uninstaller.reason.bundleIdentifier</source>
        <translation>与 %1 中的包标识符一致</translation>
    </message>
    <message id="uninstaller.reason.applicationName">
        <source>uninstaller.reason.applicationName</source>
        <translation>与 %1 中的应用名称一致</translation>
    </message>
    <message id="uninstaller.reason.baseIdentifier">
        <source>uninstaller.reason.baseIdentifier</source>
        <translation>与 %2 中的主标识符 %1 一致</translation>
    </message>
    <message id="uninstaller.reason.nameWithoutDigits">
        <source>uninstaller.reason.nameWithoutDigits</source>
        <translation>与 %1 中去掉数字后的应用名称一致</translation>
    </message>
    <message id="uninstaller.reason.vendorFolder">
        <source>uninstaller.reason.vendorFolder</source>
        <translation>与 %1 中的开发者名称一致</translation>
    </message>
    <message id="uninstaller.reason.groupContainer">
        <source>uninstaller.reason.groupContainer</source>
        <translation>%1 共享的群组容器</translation>
    </message>
    <message id="uninstaller.reason.containerMetadata">
        <source>uninstaller.reason.containerMetadata</source>
        <translation>登记给 %1 的沙盒容器</translation>
    </message>
</context>
</TS>
