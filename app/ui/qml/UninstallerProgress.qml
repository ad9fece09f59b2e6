import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The removal under way: the percentage, the bar, what is being removed and how far along.
Item {
    id: progress
    objectName: "uninstallerProgress"
    property int percent: 0
    property real fraction: 0
    property string statusMessage
    property int done: 0
    property int total: 0

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(progress.width - 80, 480)
        spacing: 12

        MonospacedNumber {
            id: percentText
            objectName: "percentText"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("uninstaller.progress.percent").arg(progress.percent)
            font.pixelSize: 56
            font.weight: Font.Bold
            color: Theme.text
            // Each new figure rolls in from below.
            transform: Translate { id: roll }
            onTextChanged: rollIn.restart()
            ParallelAnimation {
                id: rollIn
                NumberAnimation { target: roll; property: "y"; from: 10; to: 0; duration: 180; easing.type: Easing.OutCubic }
                NumberAnimation { target: percentText; property: "opacity"; from: 0.35; to: 1; duration: 180 }
            }
        }
        ProgressBar {
            objectName: "progressBar"
            Layout.fillWidth: true
            from: 0
            to: 1
            value: progress.fraction
            Accessible.name: qsTrId("uninstaller.progress.uninstalling")
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("uninstaller.progress.uninstalling")
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Theme.text
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "statusMessage"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: progress.statusMessage
            textFormat: Text.PlainText
            color: Theme.secondaryText
            elide: Text.ElideMiddle
        }
        Text {
            objectName: "progressItems"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            visible: progress.total > 0
            text: qsTrId("uninstaller.progress.items").arg(progress.done).arg(progress.total)
            color: Theme.secondaryText
        }
    }
}
