pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// A finished cleanup: what was freed, what was left where it was and why, and what can be
// put back.
Item {
    id: completion
    objectName: "completionView"
    property int moduleID
    readonly property var store: App.scanStore

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 28
        spacing: 12

        Symbol { Layout.alignment: Qt.AlignHCenter; name: "checkmark.circle.fill"; size: 56; color: Theme.moduleColor(completion.moduleID) }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("completion.title")
            font.pixelSize: 22
            font.weight: Font.Bold
            color: Theme.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "freedText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("completion.freed").arg(Format.bytes(completion.store.freed))
            color: Theme.secondaryText
            font.pixelSize: 15
        }

        ColumnLayout {
            objectName: "failuresSection"
            Layout.fillWidth: true
            Layout.maximumWidth: 640
            Layout.alignment: Qt.AlignHCenter
            visible: completion.store.failedCount > 0
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Symbol { name: "exclamationmark.triangle.fill"; size: 18; color: Theme.missing }
                Text {
                    Layout.fillWidth: true
                    text: qsTrId("completion.failures.sectionTitle")
                    font.weight: Font.DemiBold
                    color: Theme.text
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            ListView {
                objectName: "failureList"
                Layout.fillWidth: true
                Layout.preferredHeight: contentHeight
                Layout.maximumHeight: 200
                clip: true
                interactive: contentHeight > height
                model: App.cleanupFailures
                spacing: 6
                activeFocusOnTab: true
                keyNavigationEnabled: true
                Accessible.role: Accessible.List
                Accessible.name: qsTrId("completion.failures.sectionTitle")
                ScrollBar.vertical: ScrollBar {}
                delegate: ColumnLayout {
                    id: failure
                    required property string summary
                    required property string reason
                    required property string example
                    width: ListView.view.width
                    spacing: 2
                    Accessible.role: Accessible.ListItem
                    Accessible.name: summary + " " + reason + " " + example
                    Text {
                        Layout.fillWidth: true
                        text: failure.summary
                        color: Theme.text
                        font.weight: Font.DemiBold
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        objectName: "failureReason"
                        Layout.fillWidth: true
                        text: failure.reason
                        color: Theme.text
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        Layout.fillWidth: true
                        text: failure.example
                        color: Theme.secondaryText
                        elide: Text.ElideMiddle
                        font.pixelSize: 12
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumWidth: 640
            Layout.alignment: Qt.AlignHCenter
            visible: completion.store.deletedItemCount > 0
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: qsTrId("completion.deleted.sectionTitle")
                    font.weight: Font.DemiBold
                    color: Theme.text
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Button {
                    horizontalPadding: 12
                    objectName: "restoreAllButton"
                    text: qsTrId("completion.button.restoreAll")
                    Accessible.name: text
                    onClicked: completion.store.restoreAll()
                }
            }
            ListView {
                objectName: "deletedList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 80
                clip: true
                model: App.deletedItems
                activeFocusOnTab: true
                keyNavigationEnabled: true
                Accessible.role: Accessible.List
                Accessible.name: qsTrId("completion.deleted.sectionTitle")
                ScrollBar.vertical: ScrollBar {}
                delegate: RowLayout {
                    required property string recordID
                    required property string name
                    required property string sizeText
                    width: ListView.view.width
                    height: 36
                    spacing: 10
                    Text { Layout.fillWidth: true; text: parent.name; elide: Text.ElideMiddle; color: Theme.text }
                    Text { text: parent.sizeText; color: Theme.secondaryText }
                    Button {
                        horizontalPadding: 12
                        text: qsTrId("completion.button.restore")
                        Accessible.name: text + " " + parent.name
                        onClicked: completion.store.restore(parent.recordID)
                    }
                }
            }
            Text {
                Layout.fillWidth: true
                text: qsTrId("completion.footer.canRestore")
                color: Theme.secondaryText
                wrapMode: Text.WordWrap
                font.pixelSize: 12
            }
        }
        Item { Layout.fillHeight: completion.store.deletedItemCount === 0 }

        TintedButton {
            objectName: "doneButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("common.button.done")
            tint: Theme.brand
            onClicked: completion.store.reset()
        }
    }
}
