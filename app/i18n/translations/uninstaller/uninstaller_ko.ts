<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="uninstaller.scanning">
        <source>uninstaller.scanning</source>
        <translation>앱을 찾는 중…</translation>
    </message>
    <message id="uninstaller.searching">
        <source>uninstaller.searching</source>
        <translation>%1의 관련 파일을 찾는 중…</translation>
    </message>
    <message id="uninstaller.list.count">
        <source>uninstaller.list.count</source>
        <translation>앱(%L1개)</translation>
    </message>
    <message id="uninstaller.button.refresh">
        <source>uninstaller.button.refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message id="uninstaller.list.searchPlaceholder">
        <source>uninstaller.list.searchPlaceholder</source>
        <translation>앱 검색</translation>
    </message>
    <message id="uninstaller.list.clearSearch">
        <source>uninstaller.list.clearSearch</source>
        <translation>검색어 지우기</translation>
    </message>
    <message id="uninstaller.list.infoBar">
        <source>uninstaller.list.infoBar</source>
        <translation>앱을 선택하면 남아 있는 파일을 확인할 수 있습니다. 확인하기 전까지는 아무것도 삭제되지 않습니다.</translation>
    </message>
    <message id="uninstaller.list.noMatch">
        <source>uninstaller.list.noMatch</source>
        <translation>‘%1’과(와) 일치하는 앱이 없습니다.</translation>
    </message>
    <message id="uninstaller.list.empty">
        <source>uninstaller.list.empty</source>
        <translation>응용 프로그램 폴더에서 앱을 찾지 못했습니다.</translation>
    </message>
    <message id="uninstaller.review.backLabel">
        <source>uninstaller.review.backLabel</source>
        <translation>앱</translation>
    </message>
    <message id="uninstaller.review.section.application">
        <source>uninstaller.review.section.application</source>
        <translation>앱</translation>
    </message>
    <message id="uninstaller.review.section.relatedFiles">
        <source>uninstaller.review.section.relatedFiles</source>
        <translation>관련 파일</translation>
    </message>
    <message id="uninstaller.button.selectAll">
        <source>uninstaller.button.selectAll</source>
        <translation>모두 선택</translation>
    </message>
    <message id="uninstaller.button.none">
        <source>uninstaller.button.none</source>
        <translation>선택 해제</translation>
    </message>
    <message id="uninstaller.review.noRelatedFiles">
        <source>uninstaller.review.noRelatedFiles</source>
        <translation>관련 파일을 찾지 못했습니다. 앱만 제거됩니다.</translation>
    </message>
    <message id="uninstaller.review.footer.totalLabel">
        <source>uninstaller.review.footer.totalLabel</source>
        <translation>합계:</translation>
    </message>
    <message id="uninstaller.review.button.uninstall">
        <source>uninstaller.review.button.uninstall</source>
        <translation>제거…</translation>
    </message>
    <message id="uninstaller.confirm.title">
        <source>uninstaller.confirm.title</source>
        <translation>이 앱을 제거하겠습니까?</translation>
    </message>
    <message id="uninstaller.confirm.message">
        <source>uninstaller.confirm.message</source>
        <translation>앱과 선택한 관련 파일이 영구적으로 삭제됩니다. 휴지통으로 이동되지 않으며 되돌릴 수 없습니다.</translation>
    </message>
    <message id="uninstaller.button.uninstall">
        <source>uninstaller.button.uninstall</source>
        <translation>제거</translation>
    </message>
    <message id="uninstaller.progress.percent">
        <source>uninstaller.progress.percent</source>
        <translation>%L1%</translation>
    </message>
    <message id="uninstaller.progress.uninstalling">
        <source>uninstaller.progress.uninstalling</source>
        <translation>제거하는 중…</translation>
    </message>
    <message id="uninstaller.progress.items">
        <source>uninstaller.progress.items</source>
        <translation>%L2개 중 %L1개</translation>
    </message>
    <message id="uninstaller.complete.title">
        <source>uninstaller.complete.title</source>
        <translation>제거 완료</translation>
    </message>
    <message id="uninstaller.complete.freed">
        <source>uninstaller.complete.freed</source>
        <translation>%1 확보됨</translation>
    </message>
    <message id="uninstaller.error.failedToRemove">
        <source>uninstaller.error.failedToRemove</source>
        <translation>제거하지 못한 항목: %1</translation>
    </message>
    <message id="uninstaller.error.title">
        <source>uninstaller.error.title</source>
        <translation>일부 항목을 제거하지 못함</translation>
    </message>
    <message id="uninstaller.reason.bundleIdentifier">
        <source>uninstaller.reason.bundleIdentifier</source>
        <translation>%1에 있는 번들 ID와 일치</translation>
    </message>
    <message id="uninstaller.reason.applicationName">
        <source>uninstaller.reason.applicationName</source>
        <translation>%1에 있는 앱 이름과 일치</translation>
    </message>
    <message id="uninstaller.reason.baseIdentifier">
        <source>uninstaller.reason.baseIdentifier</source>
        <translation>%2에 있는 기본 ID %1과(와) 일치</translation>
    </message>
    <message id="uninstaller.reason.nameWithoutDigits">
        <source>uninstaller.reason.nameWithoutDigits</source>
        <translation>%1에 있는, 숫자를 뺀 앱 이름과 일치</translation>
    </message>
    <message id="uninstaller.reason.vendorFolder">
        <source>uninstaller.reason.vendorFolder</source>
        <translation>%1에 있는 개발자 이름과 일치</translation>
    </message>
    <message id="uninstaller.reason.groupContainer">
        <source>uninstaller.reason.groupContainer</source>
        <translation>%1이(가) 공유하는 그룹 컨테이너</translation>
    </message>
    <message id="uninstaller.reason.containerMetadata">
        <source>uninstaller.reason.containerMetadata</source>
        <translation>%1에 등록된 샌드박스 컨테이너</translation>
    </message>
</context>
</TS>
