import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// How to fix a finding by hand: its title and detail, then the hint when there is one.
Dialog {
    id: sheet
    objectName: "remediationSheet"
    property var finding: ({})

    anchors.centerIn: Overlay.overlay
    modal: true
    padding: 20
    width: 480  // the main window is at least 1000 wide
    closePolicy: Popup.CloseOnEscape
    onOpened: dismiss.forceActiveFocus()

    ColumnLayout {
        anchors.fill: parent
        spacing: 10
        Text {
            objectName: "sheetTitle"
            Layout.fillWidth: true
            text: sheet.finding.title || ""
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
            color: Theme.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            text: sheet.finding.detail || ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.secondaryText
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            visible: hintText.text !== ""
            color: Theme.separator
        }
        Text {
            objectName: "sheetHintHeading"
            visible: hintText.text !== ""
            text: "How to fix:"
            font.weight: Font.Bold
            color: Theme.text
        }
        Text {
            id: hintText
            objectName: "sheetHint"
            Layout.fillWidth: true
            visible: text !== ""
            text: sheet.finding.hint || ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.text
        }
    }
    footer: RowLayout {
        Item { Layout.fillWidth: true }
        TintedButton {
            leftPadding: 16
            rightPadding: 16
            id: dismiss
            objectName: "dismissButton"
            Layout.bottomMargin: 20
            Layout.rightMargin: 20
            text: "Dismiss"
            onClicked: sheet.close()
        }
    }
}
