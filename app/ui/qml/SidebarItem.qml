import QtQuick
import QtQuick.Layouts
import Tovlin

// A sidebar entry: a symbol on a tinted badge and a label; highlighted under the pointer
// and while selected; activated by click, Space or Enter.
FocusScope {
    id: item
    property string symbol
    property string label
    property color tint: Theme.brand
    property bool selected: false
    property bool solidBadge: false
    signal activated()

    implicitHeight: 32
    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    Accessible.name: label
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: activated()
    Keys.onSpacePressed: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: item.selected ? Theme.selection : (hover.hovered || item.activeFocus ? Theme.hover : "transparent")
        border.width: item.activeFocus ? 1 : 0
        border.color: Theme.accent
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: { item.forceActiveFocus(); item.activated() } }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8
        Rectangle {
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            radius: 5
            color: item.solidBadge ? item.tint : Qt.rgba(item.tint.r, item.tint.g, item.tint.b, 0.2)
            Symbol {
                anchors.centerIn: parent
                name: item.symbol
                size: 14
                color: item.solidBadge ? "white" : item.tint
            }
        }
        Text {
            Layout.fillWidth: true
            text: item.label
            elide: Text.ElideRight
            color: Theme.text
            font.pixelSize: 13
            font.weight: item.selected ? Font.DemiBold : Font.Normal
        }
    }
}
