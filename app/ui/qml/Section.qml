import QtQuick
import QtQuick.Layouts
import Tovlin

// A titled card of rows.
ColumnLayout {
    id: section
    property string title
    default property alias rows: body.data
    spacing: 8

    Text {
        text: section.title
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.secondaryText
        visible: text !== ""
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: body.implicitHeight + 24
        radius: 10
        color: Theme.card
        border.color: Theme.separator
        ColumnLayout {
            id: body
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10
        }
    }
}
