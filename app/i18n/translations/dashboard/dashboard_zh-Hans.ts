<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh-Hans">
<context>
    <name></name>
    <message id="dashboard.hero.title1">
        <source>dashboard.hero.title1</source>
        <translation>释放磁盘空间，</translation>
    </message>
    <message id="dashboard.hero.title2">
        <source>dashboard.hero.title2</source>
        <translation>让系统保持流畅。</translation>
    </message>
    <message id="dashboard.button.startSmartScan">
        <source>dashboard.button.startSmartScan</source>
        <translation>开始智能扫描</translation>
    </message>
    <message id="dashboard.stat.lastScan">
        <source>dashboard.stat.lastScan</source>
        <translation>上次扫描</translation>
    </message>
    <message id="dashboard.stat.lastFreed">
        <source>dashboard.stat.lastFreed</source>
        <translation>上次释放</translation>
    </message>
    <message id="dashboard.stat.freeSpace">
        <source>dashboard.stat.freeSpace</source>
        <translation>可用空间</translation>
    </message>
    <message id="dashboard.memory.title">
        <source>dashboard.memory.title</source>
        <translation>内存</translation>
    </message>
    <message id="dashboard.cpu.label">
        <source>dashboard.cpu.label</source>
        <translation>CPU</translation>
    </message>
    <message id="dashboard.gpu.label">
        <source>dashboard.gpu.label</source>
        <translation>GPU</translation>
    </message>
    <message id="dashboard.modules.sectionTitle">
        <source>dashboard.modules.sectionTitle</source>
        <translation>清理模块</translation>
    </message>
    <message id="dashboard.badge.smartScan">
        <source>dashboard.badge.smartScan</source>
        <translation>智能扫描</translation>
    </message>
    <message id="dashboard.tooltip.restorable">
        <source>dashboard.tooltip.restorable</source>
        <translation>此模块移除的项目会移到废纸篓，可以随时恢复。</translation>
    </message>
    <message id="memory.legend.active">
        <source>memory.legend.active</source>
        <translation>活跃</translation>
    </message>
    <message id="memory.legend.inactive">
        <source>memory.legend.inactive</source>
        <translation>非活跃</translation>
    </message>
    <message id="memory.legend.compressed">
        <source>memory.legend.compressed</source>
        <translation>已压缩</translation>
    </message>
    <message id="memory.legend.free">
        <source>memory.legend.free</source>
        <translation>可用</translation>
    </message>
    <message id="disk.free">
        <source>disk.free</source>
        <translation>可用 %1</translation>
    </message>
</context>
</TS>
