<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="common.bytes.zero">
        <source>common.bytes.zero</source>
        <translation>0 KB</translation>
    </message>
    <message id="common.bytes.one">
        <source>common.bytes.one</source>
        <translation>1바이트</translation>
    </message>
    <message id="common.bytes.count">
        <source>common.bytes.count</source>
        <translation>%1바이트</translation>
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
        <translation>시스템 정크</translation>
    </message>
    <message id="module.junk.description">
        <source>module.junk.description</source>
        <translation>앱이 알아서 다시 만드는 캐시와 로그</translation>
    </message>
    <message id="module.duplicates.name">
        <source>module.duplicates.name</source>
        <translation>중복 파일</translation>
    </message>
    <message id="module.duplicates.description">
        <source>module.duplicates.description</source>
        <translation>문서 및 미디어 폴더에 있는 똑같은 대용량 파일</translation>
    </message>
    <message id="module.appUninstaller.name">
        <source>module.appUninstaller.name</source>
        <translation>앱 제거</translation>
    </message>
    <message id="module.appUninstaller.description">
        <source>module.appUninstaller.description</source>
        <translation>남은 파일까지 함께 앱 제거</translation>
    </message>
    <message id="module.photoLibrary.name">
        <source>module.photoLibrary.name</source>
        <translation>사진 보관함</translation>
    </message>
    <message id="module.photoLibrary.description">
        <source>module.photoLibrary.description</source>
        <translation>사진 보관함의 대용량 비디오와 스크린샷</translation>
    </message>
    <message id="module.mail.name">
        <source>module.mail.name</source>
        <translation>메일 첨부 파일</translation>
    </message>
    <message id="module.mail.description">
        <source>module.mail.description</source>
        <translation>Mail이 다운로드한 첨부 파일</translation>
    </message>
    <message id="module.dmg.name">
        <source>module.dmg.name</source>
        <translation>디스크 이미지</translation>
    </message>
    <message id="module.dmg.description">
        <source>module.dmg.description</source>
        <translation>더 이상 필요 없는 설치용 디스크 이미지</translation>
    </message>
    <message id="module.trash.name">
        <source>module.trash.name</source>
        <translation>휴지통</translation>
    </message>
    <message id="module.trash.description">
        <source>module.trash.description</source>
        <translation>휴지통을 항목별로 비우기</translation>
    </message>
    <message id="module.devCache.name">
        <source>module.devCache.name</source>
        <translation>개발자 캐시</translation>
    </message>
    <message id="module.devCache.description">
        <source>module.devCache.description</source>
        <translation>개발 도구의 빌드 캐시, 패키지 저장소, 로그</translation>
    </message>
    <message id="module.screenshots.name">
        <source>module.screenshots.name</source>
        <translation>스크린샷</translation>
    </message>
    <message id="module.screenshots.description">
        <source>module.screenshots.description</source>
        <translation>데스크탑과 사진 폴더의 스크린샷</translation>
    </message>
    <message id="module.browserCache.name">
        <source>module.browserCache.name</source>
        <translation>브라우저 캐시</translation>
    </message>
    <message id="module.browserCache.description">
        <source>module.browserCache.description</source>
        <translation>브라우저가 저장해 둔 웹 콘텐츠</translation>
    </message>
    <message id="chip.permanentlyDeleted">
        <source>chip.permanentlyDeleted</source>
        <translation>영구적으로 삭제됨</translation>
    </message>
    <message id="chip.autoRegenerated">
        <source>chip.autoRegenerated</source>
        <translation>앱이 자동으로 다시 만듦</translation>
    </message>
    <message id="chip.compareContent">
        <source>chip.compareContent</source>
        <translation>내용으로 비교</translation>
    </message>
    <message id="chip.scansDocumentsEtc">
        <source>chip.scansDocumentsEtc</source>
        <translation>문서, 다운로드, 데스크탑, 동영상, 음악, 사진 폴더 검사</translation>
    </message>
    <message id="chip.onlyLargeFiles">
        <source>chip.onlyLargeFiles</source>
        <translation>1MB 이상인 파일만</translation>
    </message>
    <message id="chip.noUndeletePhotos">
        <source>chip.noUndeletePhotos</source>
        <translation>Tovlin에서 되돌릴 수 없음</translation>
    </message>
    <message id="chip.restorableFromTrash">
        <source>chip.restorableFromTrash</source>
        <translation>휴지통에서 복원 가능</translation>
    </message>
    <message id="chip.scansMailAttachments">
        <source>chip.scansMailAttachments</source>
        <translation>Mail 첨부 파일 검사</translation>
    </message>
    <message id="chip.scansHomeRecursive">
        <source>chip.scansHomeRecursive</source>
        <translation>다운로드 폴더 검사</translation>
    </message>
    <message id="chip.alreadyInTrashNote">
        <source>chip.alreadyInTrashNote</source>
        <translation>이미 휴지통에 있는 항목</translation>
    </message>
    <message id="chip.fileCachesRestorable">
        <source>chip.fileCachesRestorable</source>
        <translation>파일 캐시는 휴지통에서 복원 가능</translation>
    </message>
    <message id="chip.dockerPruned">
        <source>chip.dockerPruned</source>
        <translation>Docker 데이터는 영구적으로 정리됨</translation>
    </message>
    <message id="chip.scansDesktopEtc">
        <source>chip.scansDesktopEtc</source>
        <translation>데스크탑, 다운로드, 문서, 사진 폴더 검사</translation>
    </message>
    <message id="chip.safariNotSupported">
        <source>chip.safariNotSupported</source>
        <translation>Safari 캐시는 지원하지 않음</translation>
    </message>
    <message id="permission.fullDiskAccess.label">
        <source>permission.fullDiskAccess.label</source>
        <translation>전체 디스크 접근 권한</translation>
    </message>
    <message id="permission.photosAccess.label">
        <source>permission.photosAccess.label</source>
        <translation>사진 접근 권한</translation>
    </message>
    <message id="permission.privilegedHelper.label">
        <source>permission.privilegedHelper.label</source>
        <translation>권한 있는 도우미</translation>
    </message>
    <message id="memory.pressure.normal">
        <source>memory.pressure.normal</source>
        <translation>정상</translation>
    </message>
    <message id="memory.pressure.elevated">
        <source>memory.pressure.elevated</source>
        <translation>높음</translation>
    </message>
    <message id="memory.pressure.high">
        <source>memory.pressure.high</source>
        <translation>매우 높음</translation>
    </message>
    <message id="settings.language.system">
        <source>settings.language.system</source>
        <translation>시스템 언어</translation>
    </message>
    <message id="error.file.read.noPermission">
        <source>error.file.read.noPermission</source>
        <translation>‘%1’ 파일을 볼 수 있는 권한이 없으므로 열 수 없습니다.</translation>
    </message>
    <message id="error.file.read.noSuchFile">
        <source>error.file.read.noSuchFile</source>
        <translation>‘%1’ 파일이 존재하지 않으므로 열 수 없습니다.</translation>
    </message>
    <message id="error.file.write.noPermission">
        <source>error.file.write.noPermission</source>
        <translation>‘%1’ 항목을 변경할 권한이 없습니다.</translation>
    </message>
    <message id="error.file.write.readOnlyVolume">
        <source>error.file.write.readOnlyVolume</source>
        <translation>볼륨이 읽기 전용이므로 ‘%1’ 항목을 변경할 수 없습니다.</translation>
    </message>
    <message id="error.file.write.exists">
        <source>error.file.write.exists</source>
        <translation>같은 이름의 항목이 이미 있으므로 ‘%1’ 항목을 저장할 수 없습니다.</translation>
    </message>
    <message id="error.file.write.outOfSpace">
        <source>error.file.write.outOfSpace</source>
        <translation>공간이 충분하지 않으므로 ‘%1’ 항목을 저장할 수 없습니다.</translation>
    </message>
    <message id="error.file.write.other">
        <source>error.file.write.other</source>
        <translation>‘%1’ 항목을 변경할 수 없습니다: %2</translation>
    </message>
    <message id="error.file.read.other">
        <source>error.file.read.other</source>
        <translation>‘%1’ 파일을 열 수 없습니다: %2</translation>
    </message>
    <message id="error.file.reason.noPermission">
        <source>error.file.reason.noPermission</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message id="error.file.reason.noSuchFile">
        <source>error.file.reason.noSuchFile</source>
        <translation>파일이 존재하지 않습니다.</translation>
    </message>
    <message id="error.file.reason.readOnlyVolume">
        <source>error.file.reason.readOnlyVolume</source>
        <translation>볼륨이 읽기 전용입니다.</translation>
    </message>
    <message id="error.file.reason.exists">
        <source>error.file.reason.exists</source>
        <translation>같은 이름의 항목이 이미 있습니다.</translation>
    </message>
    <message id="error.file.reason.outOfSpace">
        <source>error.file.reason.outOfSpace</source>
        <translation>디스크 공간이 충분하지 않습니다.</translation>
    </message>
    <message id="error.cleanup.photosUnavailable">
        <source>error.cleanup.photosUnavailable</source>
        <translation>사진 보관함을 사용할 수 없습니다.</translation>
    </message>
    <message id="error.cleanup.photosNotAuthorized">
        <source>error.cleanup.photosNotAuthorized</source>
        <translation>Tovlin에 사진 보관함에서 사진을 삭제할 권한이 없습니다.</translation>
    </message>
    <message id="error.cleanup.photoNotDeleted">
        <source>error.cleanup.photoNotDeleted</source>
        <translation>사진 보관함에 더 이상 없거나 보관함이 삭제하지 않았습니다.</translation>
    </message>
    <message id="error.trash.link">
        <source>error.trash.link</source>
        <translation>휴지통 폴더 ‘%1’은(는) 심볼릭 링크입니다. 그 안의 항목을 읽지 않았고, 그 안으로 아무것도 옮기지 않았습니다.</translation>
    </message>
    <message id="places.ignored.notAbsolute">
        <source>places.ignored.notAbsolute</source>
        <translation>%1 설정을 무시했습니다. ‘%2’은(는) 전체 경로가 아닙니다. 대신 ‘%3’을(를) 사용합니다.</translation>
    </message>
    <message id="places.ignored.notFolder">
        <source>places.ignored.notFolder</source>
        <translation>%1 설정을 무시했습니다. ‘%2’은(는) 폴더가 아닙니다. 대신 ‘%3’을(를) 사용합니다.</translation>
    </message>
    <message id="places.ignored.throughLink">
        <source>places.ignored.throughLink</source>
        <translation>%1 설정을 무시했습니다. ‘%2’은(는) 심볼릭 링크를 거쳐야 닿는 위치입니다. 대신 ‘%3’을(를) 사용합니다.</translation>
    </message>
    <message id="places.ignored.notOwned">
        <source>places.ignored.notOwned</source>
        <translation>%1 설정을 무시했습니다. ‘%2’은(는) 다른 사용자의 소유입니다. 대신 ‘%3’을(를) 사용합니다.</translation>
    </message>
    <message id="places.ignored.fileSystemRoot">
        <source>places.ignored.fileSystemRoot</source>
        <translation>%1 설정을 무시했습니다. ‘%2’은(는) 디스크의 최상위 폴더입니다. 대신 ‘%3’을(를) 사용합니다.</translation>
    </message>
    <message id="places.ignored.systemFolder">
        <source>places.ignored.systemFolder</source>
        <translation>%1 설정을 무시했습니다. ‘%2’은(는) 시스템 폴더입니다. 대신 ‘%3’을(를) 사용합니다.</translation>
    </message>
    <message id="places.ignored.homeOrAbove">
        <source>places.ignored.homeOrAbove</source>
        <translation>%1 설정을 무시했습니다. ‘%2’은(는) 홈 폴더이거나 홈 폴더를 포함하는 폴더입니다. 대신 ‘%3’을(를) 사용합니다.</translation>
    </message>
    <message id="places.ignored.otherUsersHome">
        <source>places.ignored.otherUsersHome</source>
        <translation>%1 설정을 무시했습니다. ‘%2’은(는) 다른 사용자의 홈 폴더 안에 있습니다. 대신 ‘%3’을(를) 사용합니다.</translation>
    </message>
    <message id="places.ignored.userFolder">
        <source>places.ignored.userFolder</source>
        <translation>%1 설정을 무시했습니다. ‘%2’은(는) 캐시가 아닌 개인 폴더입니다. 대신 ‘%3’을(를) 사용합니다.</translation>
    </message>
    <message id="places.home.notOwned">
        <source>places.home.notOwned</source>
        <translation>홈 폴더 ‘%1’은(는) 다른 사용자의 소유입니다. Tovlin은 그곳에서 정리, 복원, 설정 변경을 하지 않습니다.</translation>
    </message>
    <message id="places.home.notFolder">
        <source>places.home.notFolder</source>
        <translation>홈 폴더 ‘%1’은(는) 폴더가 아닙니다. Tovlin은 그곳에서 정리, 복원, 설정 변경을 하지 않습니다.</translation>
    </message>
    <message id="error.cleanup.outsideUserPlaces">
        <source>error.cleanup.outsideUserPlaces</source>
        <translation>사용자 자신의 폴더 밖(시스템 폴더, 다른 사용자의 홈 폴더 또는 링크 너머)에 있어 그대로 두었습니다.</translation>
    </message>
    <message id="error.cleanup.homeOfAnotherUser">
        <source>error.cleanup.homeOfAnotherUser</source>
        <translation>홈 폴더가 다른 사용자의 소유이므로 그곳에서는 아무것도 제거하지 않았습니다.</translation>
    </message>
</context>
</TS>
