pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The sidebar: the smart scan, the modules in their fixed order and the security scan.
Rectangle {
    id: sidebar
    color: Theme.sidebar
    Accessible.role: Accessible.Pane
    Accessible.name: qsTrId("sidebar.header.title")

    readonly property var navigation: App.navigation

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: sidebar.width
            spacing: 2

            RowLayout {
                Layout.margins: 14
                Layout.topMargin: 16
                spacing: 8
                Symbol { name: "sparkles"; size: 20; color: Theme.brand }
                Text {
                    text: qsTrId("sidebar.header.title")
                    font.pixelSize: 17
                    font.weight: Font.Bold
                    color: Theme.text
                }
            }

            SidebarItem {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                objectName: "sidebarSmartScan"
                symbol: "sparkles.rectangle.stack"
                label: qsTrId("sidebar.smartScan.label")
                selected: sidebar.navigation.destination === Destination.Dashboard
                solidBadge: selected
                onActivated: sidebar.navigation.showSmartScan()
            }

            SectionLabel { text: qsTrId("sidebar.modules.sectionLabel") }

            Repeater {
                model: sidebar.navigation.sidebarModules
                SidebarItem {
                    required property int modelData
                    objectName: "sidebarModule" + modelData
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    symbol: Modules.symbol(modelData)
                    label: Modules.name(modelData)
                    tint: Theme.moduleColor(modelData)
                    selected: sidebar.navigation.destination === Destination.Module
                              && sidebar.navigation.moduleID === modelData
                    onActivated: sidebar.navigation.showModule(modelData)
                }
            }

            SectionLabel { text: qsTrId("sidebar.security.sectionLabel") }

            SidebarItem {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.bottomMargin: 12
                objectName: "sidebarSecurity"
                symbol: "shield.lefthalf.filled"
                label: qsTrId("sidebar.security.malwareScan")
                selected: sidebar.navigation.destination === Destination.Security
                onActivated: sidebar.navigation.showSecurity()
            }
        }
    }

    component SectionLabel: Text {
        Layout.leftMargin: 16
        Layout.topMargin: 14
        Layout.bottomMargin: 4
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: Theme.secondaryText
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
