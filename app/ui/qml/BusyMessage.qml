import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// Work under way with no measure of its own, with a line saying what it is and, when it
// can be stopped, a plain button that stops it.
Item {
    id: busy
    property string text
    property bool cancellable: false
    property string cancelText: qsTrId("common.button.cancel")
    signal cancelled()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(busy.width - 80, 520)
        spacing: 14
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: busy.visible
            Accessible.name: busy.text
        }
        Text {
            objectName: "busyText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: busy.text
            color: Theme.secondaryText
        }
        Button {
            objectName: "busyCancelButton"
            Layout.alignment: Qt.AlignHCenter
            visible: busy.cancellable
            flat: true
            text: busy.cancelText
            Accessible.name: text
            onClicked: busy.cancelled()
        }
    }
}
