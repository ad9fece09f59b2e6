import QtQuick
import QtQuick.Controls
import Tovlin

// A prominent button in a colour of its own (a module's, or the brand's).
Button {
    id: button
    property color tint: Theme.brand
    property bool destructive: false

    leftPadding: 16
    rightPadding: 16
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    contentItem: Text {
        text: button.text
        color: "white"
        font.pixelSize: 13
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitWidth: 96
        implicitHeight: 32
        radius: 7
        color: button.destructive ? Theme.missing : button.tint
        opacity: button.enabled ? (button.down ? 0.8 : 1) : 0.4
        border.width: button.visualFocus ? 2 : 0
        border.color: Theme.text
    }
}
