<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="security.scan.idle.title">
        <source>security.scan.idle.title</source>
        <translation>セキュリティスキャン</translation>
    </message>
    <message id="security.scan.idle.subtitle">
        <source>security.scan.idle.subtitle</source>
        <translation>起動エージェント、アプリの署名、ブラウザの設定、構成プロファイル、ネットワーク設定に、アドウェアや改ざんの兆候がないかを調べます。</translation>
    </message>
    <message id="security.scan.startButton">
        <source>security.scan.startButton</source>
        <translation>スキャンを開始</translation>
    </message>
    <message id="security.scan.cancelButton">
        <source>security.scan.cancelButton</source>
        <translation>スキャンを中止</translation>
    </message>
    <message id="security.scan.remediating">
        <source>security.scan.remediating</source>
        <translation>ゴミ箱に移動しています…</translation>
    </message>
    <message id="security.scan.rescanButton">
        <source>security.scan.rescanButton</source>
        <translation>再スキャン</translation>
    </message>
    <message id="security.scan.noThreats">
        <source>security.scan.noThreats</source>
        <translation>このコンピュータに不審な点は見つかりませんでした。</translation>
    </message>
    <message id="security.scan.idle.lastScan">
        <source>security.scan.idle.lastScan</source>
        <translation>前回のスキャン：重大 %L1 件・警告 %L2 件</translation>
    </message>
    <message id="security.results.criticalCount">
        <source>security.results.criticalCount</source>
        <translation>重大 %L1 件</translation>
    </message>
    <message id="security.results.warningCount">
        <source>security.results.warningCount</source>
        <translation>警告 %L1 件</translation>
    </message>
    <message id="security.results.noThreatsFound">
        <source>security.results.noThreatsFound</source>
        <translation>脅威は見つかりませんでした</translation>
    </message>
    <message id="security.list.title">
        <source>security.list.title</source>
        <translation>検出結果</translation>
    </message>
    <message id="security.list.section.critical">
        <source>security.list.section.critical</source>
        <translation>重大</translation>
    </message>
    <message id="security.list.section.warnings">
        <source>security.list.section.warnings</source>
        <translation>警告</translation>
    </message>
    <message id="security.list.section.info">
        <source>security.list.section.info</source>
        <translation>情報</translation>
    </message>
    <message id="security.list.removeSelected">
        <source>security.list.removeSelected</source>
        <translation>選択項目を削除</translation>
    </message>
    <message id="security.row.moreInfo">
        <source>security.row.moreInfo</source>
        <translation>対処方法</translation>
    </message>
    <message id="security.trashFailed.message">
        <source>security.trashFailed.message</source>
        <translation>「%1」をゴミ箱に移動できませんでした：%2</translation>
    </message>
</context>
</TS>
