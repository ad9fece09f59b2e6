import QtQuick
import QtQuick.Layouts
import Tovlin

// Stands in for a screen that has not been written yet.
Rectangle {
    id: placeholder
    property string title
    color: Theme.window
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 8
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: placeholder.title
            font.pixelSize: 22
            font.weight: Font.Bold
            color: Theme.text
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("window.placeholder")
            color: Theme.secondaryText
        }
    }
}
