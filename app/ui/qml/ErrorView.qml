import QtQuick
import QtQuick.Controls
import Tovlin

// The module's scan failed before it found anything.
MessageView {
    id: errorView
    property int moduleID
    objectName: "errorView"
    symbol: "exclamationmark.triangle.fill"
    symbolColor: Theme.caution
    title: qsTrId("modulescan.error.scanFailed")
    text: App.scanStore.moduleErrorDescription(moduleID)
    hint: qsTrId("modulescan.error.helperHint")
    Button {
        horizontalPadding: 12
        text: qsTrId("common.button.openSettings")
        Accessible.name: text
        onClicked: App.explainPermission(Permission.FullDiskAccess)
    }
    Button {
        horizontalPadding: 12
        objectName: "tryAgainButton"
        text: qsTrId("modulescan.button.tryAgain")
        Accessible.name: text
        onClicked: App.scanStore.startScan(errorView.moduleID)
    }
}
