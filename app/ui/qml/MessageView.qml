import QtQuick
import QtQuick.Layouts
import Tovlin

// A centred symbol, title and text with buttons below: the empty and error screens.
Item {
    id: message
    property string symbol
    property color symbolColor: Theme.text
    property string title
    property string text
    property string hint
    default property alias buttons: row.data

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(message.width - 80, 520)
        spacing: 10
        Symbol { Layout.alignment: Qt.AlignHCenter; name: message.symbol; size: 56; color: message.symbolColor }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: message.title
            font.pixelSize: 20
            font.weight: Font.Bold
            color: Theme.text
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: message.text
            textFormat: Text.PlainText
            visible: text !== ""
            color: Theme.text
            wrapMode: Text.WordWrap
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: message.hint
            visible: text !== ""
            color: Theme.secondaryText
            wrapMode: Text.WordWrap
        }
        RowLayout {
            id: row
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            spacing: 10
        }
    }
}
