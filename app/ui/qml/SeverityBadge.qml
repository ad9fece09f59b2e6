import QtQuick
import Tovlin

// A finding's severity: its text in its colour over the same colour, faint.
Rectangle {
    id: badge
    property string severity
    property string text

    readonly property color tint: severity === "critical" ? Theme.missing
                                : severity === "warning" ? Theme.caution : Theme.secondaryText
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 4
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.16)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label
        anchors.centerIn: parent
        text: badge.text
        font.pixelSize: 10
        font.weight: Font.Bold
        font.letterSpacing: 0.4
        color: badge.tint
    }
}
