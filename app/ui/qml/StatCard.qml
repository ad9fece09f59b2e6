import QtQuick
import QtQuick.Layouts
import Tovlin

// One figure of the dashboard: a symbol in its colour, what it is and its value.
DashboardCard {
    id: card
    property string icon
    property color tint: Theme.brand
    property string label
    property string value

    implicitWidth: 180
    implicitHeight: 76
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    RowLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 38
            Layout.preferredHeight: 38
            radius: 10
            color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.15)
            Symbol { anchors.centerIn: parent; name: card.icon; color: card.tint; size: 22 }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: card.label
                color: Theme.secondaryText
                font.pixelSize: 12
                elide: Text.ElideRight
            }
            Text {
                objectName: "statValue"
                Layout.fillWidth: true
                text: card.value
                color: Theme.text
                font.pixelSize: 17
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
        }
    }
}
