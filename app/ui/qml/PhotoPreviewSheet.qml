import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The preview of a photo-library item: its picture, and select / deselect / close.
Dialog {
    id: sheet
    objectName: "photoPreview"
    property int row: -1
    readonly property var results: App.results
    readonly property string name: row >= 0 ? results.data(results.index(row, 0), ResultsModel.NameRole) : ""
    readonly property string localIdentifier: row >= 0 ? results.data(results.index(row, 0), ResultsModel.LocalIdentifierRole) : ""
    property bool selected: row >= 0 && results.data(results.index(row, 0), ResultsModel.SelectedRole)

    anchors.centerIn: Overlay.overlay
    modal: true
    width: 560
    height: 520
    closePolicy: Popup.CloseOnEscape
    title: name
    Accessible.role: Accessible.Dialog
    Accessible.name: name

    Connections {
        target: sheet.results
        function onDataChanged() {
            sheet.selected = sheet.row >= 0 && sheet.results.data(sheet.results.index(sheet.row, 0), ResultsModel.SelectedRole)
        }
    }

    contentItem: Image {
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(1024, 1024)
        source: sheet.localIdentifier !== "" ? "image://photos/" + encodeURIComponent(sheet.localIdentifier) : ""
    }

    footer: RowLayout {
        spacing: 10
        Item { Layout.fillWidth: true }
        Button {
            objectName: "selectButton"
            Layout.bottomMargin: 12
            text: sheet.selected ? qsTrId("results.photo.button.deselect") : qsTrId("results.photo.button.select")
            Accessible.name: text
            onClicked: sheet.results.toggle(sheet.row)
        }
        Button {
            objectName: "closeButton"
            Layout.bottomMargin: 12
            Layout.rightMargin: 12
            text: qsTrId("results.photo.button.close")
            Accessible.name: text
            onClicked: sheet.close()
        }
    }
}
