import QtQuick
import Tovlin

// Placeholder until the dashboard screen lands; replace this file whole.
PlaceholderScreen {
    objectName: "dashboardScreen"
    title: "Dashboard"
}
