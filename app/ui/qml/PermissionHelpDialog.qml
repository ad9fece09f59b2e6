import QtQuick
import QtQuick.Controls
import Tovlin

// What a permission means on this system and how to grant it.
Dialog {
    id: dialog
    objectName: "permissionHelp"
    property int permission: 0  // Permission.fullDiskAccess

    anchors.centerIn: Overlay.overlay
    modal: true
    width: Math.min(520, Overlay.overlay ? Overlay.overlay.width - 80 : 520)
    title: Modules.permissionLabel(permission)
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.Close

    // The text's height follows the dialog's width, never the other way round.
    contentItem: Item {
        implicitHeight: messageText.implicitHeight
        Text {
            id: messageText
            width: parent.width
            text: dialog.permission === Permission.photosAccess ? qsTrId("permissiondialog.photos.message")
                                                                : qsTrId("permissiondialog.fullDiskAccess.message")
            wrapMode: Text.WordWrap
            color: Theme.text
        }
    }
}
