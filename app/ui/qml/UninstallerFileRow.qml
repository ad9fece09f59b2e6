import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// One related file of a review: its switch, path, category and size. Hovering shows the
// rule that found it.
Rectangle {
    id: row
    required property int index
    required property string path
    required property string sizeText
    required property string category
    required property string reason
    required property bool selected
    signal toggled()

    implicitHeight: 46
    color: hover.hovered ? Theme.hover : "transparent"
    Accessible.role: Accessible.ListItem
    Accessible.name: path + ", " + category + ", " + sizeText
    Accessible.description: reason

    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered && row.reason !== ""
    ToolTip.delay: 500
    ToolTip.text: row.reason

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10
        Switch {
            objectName: "fileSwitch"
            checked: row.selected
            focusPolicy: Qt.StrongFocus
            Accessible.name: row.path
            onToggled: row.toggled()
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Text {
                Layout.fillWidth: true
                text: row.path
                elide: Text.ElideMiddle
                color: Theme.text
            }
            Text {
                Layout.fillWidth: true
                text: row.category
                elide: Text.ElideRight
                font.pixelSize: 11
                color: Theme.secondaryText
            }
        }
        Text {
            Layout.preferredWidth: 100
            horizontalAlignment: Text.AlignRight
            text: row.sizeText
            color: Theme.text
        }
    }
}
