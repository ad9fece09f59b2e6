import QtQuick
import QtQuick.Layouts
import Tovlin

// One application of the list: icon, name, size and the chevron that leads to its review.
Rectangle {
    id: row
    required property int index
    required property string name
    required property string sizeText
    required property string path
    property bool current: false
    signal opened()

    implicitHeight: 48
    color: current ? Theme.selection : (hover.hovered ? Theme.hover : "transparent")
    Accessible.role: Accessible.ListItem
    Accessible.name: name + ", " + sizeText
    Accessible.onPressAction: row.opened()

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: row.opened() }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 16
        spacing: 12
        ApplicationIcon {
            bundlePath: row.path
            size: 32
        }
        Text {
            Layout.fillWidth: true
            text: row.name
            elide: Text.ElideRight
            color: Theme.text
        }
        Text {
            Layout.preferredWidth: 110
            horizontalAlignment: Text.AlignRight
            text: row.sizeText
            color: Theme.secondaryText
        }
        Symbol {
            name: "chevron.right"
            size: 18
            color: Theme.secondaryText
        }
    }
}
