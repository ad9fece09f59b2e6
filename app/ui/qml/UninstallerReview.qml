pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The review of one plan: the application, its related files to keep or remove, the
// total, and the uninstall button behind a confirmation. Built afresh for every plan, so
// every related file starts selected.
Item {
    id: review
    objectName: "uninstallerReview"
    readonly property var store: App.uninstallerStore

    UninstallReviewModel {
        id: plan
        store: review.store
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        AbstractButton {
            id: back
            objectName: "backButton"
            implicitHeight: 28
            implicitWidth: implicitContentWidth + 12
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("uninstaller.review.backLabel")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: review.store.cancelReview()
            background: Rectangle {
                radius: 6
                color: back.hovered ? Theme.hover : "transparent"
                border.width: back.visualFocus ? 1 : 0
                border.color: Theme.accent
            }
            contentItem: RowLayout {
                spacing: 2
                Symbol { name: "chevron.left"; size: 18; color: Theme.accent }
                Text { text: qsTrId("uninstaller.review.backLabel"); color: Theme.accent }
            }
        }

        // The application.
        Text {
            text: qsTrId("uninstaller.review.section.application")
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.secondaryText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: appRow.implicitHeight + 24
            radius: 10
            color: Theme.card
            border.width: 1
            border.color: Theme.separator
            RowLayout {
                id: appRow
                anchors.fill: parent
                anchors.margins: 12
                spacing: 12
                ApplicationIcon { bundlePath: plan.appPath; size: 48 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        objectName: "reviewAppName"
                        Layout.fillWidth: true
                        text: plan.appName
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                        color: Theme.text
                    }
                    Text {
                        Layout.fillWidth: true
                        text: plan.appPath
                        elide: Text.ElideMiddle
                        font.pixelSize: 11
                        color: Theme.secondaryText
                    }
                }
                Text {
                    objectName: "reviewAppSize"
                    text: plan.appSizeText
                    color: Theme.text
                }
            }
        }

        // The related files.
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 8
            Text {
                Layout.fillWidth: true
                text: qsTrId("uninstaller.review.section.relatedFiles")
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.secondaryText
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Button {
                objectName: "selectAllButton"
                visible: plan.count > 0
                flat: true
                text: qsTrId("uninstaller.button.selectAll")
                Accessible.name: text
                onClicked: plan.selectAll()
            }
            Button {
                objectName: "selectNoneButton"
                visible: plan.count > 0
                flat: true
                text: qsTrId("uninstaller.button.none")
                Accessible.name: text
                onClicked: plan.selectNone()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 10
            color: Theme.card
            border.width: 1
            border.color: Theme.separator
            clip: true

            ListView {
                id: files
                objectName: "relatedFileList"
                anchors.fill: parent
                anchors.margins: 1
                visible: plan.count > 0
                model: plan
                clip: true
                activeFocusOnTab: true
                keyNavigationEnabled: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Accessible.role: Accessible.List
                Accessible.name: qsTrId("uninstaller.review.section.relatedFiles")
                Keys.onSpacePressed: plan.toggle(currentIndex)
                delegate: UninstallerFileRow {
                    width: ListView.view.width
                    onToggled: plan.toggle(index)
                }
            }
            Text {
                objectName: "noRelatedFilesText"
                anchors.centerIn: parent
                width: parent.width - 40
                visible: plan.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("uninstaller.review.noRelatedFiles")
                color: Theme.secondaryText
            }
        }

        // The total and the way on.
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                text: qsTrId("uninstaller.review.footer.totalLabel")
                color: Theme.secondaryText
            }
            Text {
                objectName: "reviewTotal"
                Layout.fillWidth: true
                text: plan.totalText
                font.weight: Font.DemiBold
                color: Theme.text
                elide: Text.ElideRight
            }
            TintedButton {
                leftPadding: 16
                rightPadding: 16
                objectName: "uninstallButton"
                text: qsTrId("uninstaller.review.button.uninstall")
                destructive: true
                onClicked: confirm.open()
            }
        }
    }

    ConfirmDialog {
        id: confirm
        objectName: "uninstallConfirm"
        title: qsTrId("uninstaller.confirm.title")
        message: qsTrId("uninstaller.confirm.message")
        acceptText: qsTrId("uninstaller.button.uninstall")
        destructive: true
        onAccepted: plan.uninstall()
    }
}
