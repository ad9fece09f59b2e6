<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="sidebar.header.title">
        <source>sidebar.header.title</source>
        <translation>Tovlin</translation>
    </message>
    <message id="sidebar.smartScan.label">
        <source>sidebar.smartScan.label</source>
        <translation>스마트 검사</translation>
    </message>
    <message id="sidebar.modules.sectionLabel">
        <source>sidebar.modules.sectionLabel</source>
        <translation>정리</translation>
    </message>
    <message id="sidebar.security.sectionLabel">
        <source>sidebar.security.sectionLabel</source>
        <translation>보호</translation>
    </message>
    <message id="sidebar.security.malwareScan">
        <source>sidebar.security.malwareScan</source>
        <translation>보안 검사</translation>
    </message>
    <message id="modulescan.scan.button">
        <source>modulescan.scan.button</source>
        <translation>%1 검사</translation>
    </message>
    <message id="modulescan.idle.details">
        <source>modulescan.idle.details</source>
        <translation>세부 정보</translation>
    </message>
    <message id="modulescan.idle.permissions">
        <source>modulescan.idle.permissions</source>
        <translation>권한</translation>
    </message>
    <message id="common.button.openSettings">
        <source>common.button.openSettings</source>
        <translation>허용 방법…</translation>
    </message>
    <message id="modulescan.perm.allowAccess">
        <source>modulescan.perm.allowAccess</source>
        <translation>접근 허용…</translation>
    </message>
    <message id="modulescan.perm.installHelper">
        <source>modulescan.perm.installHelper</source>
        <translation>도우미 설치</translation>
    </message>
    <message id="modulescan.perm.installing">
        <source>modulescan.perm.installing</source>
        <translation>도우미를 설치하는 중…</translation>
    </message>
    <message id="modulescan.perm.granted">
        <source>modulescan.perm.granted</source>
        <translation>허용됨</translation>
    </message>
    <message id="modulescan.perm.missing">
        <source>modulescan.perm.missing</source>
        <translation>허용되지 않음</translation>
    </message>
    <message id="modulescan.error.helper.notFound">
        <source>modulescan.error.helper.notFound</source>
        <translation>이 Tovlin에는 도우미가 포함되어 있지 않습니다. Tovlin을 다시 설치한 후 다시 시도하세요.</translation>
    </message>
    <message id="modulescan.error.helper.notAllowed">
        <source>modulescan.error.helper.notAllowed</source>
        <translation>도우미 설치가 허용되지 않았습니다. 다시 시도하고 요청이 표시되면 관리자 암호를 입력하세요.</translation>
    </message>
    <message id="modulescan.error.scanFailed">
        <source>modulescan.error.scanFailed</source>
        <translation>검사를 완료할 수 없습니다</translation>
    </message>
    <message id="modulescan.error.helperHint">
        <source>modulescan.error.helperHint</source>
        <translation>일부 폴더는 전체 디스크 접근 권한이 있어야 읽을 수 있습니다. 권한을 허용한 후 다시 시도하세요.</translation>
    </message>
    <message id="modulescan.button.tryAgain">
        <source>modulescan.button.tryAgain</source>
        <translation>다시 시도</translation>
    </message>
    <message id="modulescan.empty.title">
        <source>modulescan.empty.title</source>
        <translation>정리할 항목이 없습니다</translation>
    </message>
    <message id="modulescan.empty.subtitle">
        <source>modulescan.empty.subtitle</source>
        <translation>이미 깔끔하게 정리되어 있습니다.</translation>
    </message>
    <message id="modulescan.button.scanAgain">
        <source>modulescan.button.scanAgain</source>
        <translation>다시 검사</translation>
    </message>
    <message id="scanning.title.cleaning">
        <source>scanning.title.cleaning</source>
        <translation>정리하는 중…</translation>
    </message>
    <message id="scanning.title.scanning">
        <source>scanning.title.scanning</source>
        <translation>검사하는 중…</translation>
    </message>
    <message id="scanning.subtitle.removing">
        <source>scanning.subtitle.removing</source>
        <translation>선택한 항목을 제거하는 중</translation>
    </message>
    <message id="scanning.subtitle.module">
        <source>scanning.subtitle.module</source>
        <translation>%1 확인 중</translation>
    </message>
    <message id="scanning.subtitle.preparing">
        <source>scanning.subtitle.preparing</source>
        <translation>준비하는 중…</translation>
    </message>
    <message id="scanning.badge">
        <source>scanning.badge</source>
        <translation>%L1개 발견</translation>
    </message>
    <message id="common.button.cancel">
        <source>common.button.cancel</source>
        <translation>취소</translation>
    </message>
    <message id="common.button.done">
        <source>common.button.done</source>
        <translation>완료</translation>
    </message>
    <message id="common.button.close">
        <source>common.button.close</source>
        <translation>닫기</translation>
    </message>
    <message id="common.button.ok">
        <source>common.button.ok</source>
        <translation>확인</translation>
    </message>
    <message id="completion.title">
        <source>completion.title</source>
        <translation>정리 완료</translation>
    </message>
    <message id="completion.freed">
        <source>completion.freed</source>
        <translation>%1 확보됨</translation>
    </message>
    <message id="completion.deleted.sectionTitle">
        <source>completion.deleted.sectionTitle</source>
        <translation>휴지통으로 이동한 항목</translation>
    </message>
    <message id="completion.button.restoreAll">
        <source>completion.button.restoreAll</source>
        <translation>모두 복원</translation>
    </message>
    <message id="completion.button.restore">
        <source>completion.button.restore</source>
        <translation>복원</translation>
    </message>
    <message id="completion.footer.canRestore">
        <source>completion.footer.canRestore</source>
        <translation>휴지통을 비우기 전까지는 이 항목들을 되돌릴 수 있습니다.</translation>
    </message>
    <message id="results.toolbar.title">
        <source>results.toolbar.title</source>
        <translation>검사 결과</translation>
    </message>
    <message id="results.column.name">
        <source>results.column.name</source>
        <translation>이름</translation>
    </message>
    <message id="results.column.size">
        <source>results.column.size</source>
        <translation>크기</translation>
    </message>
    <message id="results.category.log">
        <source>results.category.log</source>
        <translation>로그</translation>
    </message>
    <message id="results.category.cache">
        <source>results.category.cache</source>
        <translation>캐시</translation>
    </message>
    <message id="results.footer.selected">
        <source>results.footer.selected</source>
        <translation>%L1개 선택됨</translation>
    </message>
    <message id="results.footer.selectedSize">
        <source>results.footer.selectedSize</source>
        <translation>총 %1</translation>
    </message>
    <message id="results.button.cleanup">
        <source>results.button.cleanup</source>
        <translation>정리하기</translation>
    </message>
    <message id="results.confirm.title">
        <source>results.confirm.title</source>
        <translation>선택한 항목을 정리하시겠습니까?</translation>
    </message>
    <message id="results.confirm.message">
        <source>results.confirm.message</source>
        <translation>복원할 수 있는 항목은 휴지통으로 이동하고, 나머지는 영구적으로 삭제됩니다.</translation>
    </message>
    <message id="results.confirm.delete">
        <source>results.confirm.delete</source>
        <translation>삭제</translation>
    </message>
    <message id="results.selectAll">
        <source>results.selectAll</source>
        <translation>모두 선택</translation>
    </message>
    <message id="results.selectItem">
        <source>results.selectItem</source>
        <translation>%1 선택</translation>
    </message>
    <message id="results.photo.button.select">
        <source>results.photo.button.select</source>
        <translation>선택</translation>
    </message>
    <message id="results.photo.button.deselect">
        <source>results.photo.button.deselect</source>
        <translation>선택 해제</translation>
    </message>
    <message id="results.photo.button.close">
        <source>results.photo.button.close</source>
        <translation>닫기</translation>
    </message>
    <message id="results.video.loading">
        <source>results.video.loading</source>
        <translation>비디오를 불러오는 중…</translation>
    </message>
    <message id="results.video.retry">
        <source>results.video.retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="results.video.play">
        <source>results.video.play</source>
        <translation>재생</translation>
    </message>
    <message id="results.video.stop">
        <source>results.video.stop</source>
        <translation>정지</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>menu.checkForUpdates</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message id="menu.settings">
        <source>menu.settings</source>
        <translation>설정…</translation>
    </message>
    <message id="menu.about">
        <source>menu.about</source>
        <translation>Tovlin에 관하여</translation>
    </message>
    <message id="menu.quit">
        <source>menu.quit</source>
        <translation>Tovlin 종료</translation>
    </message>
    <message id="about.message">
        <source>about.message</source>
        <translation>공간을 확보하고, 남은 파일까지 앱을 제거하며, 시스템의 보안 위협을 검사합니다.</translation>
    </message>
    <message id="about.version">
        <source>about.version</source>
        <translation>버전 %1</translation>
    </message>
    <message id="updater.title">
        <source>updater.title</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message id="updater.checking">
        <source>updater.checking</source>
        <translation>업데이트를 확인하는 중…</translation>
    </message>
    <message id="updater.upToDate">
        <source>updater.upToDate</source>
        <translation>최신 상태입니다. Tovlin %1이(가) 최신 버전입니다.</translation>
    </message>
    <message id="updater.available">
        <source>updater.available</source>
        <translation>Tovlin %1을(를) 사용할 수 있습니다. 현재 버전은 %2입니다.</translation>
    </message>
    <message id="updater.download">
        <source>updater.download</source>
        <translation>다운로드</translation>
    </message>
    <message id="updater.failed">
        <source>updater.failed</source>
        <translation>업데이트를 확인할 수 없습니다: %1</translation>
    </message>
    <message id="permissiondialog.fullDiskAccess.message">
        <source>permissiondialog.fullDiskAccess.message</source>
        <translation>Tovlin은 사용자 계정이 읽을 수 있는 항목만 정리할 수 있습니다. 이 시스템에서 전체 디스크 접근 권한이란 Mail 폴더처럼 Tovlin이 검사하는 폴더를 사용자 계정으로 열 수 있다는 뜻입니다. 열 수 없는 폴더가 있다면 파일 관리자(속성 › 권한)나 터미널의 chmod u+rx로 읽기 권한을 준 다음 Tovlin으로 돌아오세요.</translation>
    </message>
    <message id="permissiondialog.photos.message">
        <source>permissiondialog.photos.message</source>
        <translation>Tovlin이 사진 보관함의 대용량 비디오와 스크린샷을 보여 주려면 허락이 필요합니다. 이전에 허용하지 않았으므로, 다시 허용하려면 터미널에서 “tovlin-cli photos-access grant”를 실행한 다음 Tovlin으로 돌아오세요.</translation>
    </message>
    <message id="permissiondialog.photos.request">
        <source>permissiondialog.photos.request</source>
        <translation>Tovlin이 사진 보관함에 접근하도록 허용하시겠습니까? 대용량 비디오와 스크린샷을 보여 주어 삭제할 항목을 고를 수 있게 합니다.</translation>
    </message>
    <message id="permissiondialog.photos.allow">
        <source>permissiondialog.photos.allow</source>
        <translation>허용</translation>
    </message>
    <message id="permissiondialog.photos.deny">
        <source>permissiondialog.photos.deny</source>
        <translation>허용 안 함</translation>
    </message>
    <message id="window.placeholder">
        <source>window.placeholder</source>
        <translation>이 화면은 준비 중입니다.</translation>
    </message>
    <message id="completion.failures.sectionTitle">
        <source>completion.failures.sectionTitle</source>
        <translation>일부 항목을 제거하지 못했습니다</translation>
    </message>
    <message id="completion.failure.notTrashed">
        <source>completion.failure.notTrashed</source>
        <translation>휴지통으로 이동하지 못한 항목(%L1개)</translation>
    </message>
    <message id="completion.failure.notRemoved">
        <source>completion.failure.notRemoved</source>
        <translation>제거하지 못한 항목(%L1개)</translation>
    </message>
    <message id="completion.failure.notDeletedPhotos">
        <source>completion.failure.notDeletedPhotos</source>
        <translation>사진 보관함에서 삭제하지 못한 항목(%L1개)</translation>
    </message>
    <message id="completion.failure.example">
        <source>completion.failure.example</source>
        <translation>예: %1</translation>
    </message>
</context>
</TS>
