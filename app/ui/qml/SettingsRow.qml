import QtQuick
import QtQuick.Layouts
import Tovlin

// A row of the settings form: a symbol in its colour, a label with its status below, and
// what the row offers at its end.
RowLayout {
    id: row
    property string icon
    property color iconColor: Theme.secondaryText
    property string label
    property string status
    default property alias trailing: end.data

    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + status

    Symbol { Layout.preferredWidth: 24; name: row.icon; color: row.iconColor; size: 20 }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 1
        Text {
            Layout.fillWidth: true
            text: row.label
            color: Theme.text
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        Text {
            objectName: "rowStatus"
            Layout.fillWidth: true
            text: row.status
            color: Theme.secondaryText
            font.pixelSize: 11
            wrapMode: Text.WordWrap
        }
    }
    RowLayout {
        id: end
        spacing: 8
    }
}
