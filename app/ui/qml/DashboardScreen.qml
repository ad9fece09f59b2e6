import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin


// The home screen: the smart scan, the disk and the last scan's figures, live memory and
// processor load, and the cleanup modules.
Rectangle {
    id: screen
    objectName: "dashboardScreen"
    color: Theme.window

    // On screen: shown, in a window that is neither minimised nor hidden. The monitors
    // sample only then.
    readonly property bool showing: visible && Window.window !== null && Window.window.visible
                                     && Window.visibility !== Window.Minimized && Window.visibility !== Window.Hidden
    readonly property alias dashboard: dash

    DashboardModel {
        id: dash
        objectName: "dashboardModel"
        settings: App.settings
        memoryStore: App.memoryStore
        systemStatsStore: App.systemStatsStore
        showing: screen.showing
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            id: blocks
            width: parent.width
            spacing: 22

            // Places the environment named that were not used, or a home in which
            // nothing is changed: said before anything is scanned or cleaned.
            Rectangle {
                objectName: "placeNoticeBanner"
                Layout.fillWidth: true
                Layout.topMargin: 20
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                visible: App.scanStore.placeNotice !== ""
                implicitHeight: placeNoticeRow.implicitHeight + 16
                radius: 8
                color: Qt.rgba(Theme.missing.r, Theme.missing.g, Theme.missing.b, 0.12)
                border.width: 1
                border.color: Qt.rgba(Theme.missing.r, Theme.missing.g, Theme.missing.b, 0.4)
                Accessible.role: Accessible.AlertMessage
                Accessible.name: placeNoticeText.text

                RowLayout {
                    id: placeNoticeRow
                    anchors.fill: parent
                    anchors.margins: 8
                    anchors.leftMargin: 12
                    spacing: 8
                    Symbol { name: "exclamationmark.triangle.fill"; size: 18; color: Theme.missing }
                    Text {
                        id: placeNoticeText
                        objectName: "placeNoticeText"
                        Layout.fillWidth: true
                        text: App.scanStore.placeNotice
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Theme.text
                    }
                }
            }

            // The hero.
            EntranceBlock {
                Layout.fillWidth: true
                Layout.topMargin: 28
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                appeared: dash.appeared
                delay: 0
                RowLayout {
                    width: parent.width
                    spacing: 20
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: qsTrId("dashboard.hero.title1")
                            color: Theme.text
                            font.pixelSize: 28
                            font.weight: Font.Bold
                            wrapMode: Text.WordWrap
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        Text {
                            Layout.fillWidth: true
                            text: qsTrId("dashboard.hero.title2")
                            color: Theme.brand
                            font.pixelSize: 28
                            font.weight: Font.Bold
                            wrapMode: Text.WordWrap
                        }
                    }
                    TintedButton {
                        id: smartScanButton
                        objectName: "smartScanButton"
                        text: qsTrId("dashboard.button.startSmartScan")
                        tint: Theme.brand
                        leftPadding: 18
                        rightPadding: 18
                        topPadding: 10
                        bottomPadding: 10
                        contentItem: Row {
                            spacing: 8
                            Symbol {
                                name: "sparkles.rectangle.stack"
                                color: "white"
                                size: 18
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                text: smartScanButton.text
                                color: "white"
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                        onClicked: App.navigation.startSmartScan()
                    }
                }
            }

            // The disk and the figures of the last scan.
            EntranceBlock {
                Layout.fillWidth: true
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                appeared: dash.appeared
                delay: 0.06
                RowLayout {
                    width: parent.width
                    spacing: 14
                    DashboardCard {
                        Layout.preferredWidth: 196
                        Layout.preferredHeight: 196
                        DiskRing {
                            id: diskRing
                            objectName: "diskRing"
                            anchors.centerIn: parent
                            fraction: dash.diskFraction
                            ringColor: dash.diskColor
                            percentText: dash.diskPercentText
                            freeText: qsTrId("disk.free").arg(dash.freeSpaceText)
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: 10
                        StatCard {
                            objectName: "lastScanCard"
                            Layout.fillWidth: true
                            visible: dash.hasLastScan
                            icon: "clock.arrow.circlepath"
                            tint: Theme.brand
                            label: qsTrId("dashboard.stat.lastScan")
                            value: dash.lastScanText
                        }
                        StatCard {
                            objectName: "lastFreedCard"
                            Layout.fillWidth: true
                            visible: dash.hasLastFreed
                            icon: "arrow.up.trash"
                            tint: Theme.success
                            label: qsTrId("dashboard.stat.lastFreed")
                            value: dash.lastFreedText
                        }
                        StatCard {
                            objectName: "freeSpaceCard"
                            Layout.fillWidth: true
                            icon: "internaldrive"
                            tint: Theme.accent
                            label: qsTrId("dashboard.stat.freeSpace")
                            value: dash.freeSpaceText
                        }
                    }
                }
            }

            // Live memory and processor load, once the monitors have a sample.
            EntranceBlock {
                Layout.fillWidth: true
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                appeared: dash.appeared
                delay: 0.12
                visible: dash.hasMemoryStats || dash.hasCpuStats
                RowLayout {
                    width: parent.width
                    spacing: 14
                    MemoryCard {
                        objectName: "memoryCard"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        visible: dash.hasMemoryStats
                        dashboard: dash
                    }
                    CpuGpuCard {
                        objectName: "cpuGpuCard"
                        Layout.preferredWidth: 260
                        Layout.fillWidth: !dash.hasMemoryStats
                        Layout.alignment: Qt.AlignTop
                        visible: dash.hasCpuStats
                        dashboard: dash
                    }
                }
            }

            // The cleanup modules.
            EntranceBlock {
                Layout.fillWidth: true
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                Layout.bottomMargin: 28
                appeared: dash.appeared
                delay: 0.2
                ColumnLayout {
                    width: parent.width
                    spacing: 10
                    Text {
                        text: qsTrId("dashboard.modules.sectionTitle")
                        color: Theme.text
                        font.pixelSize: 17
                        font.weight: Font.Bold
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    GridLayout {
                        objectName: "moduleCards"
                        Layout.fillWidth: true
                        columns: 3
                        columnSpacing: 12
                        rowSpacing: 12
                        Repeater {
                            model: dash.moduleCards
                            ModuleQuickCard {
                                required property var modelData
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                moduleID: modelData.moduleID
                                smartScan: modelData.smartScan
                                restorable: modelData.restorable
                            }
                        }
                    }
                }
            }
        }
    }
}
