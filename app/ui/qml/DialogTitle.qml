import QtQuick
import QtQuick.Controls
import Tovlin

// A dialog's title, set apart from its text with the dialog's own margins.
Label {
    leftPadding: 20
    rightPadding: 20
    topPadding: 18
    font.pixelSize: 15
    font.weight: Font.DemiBold
    wrapMode: Text.WordWrap
    color: Theme.text
    visible: text !== ""
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
