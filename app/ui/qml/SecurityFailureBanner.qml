import QtQuick
import QtQuick.Layouts
import Tovlin

// A finding whose file could not be moved to the Trash: said once, without stopping the
// user, until closed or until the next scan.
Rectangle {
    id: banner
    objectName: "trashFailureBanner"
    required property FindingsModel findings

    visible: findings.failureMessage !== ""
    implicitHeight: visible ? bannerRow.implicitHeight + 16 : 0
    radius: 8
    color: Qt.rgba(Theme.missing.r, Theme.missing.g, Theme.missing.b, 0.12)
    border.width: 1
    border.color: Qt.rgba(Theme.missing.r, Theme.missing.g, Theme.missing.b, 0.4)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text

    RowLayout {
        id: bannerRow
        anchors.fill: parent
        anchors.margins: 8
        anchors.leftMargin: 12
        spacing: 8
        Symbol { name: "exclamationmark.triangle.fill"; size: 18; color: Theme.missing }
        Text {
            id: message
            objectName: "trashFailureText"
            Layout.fillWidth: true
            text: banner.findings.failureMessage
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.text
        }
        SymbolButton {
            objectName: "dismissFailureButton"
            symbol: "xmark.circle.fill"
            symbolSize: 16
            tint: Theme.secondaryText
            accessibleName: qsTrId("common.button.close")
            onClicked: banner.findings.dismissFailure()
        }
    }
}
