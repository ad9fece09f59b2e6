<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="settings.title">
        <source>settings.title</source>
        <translation>설정</translation>
    </message>
    <message id="settings.section.language">
        <source>settings.section.language</source>
        <translation>언어</translation>
    </message>
    <message id="settings.language.label">
        <source>settings.language.label</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message id="settings.language.restartRequired">
        <source>settings.language.restartRequired</source>
        <translation>새 언어는 Tovlin을 다시 시작하면 적용됩니다.</translation>
    </message>
    <message id="settings.language.restart">
        <source>settings.language.restart</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message id="settings.section.permissions">
        <source>settings.section.permissions</source>
        <translation>권한</translation>
    </message>
    <message id="settings.fda.label">
        <source>settings.fda.label</source>
        <translation>전체 디스크 접근 권한</translation>
    </message>
    <message id="settings.fda.granted">
        <source>settings.fda.granted</source>
        <translation>Tovlin이 메일 등 보호된 폴더를 읽을 수 있습니다.</translation>
    </message>
    <message id="settings.fda.required">
        <source>settings.fda.required</source>
        <translation>메일 첨부 파일 등 보호된 폴더를 검사하려면 필요합니다.</translation>
    </message>
    <message id="settings.photos.label">
        <source>settings.photos.label</source>
        <translation>사진</translation>
    </message>
    <message id="settings.photos.status.required">
        <source>settings.photos.status.required</source>
        <translation>아직 접근 권한이 없습니다.</translation>
    </message>
    <message id="settings.photos.status.restricted">
        <source>settings.photos.status.restricted</source>
        <translation>이 컴퓨터에서는 접근이 제한되어 있습니다.</translation>
    </message>
    <message id="settings.photos.status.denied">
        <source>settings.photos.status.denied</source>
        <translation>접근이 거부되었습니다.</translation>
    </message>
    <message id="settings.photos.status.granted">
        <source>settings.photos.status.granted</source>
        <translation>Tovlin이 사진 보관함을 읽을 수 있습니다.</translation>
    </message>
    <message id="settings.photos.status.limited">
        <source>settings.photos.status.limited</source>
        <translation>Tovlin은 선택한 사진에만 접근할 수 있습니다.</translation>
    </message>
    <message id="settings.photos.status.unknown">
        <source>settings.photos.status.unknown</source>
        <translation>접근 상태를 알 수 없습니다.</translation>
    </message>
    <message id="settings.photos.allowAccess">
        <source>settings.photos.allowAccess</source>
        <translation>접근 허용…</translation>
    </message>
    <message id="settings.helper.label">
        <source>settings.helper.label</source>
        <translation>권한 있는 도우미</translation>
    </message>
    <message id="settings.helper.installed">
        <source>settings.helper.installed</source>
        <translation>설치됨. Tovlin이 시스템 폴더의 항목을 제거할 수 있습니다.</translation>
    </message>
    <message id="settings.helper.required">
        <source>settings.helper.required</source>
        <translation>시스템 폴더의 항목을 제거하려면 필요합니다.</translation>
    </message>
    <message id="settings.helper.button.install">
        <source>settings.helper.button.install</source>
        <translation>도우미 설치</translation>
    </message>
    <message id="settings.helper.installing">
        <source>settings.helper.installing</source>
        <translation>도우미를 설치하는 중…</translation>
    </message>
    <message id="settings.helper.moveToApps">
        <source>settings.helper.moveToApps</source>
        <translation>도우미를 설치하려면 빌드 폴더가 아닌 설치된 위치에서 Tovlin을 실행하십시오.</translation>
    </message>
    <message id="settings.helper.error.notFound">
        <source>settings.helper.error.notFound</source>
        <translation>이 Tovlin에는 도우미가 없습니다. Tovlin을 다시 설치한 후 다시 시도하십시오.</translation>
    </message>
    <message id="settings.helper.error.notAllowed">
        <source>settings.helper.error.notAllowed</source>
        <translation>시스템이 도우미 설치를 허용하지 않았습니다. 다시 시도하고 요청이 표시되면 관리자 암호를 입력하십시오.</translation>
    </message>
    <message id="settings.section.excludedFolders">
        <source>settings.section.excludedFolders</source>
        <translation>제외된 폴더</translation>
    </message>
    <message id="settings.folders.empty">
        <source>settings.folders.empty</source>
        <translation>제외된 폴더가 없습니다. 여기에 추가한 폴더는 검사에서 건너뜁니다.</translation>
    </message>
    <message id="settings.folders.saveFailed">
        <source>settings.folders.saveFailed</source>
        <translation>설정을 저장할 수 없습니다. 이 변경 사항은 Tovlin을 종료할 때까지만 유지됩니다.</translation>
    </message>
    <message id="settings.folders.button.add">
        <source>settings.folders.button.add</source>
        <translation>폴더 추가…</translation>
    </message>
    <message id="settings.folders.button.remove">
        <source>settings.folders.button.remove</source>
        <translation>제거</translation>
    </message>
    <message id="settings.folders.chooserTitle">
        <source>settings.folders.chooserTitle</source>
        <translation>제외할 폴더 선택</translation>
    </message>
</context>
</TS>
