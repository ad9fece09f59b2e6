import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// A cleanup module on the dashboard: what it is and does, whether the smart scan runs it
// and whether what it removes can be put back. Not a button.
DashboardCard {
    id: card
    property int moduleID
    property bool smartScan: false
    property bool restorable: false
    readonly property color tint: Theme.moduleColor(moduleID)

    implicitHeight: content.implicitHeight + 24
    Accessible.role: Accessible.StaticText
    Accessible.name: Modules.name(moduleID) + ". " + Modules.description(moduleID)
                     + (smartScan ? ". " + qsTrId("dashboard.badge.smartScan") : "")
                     + (restorable ? ". " + qsTrId("dashboard.tooltip.restorable") : "")

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Rectangle {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                radius: 8
                color: card.tint
                Symbol { anchors.centerIn: parent; name: Modules.symbol(card.moduleID); color: "white"; size: 18 }
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "smartScanBadge"
                visible: card.smartScan
                Layout.preferredHeight: 20
                Layout.preferredWidth: badgeText.implicitWidth + 14
                Layout.maximumWidth: card.width - 80
                radius: 10
                color: Qt.rgba(Theme.brand.r, Theme.brand.g, Theme.brand.b, 0.15)
                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 10)
                    text: qsTrId("dashboard.badge.smartScan")
                    color: Theme.brand
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
            }
            Symbol {
                id: restorableSymbol
                objectName: "restorableSymbol"
                visible: card.restorable
                name: "arrow.uturn.backward.circle.fill"
                color: Theme.success
                size: 18
                HoverHandler { id: hover }
                ToolTip.visible: hover.hovered
                ToolTip.delay: 400
                ToolTip.text: qsTrId("dashboard.tooltip.restorable")
            }
        }
        Text {
            objectName: "moduleName"
            Layout.fillWidth: true
            text: Modules.name(card.moduleID)
            color: Theme.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        // Two lines in every script: a fixed line height, so a card whose text takes
        // one line is as tall as its neighbours and CJK fonts' taller lines still fit.
        Text {
            objectName: "moduleDescription"
            Layout.fillWidth: true
            Layout.preferredHeight: 2 * lineHeight
            text: Modules.description(card.moduleID)
            color: Theme.secondaryText
            font.pixelSize: 11
            lineHeightMode: Text.FixedHeight
            lineHeight: 15
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
