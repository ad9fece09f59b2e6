<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="dashboard.hero.title1">
        <source>dashboard.hero.title1</source>
        <translation>Platz schaffen,</translation>
    </message>
    <message id="dashboard.hero.title2">
        <source>dashboard.hero.title2</source>
        <translation>das System in Schwung halten.</translation>
    </message>
    <message id="dashboard.button.startSmartScan">
        <source>dashboard.button.startSmartScan</source>
        <translation>Intelligenten Scan starten</translation>
    </message>
    <message id="dashboard.stat.lastScan">
        <source>dashboard.stat.lastScan</source>
        <translation>Letzter Scan</translation>
    </message>
    <message id="dashboard.stat.lastFreed">
        <source>dashboard.stat.lastFreed</source>
        <translation>Zuletzt freigegeben</translation>
    </message>
    <message id="dashboard.stat.freeSpace">
        <source>dashboard.stat.freeSpace</source>
        <translation>Freier Speicher</translation>
    </message>
    <message id="dashboard.memory.title">
        <source>dashboard.memory.title</source>
        <translation>Arbeitsspeicher</translation>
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
        <translation>Bereinigungsmodule</translation>
    </message>
    <message id="dashboard.badge.smartScan">
        <source>dashboard.badge.smartScan</source>
        <translation>Intelligenter Scan</translation>
    </message>
    <message id="dashboard.tooltip.restorable">
        <source>dashboard.tooltip.restorable</source>
        <translation>Was dieses Modul entfernt, landet im Papierkorb und lässt sich zurücklegen.</translation>
    </message>
    <message id="memory.legend.active">
        <source>memory.legend.active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="memory.legend.inactive">
        <source>memory.legend.inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message id="memory.legend.compressed">
        <source>memory.legend.compressed</source>
        <translation>Komprimiert</translation>
    </message>
    <message id="memory.legend.free">
        <source>memory.legend.free</source>
        <translation>Frei</translation>
    </message>
    <message id="disk.free">
        <source>disk.free</source>
        <translation>%1 frei</translation>
    </message>
</context>
</TS>
