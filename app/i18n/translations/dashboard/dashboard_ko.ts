<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="dashboard.hero.title1">
        <source>dashboard.hero.title1</source>
        <translation>디스크 공간을 확보하고,</translation>
    </message>
    <message id="dashboard.hero.title2">
        <source>dashboard.hero.title2</source>
        <translation>시스템을 쾌적하게.</translation>
    </message>
    <message id="dashboard.button.startSmartScan">
        <source>dashboard.button.startSmartScan</source>
        <translation>스마트 검사 시작</translation>
    </message>
    <message id="dashboard.stat.lastScan">
        <source>dashboard.stat.lastScan</source>
        <translation>마지막 검사</translation>
    </message>
    <message id="dashboard.stat.lastFreed">
        <source>dashboard.stat.lastFreed</source>
        <translation>지난번 확보한 공간</translation>
    </message>
    <message id="dashboard.stat.freeSpace">
        <source>dashboard.stat.freeSpace</source>
        <translation>사용 가능 공간</translation>
    </message>
    <message id="dashboard.memory.title">
        <source>dashboard.memory.title</source>
        <translation>메모리</translation>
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
        <translation>정리 모듈</translation>
    </message>
    <message id="dashboard.badge.smartScan">
        <source>dashboard.badge.smartScan</source>
        <translation>스마트 검사</translation>
    </message>
    <message id="dashboard.tooltip.restorable">
        <source>dashboard.tooltip.restorable</source>
        <translation>이 모듈이 제거한 항목은 휴지통으로 이동하므로 되돌릴 수 있습니다.</translation>
    </message>
    <message id="memory.legend.active">
        <source>memory.legend.active</source>
        <translation>활성</translation>
    </message>
    <message id="memory.legend.inactive">
        <source>memory.legend.inactive</source>
        <translation>비활성</translation>
    </message>
    <message id="memory.legend.compressed">
        <source>memory.legend.compressed</source>
        <translation>압축됨</translation>
    </message>
    <message id="memory.legend.free">
        <source>memory.legend.free</source>
        <translation>여유</translation>
    </message>
    <message id="disk.free">
        <source>disk.free</source>
        <translation>%1 사용 가능</translation>
    </message>
</context>
</TS>
