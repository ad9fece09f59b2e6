import QtQuick
import QtQuick.Layouts
import Tovlin

// Before a scan, or after a cancelled one: what the scan does and the button that starts
// it; a caption recalls what an earlier scan had found while its findings are kept.
Item {
    id: idle
    objectName: "securityIdle"
    required property FindingsModel findings
    readonly property var store: App.securityStore

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(idle.width - 80, 520)
        spacing: 12
        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: "shield.lefthalf.filled"
            size: 64
            color: Theme.brand
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("security.scan.idle.title")
            font.pixelSize: 22
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
            color: Theme.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("security.scan.idle.subtitle")
            wrapMode: Text.WordWrap
            color: Theme.secondaryText
        }
        TintedButton {
            leftPadding: 16
            rightPadding: 16
            objectName: "startScanButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 6
            text: qsTrId("security.scan.startButton")
            onClicked: idle.store.startScan()
        }
        Text {
            objectName: "lastScanCaption"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            visible: idle.findings.count > 0
            text: qsTrId("security.scan.idle.lastScan").arg(idle.store.criticalCount).arg(idle.store.warningCount)
            font.pixelSize: 12
            color: Theme.secondaryText
            wrapMode: Text.WordWrap
        }
    }
}
