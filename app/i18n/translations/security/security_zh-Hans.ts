<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="security.scan.idle.title">
        <source>security.scan.idle.title</source>
        <translation>安全扫描</translation>
    </message>
    <message id="security.scan.idle.subtitle">
        <source>security.scan.idle.subtitle</source>
        <translation>检查启动代理、应用签名、浏览器设置、配置描述文件和网络设置，找出广告软件和篡改的迹象。</translation>
    </message>
    <message id="security.scan.startButton">
        <source>security.scan.startButton</source>
        <translation>开始扫描</translation>
    </message>
    <message id="security.scan.cancelButton">
        <source>security.scan.cancelButton</source>
        <translation>停止扫描</translation>
    </message>
    <message id="security.scan.remediating">
        <source>security.scan.remediating</source>
        <translation>正在移到废纸篓…</translation>
    </message>
    <message id="security.scan.rescanButton">
        <source>security.scan.rescanButton</source>
        <translation>重新扫描</translation>
    </message>
    <message id="security.scan.noThreats">
        <source>security.scan.noThreats</source>
        <translation>未在这台电脑上发现可疑内容。</translation>
    </message>
    <message id="security.scan.idle.lastScan">
        <source>security.scan.idle.lastScan</source>
        <translation>上次扫描：%L1 个严重问题 · %L2 个警告</translation>
    </message>
    <message id="security.results.criticalCount">
        <source>security.results.criticalCount</source>
        <translation>%L1 个严重问题</translation>
    </message>
    <message id="security.results.warningCount">
        <source>security.results.warningCount</source>
        <translation>%L1 个警告</translation>
    </message>
    <message id="security.results.noThreatsFound">
        <source>security.results.noThreatsFound</source>
        <translation>未发现威胁</translation>
    </message>
    <message id="security.list.title">
        <source>security.list.title</source>
        <translation>检测结果</translation>
    </message>
    <message id="security.list.section.critical">
        <source>security.list.section.critical</source>
        <translation>严重</translation>
    </message>
    <message id="security.list.section.warnings">
        <source>security.list.section.warnings</source>
        <translation>警告</translation>
    </message>
    <message id="security.list.section.info">
        <source>security.list.section.info</source>
        <translation>信息</translation>
    </message>
    <message id="security.list.removeSelected">
        <source>security.list.removeSelected</source>
        <translation>移除所选项</translation>
    </message>
    <message id="security.row.moreInfo">
        <source>security.row.moreInfo</source>
        <translation>修复方法</translation>
    </message>
    <message id="security.trashFailed.message">
        <source>security.trashFailed.message</source>
        <translation>无法将“%1”移到废纸篓：%2</translation>
    </message>
</context>
</TS>
