import QtQuick
import QtQuick.Controls
import Tovlin

// What a permission means on this system and how to grant it.
Dialog {
    id: dialog
    objectName: "permissionHelp"
    property int permission: 0  // Permission.FullDiskAccess

    anchors.centerIn: Overlay.overlay
    modal: true
    padding: 20
    header: DialogTitle { text: dialog.title }
    width: 520  // the main window is at least 1000 wide
    title: Modules.permissionLabel(permission)
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.Close

    // A fixed width: the text's height follows it, never the other way round.
    contentItem: Text {
        text: dialog.permission === Permission.PhotosAccess ? qsTrId("permissiondialog.photos.message")
                                                            : qsTrId("permissiondialog.fullDiskAccess.message")
        wrapMode: Text.WordWrap
        color: Theme.text
    }
}
