import QtQuick
import Tovlin

// The screen's components reach the ids around them: Qt 6.4's Loader cannot make bound
// components ("outside its creation context"), so qmllint is told this is intended.
// qmllint disable unqualified

// The security scan: one view per state of the security store. Everything but the open
// hint sheet lives in the store, so leaving and coming back shows the scan as it is.
Rectangle {
    id: screen
    objectName: "securityScreen"
    readonly property var store: App.securityStore

    color: Theme.window

    FindingsModel {
        id: findingList
        objectName: "findingsModel"
        store: screen.store
    }

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (findingList.state) {
            case FindingsModel.Scanning: return scanning
            case FindingsModel.Remediating: return remediating
            case FindingsModel.Results: return results
            default: return idle
            }
        }
    }

    Component { id: idle; SecurityIdle { findings: findingList } }
    Component {
        id: scanning
        BusyMessage {
            objectName: "securityScanning"
            text: screen.store.progress
            cancellable: true
            cancelText: qsTrId("security.scan.cancelButton")
            onCancelled: screen.store.cancelScan()
        }
    }
    Component {
        id: remediating
        BusyMessage {
            objectName: "securityRemediating"
            text: qsTrId("security.scan.remediating")
        }
    }
    Component {
        id: results
        SecurityResults {
            findings: findingList
            onInfoRequested: (row) => {
                sheet.finding = findingList.sheet(row)
                sheet.open()
            }
        }
    }

    RemediationHintSheet { id: sheet }
}
