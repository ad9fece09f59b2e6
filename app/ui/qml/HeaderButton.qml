import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// A column header that sorts by its column; the arrow shows the direction.
AbstractButton {
    id: header
    property string label
    property string arrow
    property bool alignRight: false

    implicitHeight: 28
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.ColumnHeader
    Accessible.name: label
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    background: Rectangle {
        radius: 5
        color: header.hovered ? Palette.hover : "transparent"
        border.width: header.visualFocus ? 1 : 0
        border.color: Palette.accent
    }
    contentItem: RowLayout {
        spacing: 4
        Item { Layout.fillWidth: header.alignRight }
        Text {
            text: header.label
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Palette.secondaryText
        }
        Symbol {
            objectName: "arrow"
            name: header.arrow
            visible: header.arrow !== ""
            size: 14
            color: Palette.secondaryText
        }
        Item { Layout.fillWidth: !header.alignRight }
    }
}
