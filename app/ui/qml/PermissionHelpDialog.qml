import QtQuick
import QtQuick.Controls
import Tovlin

// What a permission means on this system and how to grant it.
Dialog {
    id: dialog
    objectName: "permissionHelp"
    property int permission: Permission.fullDiskAccess

    anchors.centerIn: Overlay.overlay
    modal: true
    width: Math.min(520, Overlay.overlay ? Overlay.overlay.width - 80 : 520)
    title: Modules.permissionLabel(permission)
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.Close
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    contentItem: Text {
        text: dialog.permission === Permission.photosAccess ? qsTrId("permissiondialog.photos.message")
                                                            : qsTrId("permissiondialog.fullDiskAccess.message")
        wrapMode: Text.WordWrap
        color: Palette.text
    }
}
