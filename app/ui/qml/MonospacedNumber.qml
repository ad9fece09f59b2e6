pragma ComponentBehavior: Bound

import QtQuick
import Tovlin

// A text whose digits all take the width of the widest one, so a changing number does
// not make the text around it jump.
Row {
    id: number
    property string text
    property font font
    property color color: Theme.text

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    TextMetrics { id: digitWidth; font: number.font; text: "0" }
    Repeater {
        model: number.text.length
        Text {
            required property int index
            readonly property string character: number.text.charAt(index)
            text: character
            font: number.font
            color: number.color
            width: character >= "0" && character <= "9" ? digitWidth.advanceWidth : implicitWidth
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
