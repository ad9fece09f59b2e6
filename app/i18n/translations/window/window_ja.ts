<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="sidebar.header.title">
        <source>sidebar.header.title</source>
        <translation>Tovlin</translation>
    </message>
    <message id="sidebar.smartScan.label">
        <source>sidebar.smartScan.label</source>
        <translation>スマートスキャン</translation>
    </message>
    <message id="sidebar.modules.sectionLabel">
        <source>sidebar.modules.sectionLabel</source>
        <translation>クリーンアップ</translation>
    </message>
    <message id="sidebar.security.sectionLabel">
        <source>sidebar.security.sectionLabel</source>
        <translation>保護</translation>
    </message>
    <message id="sidebar.security.malwareScan">
        <source>sidebar.security.malwareScan</source>
        <translation>セキュリティスキャン</translation>
    </message>
    <message id="modulescan.scan.button">
        <source>modulescan.scan.button</source>
        <translation>%1をスキャン</translation>
    </message>
    <message id="modulescan.idle.details">
        <source>modulescan.idle.details</source>
        <translation>詳細</translation>
    </message>
    <message id="modulescan.idle.permissions">
        <source>modulescan.idle.permissions</source>
        <translation>アクセス権</translation>
    </message>
    <message id="common.button.openSettings">
        <source>common.button.openSettings</source>
        <translation>許可する方法…</translation>
    </message>
    <message id="modulescan.perm.allowAccess">
        <source>modulescan.perm.allowAccess</source>
        <translation>アクセスを許可…</translation>
    </message>
    <message id="modulescan.perm.installHelper">
        <source>modulescan.perm.installHelper</source>
        <translation>ヘルパーをインストール</translation>
    </message>
    <message id="modulescan.perm.installing">
        <source>modulescan.perm.installing</source>
        <translation>ヘルパーをインストールしています…</translation>
    </message>
    <message id="modulescan.perm.granted">
        <source>modulescan.perm.granted</source>
        <translation>許可済み</translation>
    </message>
    <message id="modulescan.perm.missing">
        <source>modulescan.perm.missing</source>
        <translation>未許可</translation>
    </message>
    <message id="modulescan.error.helper.notFound">
        <source>modulescan.error.helper.notFound</source>
        <translation>このTovlinにはヘルパーが含まれていません。Tovlinを再インストールしてから、もう一度お試しください。</translation>
    </message>
    <message id="modulescan.error.helper.notAllowed">
        <source>modulescan.error.helper.notAllowed</source>
        <translation>ヘルパーのインストールが許可されませんでした。もう一度試して、求められたら管理者のパスワードを入力してください。</translation>
    </message>
    <message id="modulescan.error.scanFailed">
        <source>modulescan.error.scanFailed</source>
        <translation>スキャンを完了できませんでした</translation>
    </message>
    <message id="modulescan.error.helperHint">
        <source>modulescan.error.helperHint</source>
        <translation>一部のフォルダはフルディスクアクセスがないと読み取れません。許可してから、もう一度お試しください。</translation>
    </message>
    <message id="modulescan.button.tryAgain">
        <source>modulescan.button.tryAgain</source>
        <translation>再試行</translation>
    </message>
    <message id="modulescan.empty.title">
        <source>modulescan.empty.title</source>
        <translation>クリーンアップするものはありません</translation>
    </message>
    <message id="modulescan.empty.subtitle">
        <source>modulescan.empty.subtitle</source>
        <translation>ここはすでにすっきりしています。</translation>
    </message>
    <message id="modulescan.button.scanAgain">
        <source>modulescan.button.scanAgain</source>
        <translation>もう一度スキャン</translation>
    </message>
    <message id="scanning.title.cleaning">
        <source>scanning.title.cleaning</source>
        <translation>クリーンアップしています…</translation>
    </message>
    <message id="scanning.title.scanning">
        <source>scanning.title.scanning</source>
        <translation>スキャンしています…</translation>
    </message>
    <message id="scanning.subtitle.removing">
        <source>scanning.subtitle.removing</source>
        <translation>選択した項目を削除しています</translation>
    </message>
    <message id="scanning.subtitle.module">
        <source>scanning.subtitle.module</source>
        <translation>%1を調べています</translation>
    </message>
    <message id="scanning.subtitle.preparing">
        <source>scanning.subtitle.preparing</source>
        <translation>準備しています…</translation>
    </message>
    <message id="scanning.badge">
        <source>scanning.badge</source>
        <translation>%L1 件見つかりました</translation>
    </message>
    <message id="common.button.cancel">
        <source>common.button.cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="common.button.done">
        <source>common.button.done</source>
        <translation>完了</translation>
    </message>
    <message id="common.button.close">
        <source>common.button.close</source>
        <translation>閉じる</translation>
    </message>
    <message id="common.button.ok">
        <source>common.button.ok</source>
        <translation>OK</translation>
    </message>
    <message id="completion.title">
        <source>completion.title</source>
        <translation>クリーンアップが完了しました</translation>
    </message>
    <message id="completion.freed">
        <source>completion.freed</source>
        <translation>%1の空き容量を確保しました</translation>
    </message>
    <message id="completion.deleted.sectionTitle">
        <source>completion.deleted.sectionTitle</source>
        <translation>ゴミ箱に入れた項目</translation>
    </message>
    <message id="completion.button.restoreAll">
        <source>completion.button.restoreAll</source>
        <translation>すべて戻す</translation>
    </message>
    <message id="completion.button.restore">
        <source>completion.button.restore</source>
        <translation>戻す</translation>
    </message>
    <message id="completion.footer.canRestore">
        <source>completion.footer.canRestore</source>
        <translation>ゴミ箱を空にするまでは、これらの項目を元に戻せます。</translation>
    </message>
    <message id="results.toolbar.title">
        <source>results.toolbar.title</source>
        <translation>スキャン結果</translation>
    </message>
    <message id="results.column.name">
        <source>results.column.name</source>
        <translation>名前</translation>
    </message>
    <message id="results.column.size">
        <source>results.column.size</source>
        <translation>サイズ</translation>
    </message>
    <message id="results.category.log">
        <source>results.category.log</source>
        <translation>ログ</translation>
    </message>
    <message id="results.category.cache">
        <source>results.category.cache</source>
        <translation>キャッシュ</translation>
    </message>
    <message id="results.footer.selected">
        <source>results.footer.selected</source>
        <translation>%L1 項目を選択中</translation>
    </message>
    <message id="results.footer.selectedSize">
        <source>results.footer.selectedSize</source>
        <translation>合計 %1</translation>
    </message>
    <message id="results.button.cleanup">
        <source>results.button.cleanup</source>
        <translation>クリーンアップ</translation>
    </message>
    <message id="results.confirm.title">
        <source>results.confirm.title</source>
        <translation>選択した項目をクリーンアップしますか?</translation>
    </message>
    <message id="results.confirm.message">
        <source>results.confirm.message</source>
        <translation>元に戻せる項目はゴミ箱に移動し、それ以外は完全に削除されます。</translation>
    </message>
    <message id="results.confirm.delete">
        <source>results.confirm.delete</source>
        <translation>削除</translation>
    </message>
    <message id="results.selectAll">
        <source>results.selectAll</source>
        <translation>すべて選択</translation>
    </message>
    <message id="results.selectItem">
        <source>results.selectItem</source>
        <translation>%1を選択</translation>
    </message>
    <message id="results.photo.button.select">
        <source>results.photo.button.select</source>
        <translation>選択</translation>
    </message>
    <message id="results.photo.button.deselect">
        <source>results.photo.button.deselect</source>
        <translation>選択を解除</translation>
    </message>
    <message id="results.photo.button.close">
        <source>results.photo.button.close</source>
        <translation>閉じる</translation>
    </message>
    <message id="results.video.loading">
        <source>results.video.loading</source>
        <translation>ビデオを読み込んでいます…</translation>
    </message>
    <message id="results.video.retry">
        <source>results.video.retry</source>
        <translation>再試行</translation>
    </message>
    <message id="results.video.play">
        <source>results.video.play</source>
        <translation>再生</translation>
    </message>
    <message id="results.video.stop">
        <source>results.video.stop</source>
        <translation>停止</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>menu.checkForUpdates</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message id="menu.settings">
        <source>menu.settings</source>
        <translation>設定…</translation>
    </message>
    <message id="menu.about">
        <source>menu.about</source>
        <translation>Tovlinについて</translation>
    </message>
    <message id="menu.quit">
        <source>menu.quit</source>
        <translation>Tovlinを終了</translation>
    </message>
    <message id="about.message">
        <source>about.message</source>
        <translation>空き容量を増やし、アプリを関連ファイルごと削除し、システムの脅威をチェックします。</translation>
    </message>
    <message id="about.version">
        <source>about.version</source>
        <translation>バージョン %1</translation>
    </message>
    <message id="updater.title">
        <source>updater.title</source>
        <translation>ソフトウェア・アップデート</translation>
    </message>
    <message id="updater.checking">
        <source>updater.checking</source>
        <translation>アップデートを確認しています…</translation>
    </message>
    <message id="updater.upToDate">
        <source>updater.upToDate</source>
        <translation>最新の状態です。Tovlin %1 が最新バージョンです。</translation>
    </message>
    <message id="updater.available">
        <source>updater.available</source>
        <translation>Tovlin %1 が利用可能です。現在のバージョンは %2 です。</translation>
    </message>
    <message id="updater.download">
        <source>updater.download</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="updater.failed">
        <source>updater.failed</source>
        <translation>アップデートを確認できませんでした: %1</translation>
    </message>
    <message id="permissiondialog.fullDiskAccess.message">
        <source>permissiondialog.fullDiskAccess.message</source>
        <translation>Tovlinがクリーンアップできるのは、あなたのユーザアカウントが読み取れる場所だけです。このシステムでのフルディスクアクセスとは、メールフォルダなどTovlinがスキャンするフォルダをあなたのアカウントで開けることを指します。開けないフォルダがある場合は、ファイルマネージャ(プロパティ › アクセス権)や端末の chmod u+rx で読み取りを許可してから、Tovlinに戻ってください。</translation>
    </message>
    <message id="permissiondialog.photos.message">
        <source>permissiondialog.photos.message</source>
        <translation>Tovlinが写真ライブラリの大きなビデオやスクリーンショットを一覧にするには、あなたの許可が必要です。以前に許可しなかったため、もう一度許可するには端末で「tovlin-cli photos-access grant」を実行してから、Tovlinに戻ってください。</translation>
    </message>
    <message id="permissiondialog.photos.request">
        <source>permissiondialog.photos.request</source>
        <translation>Tovlinに写真ライブラリへのアクセスを許可しますか? 大きなビデオやスクリーンショットを一覧にして、削除するものを選べるようにします。</translation>
    </message>
    <message id="permissiondialog.photos.allow">
        <source>permissiondialog.photos.allow</source>
        <translation>許可</translation>
    </message>
    <message id="permissiondialog.photos.deny">
        <source>permissiondialog.photos.deny</source>
        <translation>許可しない</translation>
    </message>
    <message id="window.placeholder">
        <source>window.placeholder</source>
        <translation>この画面は準備中です。</translation>
    </message>
    <message id="completion.failures.sectionTitle">
        <source>completion.failures.sectionTitle</source>
        <translation>一部の項目を削除できませんでした</translation>
    </message>
    <message id="completion.failure.notTrashed">
        <source>completion.failure.notTrashed</source>
        <translation>ゴミ箱に移動できなかった項目（%L1）</translation>
    </message>
    <message id="completion.failure.notRemoved">
        <source>completion.failure.notRemoved</source>
        <translation>削除できなかった項目（%L1）</translation>
    </message>
    <message id="completion.failure.notDeletedPhotos">
        <source>completion.failure.notDeletedPhotos</source>
        <translation>写真ライブラリから削除できなかった項目（%L1）</translation>
    </message>
    <message id="completion.failure.example">
        <source>completion.failure.example</source>
        <translation>例：%1</translation>
    </message>
</context>
</TS>
