<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="settings.title">
        <source>settings.title</source>
        <translation>設定</translation>
    </message>
    <message id="settings.section.language">
        <source>settings.section.language</source>
        <translation>言語</translation>
    </message>
    <message id="settings.language.label">
        <source>settings.language.label</source>
        <translation>表示言語</translation>
    </message>
    <message id="settings.language.restartRequired">
        <source>settings.language.restartRequired</source>
        <translation>新しい言語は Tovlin の再起動後に反映されます。</translation>
    </message>
    <message id="settings.language.restart">
        <source>settings.language.restart</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message id="settings.section.permissions">
        <source>settings.section.permissions</source>
        <translation>アクセス権</translation>
    </message>
    <message id="settings.fda.label">
        <source>settings.fda.label</source>
        <translation>フルディスクアクセス</translation>
    </message>
    <message id="settings.fda.granted">
        <source>settings.fda.granted</source>
        <translation>メールなどの保護されたフォルダを読み取れます。</translation>
    </message>
    <message id="settings.fda.required">
        <source>settings.fda.required</source>
        <translation>メールの添付ファイルなど、保護されたフォルダをスキャンするのに必要です。</translation>
    </message>
    <message id="settings.photos.label">
        <source>settings.photos.label</source>
        <translation>写真</translation>
    </message>
    <message id="settings.photos.status.required">
        <source>settings.photos.status.required</source>
        <translation>まだアクセスが許可されていません。</translation>
    </message>
    <message id="settings.photos.status.restricted">
        <source>settings.photos.status.restricted</source>
        <translation>このコンピュータではアクセスが制限されています。</translation>
    </message>
    <message id="settings.photos.status.denied">
        <source>settings.photos.status.denied</source>
        <translation>アクセスが拒否されています。</translation>
    </message>
    <message id="settings.photos.status.granted">
        <source>settings.photos.status.granted</source>
        <translation>写真ライブラリを読み取れます。</translation>
    </message>
    <message id="settings.photos.status.limited">
        <source>settings.photos.status.limited</source>
        <translation>選択した写真だけにアクセスできます。</translation>
    </message>
    <message id="settings.photos.status.unknown">
        <source>settings.photos.status.unknown</source>
        <translation>アクセスの状態を確認できません。</translation>
    </message>
    <message id="settings.photos.allowAccess">
        <source>settings.photos.allowAccess</source>
        <translation>アクセスを許可…</translation>
    </message>
    <message id="settings.helper.label">
        <source>settings.helper.label</source>
        <translation>特権ヘルパー</translation>
    </message>
    <message id="settings.helper.installed">
        <source>settings.helper.installed</source>
        <translation>インストール済み。システムフォルダ内の項目を削除できます。</translation>
    </message>
    <message id="settings.helper.required">
        <source>settings.helper.required</source>
        <translation>システムフォルダ内の項目を削除するのに必要です。</translation>
    </message>
    <message id="settings.helper.button.install">
        <source>settings.helper.button.install</source>
        <translation>ヘルパーをインストール</translation>
    </message>
    <message id="settings.helper.installing">
        <source>settings.helper.installing</source>
        <translation>ヘルパーをインストールしています…</translation>
    </message>
    <message id="settings.helper.moveToApps">
        <source>settings.helper.moveToApps</source>
        <translation>ヘルパーをインストールするには、ビルドフォルダではなくインストール先から Tovlin を起動してください。</translation>
    </message>
    <message id="settings.helper.error.notFound">
        <source>settings.helper.error.notFound</source>
        <translation>この Tovlin にはヘルパーが含まれていません。Tovlin を再インストールしてから、もう一度お試しください。</translation>
    </message>
    <message id="settings.helper.error.notAllowed">
        <source>settings.helper.error.notAllowed</source>
        <translation>システムがヘルパーのインストールを許可しませんでした。もう一度試して、求められたら管理者のパスワードを入力してください。</translation>
    </message>
    <message id="settings.section.excludedFolders">
        <source>settings.section.excludedFolders</source>
        <translation>除外するフォルダ</translation>
    </message>
    <message id="settings.folders.empty">
        <source>settings.folders.empty</source>
        <translation>除外しているフォルダはありません。ここに追加したフォルダはスキャンされません。</translation>
    </message>
    <message id="settings.folders.saveFailed">
        <source>settings.folders.saveFailed</source>
        <translation>設定を保存できませんでした。この変更は Tovlin を終了するまでしか保持されません。</translation>
    </message>
    <message id="settings.folders.button.add">
        <source>settings.folders.button.add</source>
        <translation>フォルダを追加…</translation>
    </message>
    <message id="settings.folders.button.remove">
        <source>settings.folders.button.remove</source>
        <translation>削除</translation>
    </message>
    <message id="settings.folders.chooserTitle">
        <source>settings.folders.chooserTitle</source>
        <translation>除外するフォルダを選択</translation>
    </message>
</context>
</TS>
