<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="dashboard.hero.title1">
        <source>dashboard.hero.title1</source>
        <translation>Free up space,</translation>
    </message>
    <message id="dashboard.hero.title2">
        <source>dashboard.hero.title2</source>
        <translation>keep your system in shape.</translation>
    </message>
    <message id="dashboard.button.startSmartScan">
        <source>dashboard.button.startSmartScan</source>
        <translation>Start Smart Scan</translation>
    </message>
    <message id="dashboard.stat.lastScan">
        <source>dashboard.stat.lastScan</source>
        <translation>Last scan</translation>
    </message>
    <message id="dashboard.stat.lastFreed">
        <source>dashboard.stat.lastFreed</source>
        <translation>Freed last time</translation>
    </message>
    <message id="dashboard.stat.freeSpace">
        <source>dashboard.stat.freeSpace</source>
        <translation>Free space</translation>
    </message>
    <message id="dashboard.memory.title">
        <source>dashboard.memory.title</source>
        <translation>Memory</translation>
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
        <translation>Cleanup Modules</translation>
    </message>
    <message id="dashboard.badge.smartScan">
        <source>dashboard.badge.smartScan</source>
        <translation>Smart Scan</translation>
    </message>
    <message id="dashboard.tooltip.restorable">
        <source>dashboard.tooltip.restorable</source>
        <translation>What this module removes goes to the Trash, so you can put it back.</translation>
    </message>
    <message id="memory.legend.active">
        <source>memory.legend.active</source>
        <translation>Active</translation>
    </message>
    <message id="memory.legend.inactive">
        <source>memory.legend.inactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="memory.legend.compressed">
        <source>memory.legend.compressed</source>
        <translation>Compressed</translation>
    </message>
    <message id="memory.legend.free">
        <source>memory.legend.free</source>
        <translation>Free</translation>
    </message>
    <message id="disk.free">
        <source>disk.free</source>
        <translation>%1 free</translation>
    </message>
</context>
</TS>
