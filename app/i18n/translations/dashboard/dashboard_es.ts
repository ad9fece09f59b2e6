<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="dashboard.hero.title1">
        <source>dashboard.hero.title1</source>
        <translation>Libera espacio</translation>
    </message>
    <message id="dashboard.hero.title2">
        <source>dashboard.hero.title2</source>
        <translation>y mantén tu sistema a punto.</translation>
    </message>
    <message id="dashboard.button.startSmartScan">
        <source>dashboard.button.startSmartScan</source>
        <translation>Iniciar análisis inteligente</translation>
    </message>
    <message id="dashboard.stat.lastScan">
        <source>dashboard.stat.lastScan</source>
        <translation>Último análisis</translation>
    </message>
    <message id="dashboard.stat.lastFreed">
        <source>dashboard.stat.lastFreed</source>
        <translation>Liberado la última vez</translation>
    </message>
    <message id="dashboard.stat.freeSpace">
        <source>dashboard.stat.freeSpace</source>
        <translation>Espacio libre</translation>
    </message>
    <message id="dashboard.memory.title">
        <source>dashboard.memory.title</source>
        <translation>Memoria</translation>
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
        <translation>Módulos de limpieza</translation>
    </message>
    <message id="dashboard.badge.smartScan">
        <source>dashboard.badge.smartScan</source>
        <translation>Análisis inteligente</translation>
    </message>
    <message id="dashboard.tooltip.restorable">
        <source>dashboard.tooltip.restorable</source>
        <translation>Lo que elimina este módulo va a la Papelera, así que puedes recuperarlo.</translation>
    </message>
    <message id="memory.legend.active">
        <source>memory.legend.active</source>
        <translation>Activa</translation>
    </message>
    <message id="memory.legend.inactive">
        <source>memory.legend.inactive</source>
        <translation>Inactiva</translation>
    </message>
    <message id="memory.legend.compressed">
        <source>memory.legend.compressed</source>
        <translation>Comprimida</translation>
    </message>
    <message id="memory.legend.free">
        <source>memory.legend.free</source>
        <translation>Libre</translation>
    </message>
    <message id="disk.free">
        <source>disk.free</source>
        <translation>%1 libres</translation>
    </message>
</context>
</TS>
