import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// A question with a cancel button and one action; Escape cancels.
Dialog {
    id: dialog
    property string message
    property string acceptText
    property bool destructive: false

    anchors.centerIn: Overlay.overlay
    modal: true
    padding: 20
    header: DialogTitle { text: dialog.title }
    width: 440  // the main window is at least 1000 wide
    closePolicy: Popup.CloseOnEscape
    onOpened: cancelButton.forceActiveFocus()

    // A fixed width: the text's height follows it, never the other way round.
    contentItem: Text {
        text: dialog.message
        wrapMode: Text.WordWrap
        color: Theme.text
    }
    footer: RowLayout {
        spacing: 10
        Item { Layout.fillWidth: true }
        Button {
            horizontalPadding: 12
            id: cancelButton
            objectName: "cancelButton"
            Layout.bottomMargin: 20
            text: qsTrId("common.button.cancel")
            Accessible.name: text
            onClicked: dialog.reject()
            Keys.onReturnPressed: dialog.reject()
        }
        TintedButton {
            objectName: "acceptButton"
            Layout.bottomMargin: 20
            Layout.rightMargin: 20
            text: dialog.acceptText
            destructive: dialog.destructive
            onClicked: dialog.accept()
        }
    }
}
