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
        color: header.hovered ? Theme.hover : "transparent"
        border.width: header.visualFocus ? 1 : 0
        border.color: Theme.accent
    }
    contentItem: RowLayout {
        spacing: 4
        Item { Layout.fillWidth: header.alignRight }
        Text {
            text: header.label
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.secondaryText
        }
        Symbol {
            objectName: "arrow"
            name: header.arrow
            visible: header.arrow !== ""
            size: 14
            color: Theme.secondaryText
        }
        Item { Layout.fillWidth: !header.alignRight }
    }
}
