import QtQuick
import Tovlin

// The detail area: one screen file per destination of the sidebar.
Loader {
    id: detail
    readonly property var navigation: App.navigation

    source: {
        switch (navigation.destination) {
        case Destination.Security:
            return "SecurityScreen.qml"
        case Destination.Module:
            return navigation.moduleID === Module.AppUninstaller ? "UninstallerScreen.qml" : "ModuleScreen.qml"
        default:
            return "DashboardScreen.qml"
        }
    }
}
