import QtQuick
import Tovlin

// One cleanup module's screen. It follows the scan store only while the store's last
// scan was started for this module; otherwise it shows its idle screen.
Rectangle {
    id: screen
    objectName: "moduleScreen"
    property int moduleID: App.navigation.moduleID
    readonly property var store: App.scanStore
    readonly property bool ours: store.lastScanModule === moduleID

    color: Theme.window

    // The name of the state the screen shows: idle, scanning, cleaning, results, empty,
    // error or complete.
    readonly property string view: {
        if (!ours)
            return "idle"
        switch (store.state) {
        case ScanPhase.Complete: return "complete"
        case ScanPhase.Cleaning: return "cleaning"
        case ScanPhase.Scanning: return "scanning"
        case ScanPhase.Results:
            if (store.itemCount > 0)
                return "results"
            return store.moduleErrorDescription(moduleID) !== "" ? "error" : "empty"
        default:
            return "idle"
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (screen.view) {
            case "complete": return completion
            case "cleaning":
            case "scanning": return scanning
            case "results": return results
            case "error": return error
            case "empty": return empty
            default: return idle
            }
        }
    }

    // Not bound components: Qt 6.4's Loader refuses to make those ("outside its creation
    // context"), so qmllint is told that reaching screen from them is intended.
    // qmllint disable unqualified
    Component { id: idle; IdleView { moduleID: screen.moduleID } }
    Component { id: scanning; ScanningView { isCleaning: screen.view === "cleaning" } }
    Component { id: results; ResultsView { moduleID: screen.moduleID } }
    Component { id: error; ErrorView { moduleID: screen.moduleID } }
    Component { id: empty; EmptyView { moduleID: screen.moduleID } }
    Component { id: completion; CompletionView { moduleID: screen.moduleID } }
    // qmllint enable unqualified
}
