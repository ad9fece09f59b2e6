import QtQuick
import QtQuick.Controls
import Tovlin

// A button that is only a symbol; it still has a name for assistive technology.
AbstractButton {
    id: button
    property string symbol
    property color tint: Theme.text
    property string accessibleName
    property real symbolSize: 20

    implicitWidth: 28
    implicitHeight: 28
    focusPolicy: Qt.StrongFocus
    Accessible.role: checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: accessibleName
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    contentItem: Symbol { name: button.symbol; color: button.tint; size: button.symbolSize }
    background: Rectangle {
        radius: 6
        color: button.hovered ? Theme.hover : "transparent"
        border.width: button.visualFocus ? 1 : 0
        border.color: Theme.accent
    }
}
