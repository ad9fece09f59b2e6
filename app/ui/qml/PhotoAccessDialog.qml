import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// Asks the user whether Tovlin may use the photo library; the answer is recorded.
Dialog {
    id: dialog
    objectName: "photoAccessDialog"
    property int scanModuleID: -1

    anchors.centerIn: Overlay.overlay
    modal: true
    padding: 20
    header: DialogTitle { text: dialog.title }
    width: 460  // the main window is at least 1000 wide
    title: Modules.permissionLabel(Permission.PhotosAccess)
    closePolicy: Popup.CloseOnEscape
    onOpened: allowButton.forceActiveFocus()

    // A fixed width: the text's height follows it, never the other way round.
    contentItem: Text {
        text: qsTrId("permissiondialog.photos.request")
        wrapMode: Text.WordWrap
        color: Theme.text
    }
    footer: RowLayout {
        spacing: 10
        Item { Layout.fillWidth: true }
        Button {
            horizontalPadding: 12
            objectName: "denyButton"
            Layout.bottomMargin: 20
            text: qsTrId("permissiondialog.photos.deny")
            Accessible.name: text
            onClicked: { App.permissions.answerPhotosRequest(false, -1); dialog.close() }
            Keys.onReturnPressed: clicked()
        }
        TintedButton {
            id: allowButton
            objectName: "allowButton"
            Layout.bottomMargin: 20
            Layout.rightMargin: 20
            text: qsTrId("permissiondialog.photos.allow")
            onClicked: { App.permissions.answerPhotosRequest(true, dialog.scanModuleID); dialog.close() }
        }
    }
}
