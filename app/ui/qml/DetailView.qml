import QtQuick
import Tovlin

// The detail area: one screen file per destination of the sidebar.
Loader {
    id: detail
    readonly property var navigation: App.navigation

    source: {
        switch (navigation.destination) {
        case Destination.security:
            return "SecurityScreen.qml"
        case Destination.module:
            return navigation.moduleID === Module.appUninstaller ? "UninstallerScreen.qml" : "ModuleScreen.qml"
        default:
            return "DashboardScreen.qml"
        }
    }
}
