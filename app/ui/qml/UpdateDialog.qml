import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The one dialog of the updater: checking, up to date, a newer version, or the error.
Dialog {
    id: dialog
    objectName: "updateDialog"
    readonly property var updater: App.updater

    anchors.centerIn: Overlay.overlay
    modal: true
    padding: 20
    header: DialogTitle { text: dialog.title }
    width: 460  // the main window is at least 1000 wide
    title: qsTrId("updater.title")
    closePolicy: Popup.CloseOnEscape

    contentItem: RowLayout {
        spacing: 12
        BusyIndicator {
            visible: dialog.updater.outcome === UpdateOutcome.Checking
            running: visible
            Accessible.name: qsTrId("updater.checking")
        }
        Text {
            objectName: "updateMessage"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Theme.text
            text: {
                switch (dialog.updater.outcome) {
                case UpdateOutcome.UpToDate:
                    return qsTrId("updater.upToDate").arg(dialog.updater.currentVersion)
                case UpdateOutcome.Available:
                    return qsTrId("updater.available").arg(dialog.updater.latestVersion).arg(dialog.updater.currentVersion)
                case UpdateOutcome.Failed:
                    return qsTrId("updater.failed").arg(dialog.updater.error)
                default:
                    return qsTrId("updater.checking")
                }
            }
        }
    }
    footer: RowLayout {
        spacing: 10
        Item { Layout.fillWidth: true }
        Button {
            horizontalPadding: 12
            objectName: "downloadButton"
            Layout.bottomMargin: 20
            visible: dialog.updater.outcome === UpdateOutcome.Available && dialog.updater.downloadLink.toString() !== ""
            text: qsTrId("updater.download")
            Accessible.name: text
            onClicked: Qt.openUrlExternally(dialog.updater.downloadLink)
        }
        Button {
            horizontalPadding: 12
            objectName: "closeButton"
            Layout.bottomMargin: 20
            Layout.rightMargin: 20
            text: qsTrId("common.button.close")
            Accessible.name: text
            onClicked: dialog.close()
        }
    }
}
