import QtQuick
import QtQuick.Controls
import Tovlin

// The scan found nothing.
MessageView {
    id: emptyView
    property int moduleID
    objectName: "emptyView"
    symbol: "checkmark.circle.fill"
    symbolColor: Theme.success
    title: qsTrId("modulescan.empty.title")
    text: qsTrId("modulescan.empty.subtitle")
    Button {
        horizontalPadding: 12
        objectName: "scanAgainButton"
        text: qsTrId("modulescan.button.scanAgain")
        Accessible.name: text
        onClicked: App.scanStore.startScan(emptyView.moduleID)
    }
}
