<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="uninstaller.scanning">
        <source>uninstaller.scanning</source>
        <translation>アプリを探しています…</translation>
    </message>
    <message id="uninstaller.searching">
        <source>uninstaller.searching</source>
        <translation>%1 の関連ファイルを探しています…</translation>
    </message>
    <message id="uninstaller.list.count">
        <source>uninstaller.list.count</source>
        <translation>アプリ（%L1）</translation>
    </message>
    <message id="uninstaller.button.refresh">
        <source>uninstaller.button.refresh</source>
        <translation>再読み込み</translation>
    </message>
    <message id="uninstaller.list.searchPlaceholder">
        <source>uninstaller.list.searchPlaceholder</source>
        <translation>アプリを検索</translation>
    </message>
    <message id="uninstaller.list.clearSearch">
        <source>uninstaller.list.clearSearch</source>
        <translation>検索をクリア</translation>
    </message>
    <message id="uninstaller.list.infoBar">
        <source>uninstaller.list.infoBar</source>
        <translation>アプリを選ぶと、残されたファイルを確認できます。確定するまで何も削除されません。</translation>
    </message>
    <message id="uninstaller.list.noMatch">
        <source>uninstaller.list.noMatch</source>
        <translation>「%1」に一致するアプリはありません。</translation>
    </message>
    <message id="uninstaller.list.empty">
        <source>uninstaller.list.empty</source>
        <translation>アプリケーションフォルダにアプリが見つかりませんでした。</translation>
    </message>
    <message id="uninstaller.review.backLabel">
        <source>uninstaller.review.backLabel</source>
        <translation>アプリ</translation>
    </message>
    <message id="uninstaller.review.section.application">
        <source>uninstaller.review.section.application</source>
        <translation>アプリ</translation>
    </message>
    <message id="uninstaller.review.section.relatedFiles">
        <source>uninstaller.review.section.relatedFiles</source>
        <translation>関連ファイル</translation>
    </message>
    <message id="uninstaller.button.selectAll">
        <source>uninstaller.button.selectAll</source>
        <translation>すべて選択</translation>
    </message>
    <message id="uninstaller.button.none">
        <source>uninstaller.button.none</source>
        <translation>選択を解除</translation>
    </message>
    <message id="uninstaller.review.noRelatedFiles">
        <source>uninstaller.review.noRelatedFiles</source>
        <translation>関連ファイルは見つかりませんでした。アプリ本体だけが削除されます。</translation>
    </message>
    <message id="uninstaller.review.footer.totalLabel">
        <source>uninstaller.review.footer.totalLabel</source>
        <translation>合計：</translation>
    </message>
    <message id="uninstaller.review.button.uninstall">
        <source>uninstaller.review.button.uninstall</source>
        <translation>アンインストール…</translation>
    </message>
    <message id="uninstaller.confirm.title">
        <source>uninstaller.confirm.title</source>
        <translation>このアプリをアンインストールしますか？</translation>
    </message>
    <message id="uninstaller.confirm.message">
        <source>uninstaller.confirm.message</source>
        <translation>アプリと選択した関連ファイルは完全に削除されます。ゴミ箱には入らず、元に戻すことはできません。</translation>
    </message>
    <message id="uninstaller.button.uninstall">
        <source>uninstaller.button.uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message id="uninstaller.progress.percent">
        <source>uninstaller.progress.percent</source>
        <translation>%L1%</translation>
    </message>
    <message id="uninstaller.progress.uninstalling">
        <source>uninstaller.progress.uninstalling</source>
        <translation>アンインストールしています…</translation>
    </message>
    <message id="uninstaller.progress.items">
        <source>uninstaller.progress.items</source>
        <translation>%L2 項目中 %L1 項目</translation>
    </message>
    <message id="uninstaller.complete.title">
        <source>uninstaller.complete.title</source>
        <translation>アンインストールが完了しました</translation>
    </message>
    <message id="uninstaller.complete.freed">
        <source>uninstaller.complete.freed</source>
        <translation>%1の空き容量を確保しました</translation>
    </message>
    <message id="uninstaller.error.failedToRemove">
        <source>uninstaller.error.failedToRemove</source>
        <translation>削除できなかった項目：%1</translation>
    </message>
    <message id="uninstaller.error.title">
        <source>uninstaller.error.title</source>
        <translation>一部の項目を削除できませんでした</translation>
    </message>
    <message id="uninstaller.reason.bundleIdentifier">
        <source>uninstaller.reason.bundleIdentifier</source>
        <translation>%1 内のバンドル ID と一致</translation>
    </message>
    <message id="uninstaller.reason.applicationName">
        <source>uninstaller.reason.applicationName</source>
        <translation>%1 内のアプリ名と一致</translation>
    </message>
    <message id="uninstaller.reason.baseIdentifier">
        <source>uninstaller.reason.baseIdentifier</source>
        <translation>%2 内のメイン ID「%1」と一致</translation>
    </message>
    <message id="uninstaller.reason.nameWithoutDigits">
        <source>uninstaller.reason.nameWithoutDigits</source>
        <translation>%1 内の数字を除いたアプリ名と一致</translation>
    </message>
    <message id="uninstaller.reason.vendorFolder">
        <source>uninstaller.reason.vendorFolder</source>
        <translation>%1 内の開発元名と一致</translation>
    </message>
    <message id="uninstaller.reason.groupContainer">
        <source>uninstaller.reason.groupContainer</source>
        <translation>%1 が共有するグループコンテナ</translation>
    </message>
    <message id="uninstaller.reason.containerMetadata">
        <source>uninstaller.reason.containerMetadata</source>
        <translation>%1 に登録されたサンドボックスコンテナ</translation>
    </message>
</context>
</TS>
