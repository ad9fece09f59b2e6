import QtQuick
import QtQuick.Layouts
import Tovlin

// The core grid's delegates reach the grid by id (a bound delegate is not made by Qt 6.4).
// qmllint disable unqualified

// Processor load: the average, a square grid with one cell per core, and the GPU's load
// when the machine reports one.
DashboardCard {
    id: card
    property var dashboard
    readonly property var grid: dashboard.coreGrid
    readonly property real gridSide: 132

    implicitHeight: content.implicitHeight + 28

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Symbol { name: "cpu"; color: Theme.brand; size: 20 }
            Text {
                Layout.fillWidth: true
                text: qsTrId("dashboard.cpu.label")
                color: Theme.text
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "averageLoad"
                text: card.dashboard.averageLoadText
                color: Theme.secondaryText
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }

        // Core r·c + k sits in row r, column k; the cells past the last core stay empty.
        Grid {
            id: coreGrid
            objectName: "coreGrid"
            Layout.alignment: Qt.AlignHCenter
            columns: card.grid.columns
            spacing: card.grid.columns > 6 ? 2 : 4
            readonly property real cellSide: (card.gridSide - spacing * (columns - 1)) / columns
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTrId("dashboard.cpu.label") + " " + card.dashboard.averageLoadText
            Repeater {
                model: card.grid
                Rectangle {
                    required property bool hasLoad
                    required property color cellColor
                    objectName: "coreCell"
                    width: coreGrid.cellSide
                    height: coreGrid.cellSide
                    radius: Math.min(4, width / 4)
                    // A cell without a core: the secondary colour, barely there.
                    color: hasLoad ? cellColor : Theme.secondaryText
                    opacity: hasLoad ? 1 : 0.08
                }
            }
        }

        ColumnLayout {
            objectName: "gpuSection"
            Layout.fillWidth: true
            visible: card.dashboard.hasGpu
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Symbol { name: "display"; color: Theme.brand; size: 18 }
                Text {
                    Layout.fillWidth: true
                    text: qsTrId("dashboard.gpu.label")
                    color: Theme.text
                    font.pixelSize: 13
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "gpuLoad"
                    text: card.dashboard.gpuLoadText
                    color: Theme.secondaryText
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 8
                radius: 4
                color: Theme.separator
                Rectangle {
                    objectName: "gpuBar"
                    width: parent.width * Math.min(1, card.dashboard.gpuUsage)
                    height: parent.height
                    radius: 4
                    color: card.dashboard.gpuColor
                }
            }
        }
    }
}
