import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The preview of a photo-library item: its picture or its video, and select / deselect /
// close. Closing pauses the video.
Dialog {
    id: sheet
    objectName: "photoPreview"
    property int row: -1
    readonly property var results: App.results
    readonly property string name: row >= 0 ? results.data(results.index(row, 0), ResultsModel.NameRole) : ""
    property bool selected: false

    anchors.centerIn: Overlay.overlay
    modal: true
    padding: 20
    header: DialogTitle { text: sheet.title }
    width: 600
    height: 560
    closePolicy: Popup.CloseOnEscape
    title: name

    function updateSelected() {
        selected = row >= 0 && results.data(results.index(row, 0), ResultsModel.SelectedRole)
    }
    onRowChanged: updateSelected()
    Component.onCompleted: updateSelected()

    Connections {
        target: sheet.results
        function onDataChanged() { sheet.updateSelected() }
    }

    PhotoPreview {
        id: preview
        localIdentifier: sheet.row >= 0 ? sheet.results.data(sheet.results.index(sheet.row, 0), ResultsModel.LocalIdentifierRole) : ""
    }

    Item {
        anchors.fill: parent
        Image {
            id: picture
            anchors.fill: parent
            visible: !preview.isVideo && preview.found
            asynchronous: true
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 1024
            sourceSize.height: 1024
            source: preview.found && !preview.isVideo && preview.localIdentifier !== ""
                    ? "image://photos/" + encodeURIComponent(preview.localIdentifier) : ""
        }
        Symbol {
            anchors.centerIn: parent
            visible: !preview.isVideo && preview.found && picture.status !== Image.Ready
            name: "photo"
            size: 64
            color: Theme.secondaryText
        }
        Loader {
            id: videoLoader
            anchors.fill: parent
            active: preview.isVideo && preview.videoSource != ""
            // Reaches the ids around it: Qt 6.4's Loader cannot make bound components.
            // qmllint disable unqualified
            sourceComponent: VideoPane {
                id: pane
                source: preview.videoSource
                onFailed: preview.videoFailed()
                Connections {
                    target: sheet
                    function onClosed() { pane.pause() }
                }
            }
            // qmllint enable unqualified
        }
        ColumnLayout {
            anchors.centerIn: parent
            visible: preview.loading || preview.error !== ""
            spacing: 10
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: preview.loading
                running: visible
                Accessible.name: qsTrId("results.video.loading")
            }
            Text {
                objectName: "previewMessage"
                Layout.alignment: Qt.AlignHCenter
                text: preview.loading ? qsTrId("results.video.loading") : preview.error
                color: Theme.text
            }
            Button {
                horizontalPadding: 12
                objectName: "retryButton"
                Layout.alignment: Qt.AlignHCenter
                visible: preview.found && preview.isVideo && preview.error !== ""
                text: qsTrId("results.video.retry")
                Accessible.name: text
                onClicked: preview.retry()
            }
        }
    }

    footer: RowLayout {
        spacing: 10
        Item { Layout.fillWidth: true }
        Button {
            horizontalPadding: 12
            objectName: "selectButton"
            Layout.bottomMargin: 20
            text: sheet.selected ? qsTrId("results.photo.button.deselect") : qsTrId("results.photo.button.select")
            Accessible.name: text
            onClicked: sheet.results.toggle(sheet.row)
        }
        Button {
            horizontalPadding: 12
            objectName: "closeButton"
            Layout.bottomMargin: 20
            Layout.rightMargin: 20
            text: qsTrId("results.photo.button.close")
            Accessible.name: text
            onClicked: sheet.close()
        }
    }
}
