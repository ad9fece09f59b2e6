pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// A module before its scan: what it does, what it looks at, what it needs.
ScrollView {
    id: idle
    property int moduleID
    readonly property color tint: Theme.moduleColor(moduleID)
    readonly property var permissions: App.permissions
    readonly property var requirements: Modules.permissions(moduleID)
    contentWidth: availableWidth

    // Checked again each time a module screen comes up: the user may have changed them.
    Component.onCompleted: permissions.refresh()
    onModuleIDChanged: permissions.refresh()

    // The photo module asks for access first while the answer is still open.
    function scan() {
        if (moduleID === Module.PhotoLibrary && permissions.photosStatus === PhotoAccess.NotDetermined)
            App.requestPhotosAccess(moduleID)
        else
            App.scanStore.startScan(moduleID)
    }

    ColumnLayout {
        width: idle.availableWidth
        spacing: 20

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 28
            Layout.bottomMargin: 0
            spacing: 16
            Rectangle {
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                radius: 14
                color: idle.tint
                Symbol { anchors.centerIn: parent; name: Modules.symbol(idle.moduleID); size: 30; color: "white" }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    Layout.fillWidth: true
                    text: Modules.name(idle.moduleID)
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    color: Theme.text
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    text: Modules.description(idle.moduleID)
                    color: Theme.secondaryText
                    wrapMode: Text.WordWrap
                }
            }
            TintedButton {
                objectName: "scanButton"
                text: qsTrId("modulescan.scan.button").arg(Modules.name(idle.moduleID))
                tint: idle.tint
                onClicked: idle.scan()
            }
        }

        Section {
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            title: qsTrId("modulescan.idle.details")
            Repeater {
                model: Modules.chips(idle.moduleID)
                RowLayout {
                    id: chip
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 10
                    Symbol { name: chip.modelData.symbol; color: Theme.chipColor(chip.modelData.style); size: 18 }
                    Text {
                        Layout.fillWidth: true
                        text: chip.modelData.label
                        color: Theme.text
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }

        Section {
            objectName: "permissionsSection"
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            visible: idle.requirements.length > 0
            title: qsTrId("modulescan.idle.permissions")
            Repeater {
                model: idle.requirements
                PermissionRow {
                    required property int modelData
                    required property int index
                    Layout.fillWidth: true
                    permission: modelData
                    showDivider: index > 0
                    moduleID: idle.moduleID
                }
            }
        }

        Item { Layout.preferredHeight: 8 }
    }
}
