<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="security.scan.idle.title">
        <source>security.scan.idle.title</source>
        <translation>보안 검사</translation>
    </message>
    <message id="security.scan.idle.subtitle">
        <source>security.scan.idle.subtitle</source>
        <translation>실행 에이전트, 앱 서명, 브라우저 설정, 구성 프로파일, 네트워크 설정에 애드웨어나 변조의 흔적이 있는지 확인합니다.</translation>
    </message>
    <message id="security.scan.startButton">
        <source>security.scan.startButton</source>
        <translation>검사 시작</translation>
    </message>
    <message id="security.scan.cancelButton">
        <source>security.scan.cancelButton</source>
        <translation>검사 중단</translation>
    </message>
    <message id="security.scan.remediating">
        <source>security.scan.remediating</source>
        <translation>휴지통으로 이동하는 중…</translation>
    </message>
    <message id="security.scan.rescanButton">
        <source>security.scan.rescanButton</source>
        <translation>다시 검사</translation>
    </message>
    <message id="security.scan.noThreats">
        <source>security.scan.noThreats</source>
        <translation>이 컴퓨터에서 의심스러운 항목을 찾지 못했습니다.</translation>
    </message>
    <message id="security.scan.idle.lastScan">
        <source>security.scan.idle.lastScan</source>
        <translation>지난 검사: 심각 %L1개 · 경고 %L2개</translation>
    </message>
    <message id="security.results.criticalCount">
        <source>security.results.criticalCount</source>
        <translation>심각 %L1개</translation>
    </message>
    <message id="security.results.warningCount">
        <source>security.results.warningCount</source>
        <translation>경고 %L1개</translation>
    </message>
    <message id="security.results.noThreatsFound">
        <source>security.results.noThreatsFound</source>
        <translation>위협이 발견되지 않음</translation>
    </message>
    <message id="security.list.title">
        <source>security.list.title</source>
        <translation>검사 결과</translation>
    </message>
    <message id="security.list.section.critical">
        <source>security.list.section.critical</source>
        <translation>심각</translation>
    </message>
    <message id="security.list.section.warnings">
        <source>security.list.section.warnings</source>
        <translation>경고</translation>
    </message>
    <message id="security.list.section.info">
        <source>security.list.section.info</source>
        <translation>정보</translation>
    </message>
    <message id="security.list.removeSelected">
        <source>security.list.removeSelected</source>
        <translation>선택 항목 제거</translation>
    </message>
    <message id="security.row.moreInfo">
        <source>security.row.moreInfo</source>
        <translation>해결 방법</translation>
    </message>
    <message id="security.trashFailed.message">
        <source>security.trashFailed.message</source>
        <translation>‘%1’을(를) 휴지통으로 이동할 수 없습니다: %2</translation>
    </message>
</context>
</TS>
