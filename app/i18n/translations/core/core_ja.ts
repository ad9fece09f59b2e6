<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="common.bytes.zero">
        <source>common.bytes.zero</source>
        <translation>0 KB</translation>
    </message>
    <message id="common.bytes.one">
        <source>common.bytes.one</source>
        <translation>1 バイト</translation>
    </message>
    <message id="common.bytes.count">
        <source>common.bytes.count</source>
        <translation>%1 バイト</translation>
    </message>
    <message id="common.bytes.unit.KB">
        <source>common.bytes.unit.KB</source>
        <translation>KB</translation>
    </message>
    <message id="common.bytes.unit.MB">
        <source>common.bytes.unit.MB</source>
        <translation>MB</translation>
    </message>
    <message id="common.bytes.unit.GB">
        <source>common.bytes.unit.GB</source>
        <translation>GB</translation>
    </message>
    <message id="common.bytes.unit.TB">
        <source>common.bytes.unit.TB</source>
        <translation>TB</translation>
    </message>
    <message id="common.bytes.unit.PB">
        <source>common.bytes.unit.PB</source>
        <translation>PB</translation>
    </message>
    <message id="common.bytes.unit.EB">
        <source>common.bytes.unit.EB</source>
        <translation>EB</translation>
    </message>
    <message id="module.junk.name">
        <source>module.junk.name</source>
        <translation>システムジャンク</translation>
    </message>
    <message id="module.junk.description">
        <source>module.junk.description</source>
        <translation>アプリが自動で作り直すキャッシュとログ</translation>
    </message>
    <message id="module.duplicates.name">
        <source>module.duplicates.name</source>
        <translation>重複ファイル</translation>
    </message>
    <message id="module.duplicates.description">
        <source>module.duplicates.description</source>
        <translation>書類やメディアのフォルダにある同一の大きなファイル</translation>
    </message>
    <message id="module.appUninstaller.name">
        <source>module.appUninstaller.name</source>
        <translation>アプリのアンインストール</translation>
    </message>
    <message id="module.appUninstaller.description">
        <source>module.appUninstaller.description</source>
        <translation>アプリを関連ファイルごと削除します</translation>
    </message>
    <message id="module.photoLibrary.name">
        <source>module.photoLibrary.name</source>
        <translation>写真ライブラリ</translation>
    </message>
    <message id="module.photoLibrary.description">
        <source>module.photoLibrary.description</source>
        <translation>写真ライブラリ内の大きなビデオとスクリーンショット</translation>
    </message>
    <message id="module.mail.name">
        <source>module.mail.name</source>
        <translation>メールの添付ファイル</translation>
    </message>
    <message id="module.mail.description">
        <source>module.mail.description</source>
        <translation>メールがダウンロードした添付ファイル</translation>
    </message>
    <message id="module.dmg.name">
        <source>module.dmg.name</source>
        <translation>ディスクイメージ</translation>
    </message>
    <message id="module.dmg.description">
        <source>module.dmg.description</source>
        <translation>もう使わないインストーラのディスクイメージ</translation>
    </message>
    <message id="module.trash.name">
        <source>module.trash.name</source>
        <translation>ゴミ箱</translation>
    </message>
    <message id="module.trash.description">
        <source>module.trash.description</source>
        <translation>ゴミ箱の項目を選んで空にします</translation>
    </message>
    <message id="module.devCache.name">
        <source>module.devCache.name</source>
        <translation>開発者キャッシュ</translation>
    </message>
    <message id="module.devCache.description">
        <source>module.devCache.description</source>
        <translation>開発ツールのビルドキャッシュ、パッケージストア、ログ</translation>
    </message>
    <message id="module.screenshots.name">
        <source>module.screenshots.name</source>
        <translation>スクリーンショット</translation>
    </message>
    <message id="module.screenshots.description">
        <source>module.screenshots.description</source>
        <translation>デスクトップやピクチャにあるスクリーンショット</translation>
    </message>
    <message id="module.browserCache.name">
        <source>module.browserCache.name</source>
        <translation>ブラウザキャッシュ</translation>
    </message>
    <message id="module.browserCache.description">
        <source>module.browserCache.description</source>
        <translation>ブラウザが保存したWebコンテンツ</translation>
    </message>
    <message id="chip.permanentlyDeleted">
        <source>chip.permanentlyDeleted</source>
        <translation>完全に削除されます</translation>
    </message>
    <message id="chip.autoRegenerated">
        <source>chip.autoRegenerated</source>
        <translation>アプリが自動で作り直します</translation>
    </message>
    <message id="chip.compareContent">
        <source>chip.compareContent</source>
        <translation>内容で比較</translation>
    </message>
    <message id="chip.scansDocumentsEtc">
        <source>chip.scansDocumentsEtc</source>
        <translation>書類、ダウンロード、デスクトップ、ムービー、ミュージック、ピクチャをスキャン</translation>
    </message>
    <message id="chip.onlyLargeFiles">
        <source>chip.onlyLargeFiles</source>
        <translation>1 MB以上のファイルのみ</translation>
    </message>
    <message id="chip.noUndeletePhotos">
        <source>chip.noUndeletePhotos</source>
        <translation>Tovlinからは元に戻せません</translation>
    </message>
    <message id="chip.restorableFromTrash">
        <source>chip.restorableFromTrash</source>
        <translation>ゴミ箱から戻せます</translation>
    </message>
    <message id="chip.scansMailAttachments">
        <source>chip.scansMailAttachments</source>
        <translation>メールの添付ファイルをスキャン</translation>
    </message>
    <message id="chip.scansHomeRecursive">
        <source>chip.scansHomeRecursive</source>
        <translation>ダウンロードフォルダをスキャン</translation>
    </message>
    <message id="chip.alreadyInTrashNote">
        <source>chip.alreadyInTrashNote</source>
        <translation>これらの項目はすでにゴミ箱にあります</translation>
    </message>
    <message id="chip.fileCachesRestorable">
        <source>chip.fileCachesRestorable</source>
        <translation>ファイルのキャッシュはゴミ箱から戻せます</translation>
    </message>
    <message id="chip.dockerPruned">
        <source>chip.dockerPruned</source>
        <translation>Dockerのデータは完全に削除されます</translation>
    </message>
    <message id="chip.scansDesktopEtc">
        <source>chip.scansDesktopEtc</source>
        <translation>デスクトップ、ダウンロード、書類、ピクチャをスキャン</translation>
    </message>
    <message id="chip.safariNotSupported">
        <source>chip.safariNotSupported</source>
        <translation>Safariのキャッシュには対応していません</translation>
    </message>
    <message id="permission.fullDiskAccess.label">
        <source>permission.fullDiskAccess.label</source>
        <translation>フルディスクアクセス</translation>
    </message>
    <message id="permission.photosAccess.label">
        <source>permission.photosAccess.label</source>
        <translation>写真へのアクセス</translation>
    </message>
    <message id="permission.privilegedHelper.label">
        <source>permission.privilegedHelper.label</source>
        <translation>特権ヘルパー</translation>
    </message>
    <message id="memory.pressure.normal">
        <source>memory.pressure.normal</source>
        <translation>正常</translation>
    </message>
    <message id="memory.pressure.elevated">
        <source>memory.pressure.elevated</source>
        <translation>やや高い</translation>
    </message>
    <message id="memory.pressure.high">
        <source>memory.pressure.high</source>
        <translation>高い</translation>
    </message>
    <message id="settings.language.system">
        <source>settings.language.system</source>
        <translation>システムの言語</translation>
    </message>
    <message id="error.file.read.noPermission">
        <source>error.file.read.noPermission</source>
        <translation>ファイル「%1」を開けませんでした。表示するためのアクセス権がありません。</translation>
    </message>
    <message id="error.file.read.noSuchFile">
        <source>error.file.read.noSuchFile</source>
        <translation>ファイル「%1」を開けませんでした。そのようなファイルはありません。</translation>
    </message>
    <message id="error.file.write.noPermission">
        <source>error.file.write.noPermission</source>
        <translation>「%1」を変更するためのアクセス権がありません。</translation>
    </message>
    <message id="error.file.write.readOnlyVolume">
        <source>error.file.write.readOnlyVolume</source>
        <translation>ボリュームが読み出し専用のため、「%1」を変更できませんでした。</translation>
    </message>
    <message id="error.file.write.exists">
        <source>error.file.write.exists</source>
        <translation>同じ名前の項目がすでにあるため、「%1」を保存できませんでした。</translation>
    </message>
    <message id="error.file.write.outOfSpace">
        <source>error.file.write.outOfSpace</source>
        <translation>空き容量が足りないため、「%1」を保存できませんでした。</translation>
    </message>
    <message id="error.file.write.other">
        <source>error.file.write.other</source>
        <translation>「%1」を変更できませんでした：%2</translation>
    </message>
    <message id="error.file.read.other">
        <source>error.file.read.other</source>
        <translation>ファイル「%1」を開けませんでした：%2</translation>
    </message>
    <message id="error.file.reason.noPermission">
        <source>error.file.reason.noPermission</source>
        <translation>アクセス権がありません。</translation>
    </message>
    <message id="error.file.reason.noSuchFile">
        <source>error.file.reason.noSuchFile</source>
        <translation>そのようなファイルはありません。</translation>
    </message>
    <message id="error.file.reason.readOnlyVolume">
        <source>error.file.reason.readOnlyVolume</source>
        <translation>ボリュームが読み出し専用です。</translation>
    </message>
    <message id="error.file.reason.exists">
        <source>error.file.reason.exists</source>
        <translation>同じ名前の項目がすでにあります。</translation>
    </message>
    <message id="error.file.reason.outOfSpace">
        <source>error.file.reason.outOfSpace</source>
        <translation>ディスクの空き容量が足りません。</translation>
    </message>
    <message id="error.cleanup.photosUnavailable">
        <source>error.cleanup.photosUnavailable</source>
        <translation>写真ライブラリを利用できません。</translation>
    </message>
    <message id="error.cleanup.photosNotAuthorized">
        <source>error.cleanup.photosNotAuthorized</source>
        <translation>Tovlin には写真ライブラリから写真を削除する許可がありません。</translation>
    </message>
    <message id="error.cleanup.photoNotDeleted">
        <source>error.cleanup.photoNotDeleted</source>
        <translation>写真ライブラリにもう存在しないか、ライブラリが削除しませんでした。</translation>
    </message>
    <message id="error.trash.link">
        <source>error.trash.link</source>
        <translation>ゴミ箱のフォルダ「%1」はシンボリックリンクです。そこからは何も読み込まず、そこへは何も移動していません。</translation>
    </message>
    <message id="places.ignored.notAbsolute">
        <source>places.ignored.notAbsolute</source>
        <translation>%1 を無視しました。「%2」は完全なパスではありません。代わりに「%3」を使います。</translation>
    </message>
    <message id="places.ignored.notFolder">
        <source>places.ignored.notFolder</source>
        <translation>%1 を無視しました。「%2」はフォルダではありません。代わりに「%3」を使います。</translation>
    </message>
    <message id="places.ignored.throughLink">
        <source>places.ignored.throughLink</source>
        <translation>%1 を無視しました。「%2」へはシンボリックリンクを経由しています。代わりに「%3」を使います。</translation>
    </message>
    <message id="places.ignored.notOwned">
        <source>places.ignored.notOwned</source>
        <translation>%1 を無視しました。「%2」は別のユーザのものです。代わりに「%3」を使います。</translation>
    </message>
    <message id="places.ignored.fileSystemRoot">
        <source>places.ignored.fileSystemRoot</source>
        <translation>%1 を無視しました。「%2」はディスクの最上位フォルダです。代わりに「%3」を使います。</translation>
    </message>
    <message id="places.ignored.systemFolder">
        <source>places.ignored.systemFolder</source>
        <translation>%1 を無視しました。「%2」はシステムフォルダです。代わりに「%3」を使います。</translation>
    </message>
    <message id="places.ignored.homeOrAbove">
        <source>places.ignored.homeOrAbove</source>
        <translation>%1 を無視しました。「%2」はホームフォルダそのもの、またはそれを含むフォルダです。代わりに「%3」を使います。</translation>
    </message>
    <message id="places.ignored.otherUsersHome">
        <source>places.ignored.otherUsersHome</source>
        <translation>%1 を無視しました。「%2」は別のユーザのホームフォルダ内にあります。代わりに「%3」を使います。</translation>
    </message>
    <message id="places.ignored.userFolder">
        <source>places.ignored.userFolder</source>
        <translation>%1 を無視しました。「%2」はキャッシュではなく、あなたの個人用フォルダです。代わりに「%3」を使います。</translation>
    </message>
    <message id="places.home.notOwned">
        <source>places.home.notOwned</source>
        <translation>ホームフォルダ「%1」は別のユーザのものです。Tovlin はそこでクリーンアップ、復元、設定の変更を行いません。</translation>
    </message>
    <message id="places.home.notFolder">
        <source>places.home.notFolder</source>
        <translation>ホームフォルダ「%1」はフォルダではありません。Tovlin はそこでクリーンアップ、復元、設定の変更を行いません。</translation>
    </message>
    <message id="error.cleanup.outsideUserPlaces">
        <source>error.cleanup.outsideUserPlaces</source>
        <translation>あなた自身のフォルダの外（システムフォルダ、別のユーザのホーム、またはリンクの先）にあるため、手を付けませんでした。</translation>
    </message>
    <message id="error.cleanup.homeOfAnotherUser">
        <source>error.cleanup.homeOfAnotherUser</source>
        <translation>ホームフォルダが別のユーザのものであるため、そこでは何も削除しませんでした。</translation>
    </message>
</context>
</TS>
