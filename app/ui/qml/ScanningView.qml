import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// A scan or a cleanup under way.
Item {
    id: scanning
    objectName: "scanningView"
    property bool isCleaning: false
    readonly property var store: App.scanStore

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(scanning.width - 80, 520)
        spacing: 12

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: scanning.visible
            Accessible.name: title.text
        }
        Text {
            id: title
            objectName: "scanningTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: scanning.isCleaning ? qsTrId("scanning.title.cleaning") : qsTrId("scanning.title.scanning")
            font.pixelSize: 22
            font.weight: Font.Bold
            color: Theme.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "scanningSubtitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.secondaryText
            text: scanning.isCleaning ? qsTrId("scanning.subtitle.removing")
                  : scanning.store.currentModuleID >= 0
                    ? qsTrId("scanning.subtitle.module").arg(Modules.name(scanning.store.currentModuleID))
                    : qsTrId("scanning.subtitle.preparing")
        }
        RowLayout {
            objectName: "scanningBadge"
            Layout.alignment: Qt.AlignHCenter
            visible: scanning.store.itemCount > 0
            spacing: 10
            Rectangle {
                implicitWidth: badgeText.implicitWidth + 20
                implicitHeight: 24
                radius: 12
                color: Qt.rgba(Theme.brand.r, Theme.brand.g, Theme.brand.b, 0.18)
                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: qsTrId("scanning.badge").arg(Format.number(scanning.store.itemCount))
                    color: Theme.brand
                    font.weight: Font.DemiBold
                }
            }
            Text { text: Format.bytes(scanning.store.itemsSize); color: Theme.text }
        }
        Button {
            horizontalPadding: 12
            objectName: "cancelScanButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            visible: !scanning.isCleaning
            text: qsTrId("common.button.cancel")
            Accessible.name: text
            onClicked: scanning.store.cancelScan()
            Keys.onEscapePressed: scanning.store.cancelScan()
        }
    }
}
