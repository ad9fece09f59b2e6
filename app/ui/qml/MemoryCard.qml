import QtQuick
import QtQuick.Layouts
import Tovlin

// The bar's and the legend's delegates reach the card by id (a bound delegate is not made
// by Qt 6.4).
// qmllint disable unqualified

// Memory in use: used / total, a bar of its four parts with their legend, and the
// pressure badge.
DashboardCard {
    id: card
    property var dashboard

    implicitHeight: content.implicitHeight + 28

    // Free memory is the secondary colour, faint; the others have their own.
    function partColor(part) {
        return part.part === "free" ? Qt.rgba(Theme.secondaryText.r, Theme.secondaryText.g, Theme.secondaryText.b, 0.3)
                                    : part.color
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Symbol { name: "memorychip"; color: Theme.brand; size: 20 }
            Text {
                Layout.fillWidth: true
                text: qsTrId("dashboard.memory.title")
                color: Theme.text
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            // The pressure badge.
            Rectangle {
                id: badge
                objectName: "pressureBadge"
                readonly property color tint: card.dashboard.memoryPressureHigh ? Theme.missing : Theme.caution
                Layout.preferredHeight: 22
                Layout.preferredWidth: badgeRow.implicitWidth + 14
                radius: 11
                color: Qt.rgba(tint.r, tint.g, tint.b, 0.15)
                Accessible.role: Accessible.StaticText
                Accessible.name: badgeText.text
                Row {
                    id: badgeRow
                    anchors.centerIn: parent
                    spacing: 4
                    Symbol {
                        objectName: "pressureSymbol"
                        name: card.dashboard.memoryPressureHigh ? "exclamationmark.triangle.fill" : "exclamationmark.circle.fill"
                        color: badge.tint
                        size: 13
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        id: badgeText
                        text: card.dashboard.memoryPressureKey !== "" ? qsTrId(card.dashboard.memoryPressureKey) : ""
                        color: badge.tint
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }

        Text {
            objectName: "memoryUsedTotal"
            text: card.dashboard.memoryUsedTotalText
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Bold
        }

        // The bar: each part as wide as its share of the total.
        Item {
            id: bar
            Layout.fillWidth: true
            Layout.preferredHeight: 10
            Rectangle { anchors.fill: parent; radius: 5; color: Theme.separator }
            Row {
                anchors.fill: parent
                Repeater {
                    model: card.dashboard.memoryParts
                    Rectangle {
                        required property var modelData
                        width: bar.width * modelData.share
                        height: bar.height
                        color: card.partColor(modelData)
                    }
                }
            }
        }

        // The legend.
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 16
            rowSpacing: 4
            Repeater {
                model: card.dashboard.memoryParts
                RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 6
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.label + " " + modelData.bytesText
                    Rectangle {
                        Layout.preferredWidth: 8
                        Layout.preferredHeight: 8
                        radius: 4
                        color: card.partColor(modelData)
                    }
                    Text {
                        Layout.fillWidth: true
                        text: modelData.label
                        color: Theme.secondaryText
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }
                    Text {
                        text: modelData.bytesText
                        color: Theme.text
                        font.pixelSize: 12
                    }
                }
            }
        }
    }
}
