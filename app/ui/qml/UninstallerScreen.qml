import QtQuick
import Tovlin

// The screen's components reach the ids around them: Qt 6.4's Loader cannot make bound
// components ("outside its creation context"), so qmllint is told this is intended.
// qmllint disable unqualified

// The uninstaller: one sub-screen per phase of the uninstaller store. The application
// list stays built while a review or a removal is shown, so coming back finds the search
// text, the order and the scroll position as they were.
Rectangle {
    id: screen
    objectName: "uninstallerScreen"
    readonly property var store: App.uninstallerStore

    color: Theme.window

    UninstallerStatus {
        id: uninstaller
        objectName: "uninstallerStatus"
        store: screen.store
    }
    AppListModel {
        id: appList
        objectName: "appListModel"
        store: screen.store
    }

    Component.onCompleted: if (uninstaller.phase === UninstallerStatus.Idle) store.loadApps()

    UninstallerAppList {
        anchors.fill: parent
        apps: appList
        visible: uninstaller.phase === UninstallerStatus.Ready
    }

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (uninstaller.phase) {
            case UninstallerStatus.Idle:
            case UninstallerStatus.Loading: return loading
            case UninstallerStatus.SearchingRelated: return searching
            case UninstallerStatus.Reviewing: return review
            case UninstallerStatus.Uninstalling: return removal
            case UninstallerStatus.Complete: return complete
            case UninstallerStatus.Failed: return failure
            default: return null
            }
        }
    }

    Component {
        id: loading
        BusyMessage { text: qsTrId("uninstaller.scanning") }
    }
    Component {
        id: searching
        BusyMessage {
            text: qsTrId("uninstaller.searching").arg(uninstaller.searchedName)
            cancellable: true
            onCancelled: screen.store.cancelReview()
        }
    }
    Component { id: review; UninstallerReview {} }
    Component {
        id: removal
        UninstallerProgress {
            percent: uninstaller.percent
            fraction: uninstaller.fraction
            statusMessage: uninstaller.statusMessage
            done: uninstaller.done
            total: uninstaller.total
        }
    }
    Component {
        id: complete
        MessageView {
            objectName: "uninstallComplete"
            symbol: "checkmark.circle.fill"
            symbolColor: Theme.granted
            title: qsTrId("uninstaller.complete.title")
            text: qsTrId("uninstaller.complete.freed").arg(uninstaller.freedText)
            TintedButton {
                leftPadding: 16
                rightPadding: 16
                objectName: "doneButton"
                text: qsTrId("common.button.done")
                onClicked: screen.store.backToList()
            }
        }
    }
    Component {
        id: failure
        MessageView {
            objectName: "uninstallFailure"
            symbol: "exclamationmark.triangle.fill"
            symbolColor: Theme.missing
            title: qsTrId("uninstaller.error.title")
            text: uninstaller.errorMessage
            TintedButton {
                leftPadding: 16
                rightPadding: 16
                objectName: "doneButton"
                text: qsTrId("common.button.done")
                onClicked: screen.store.backToList()
            }
        }
    }
}
