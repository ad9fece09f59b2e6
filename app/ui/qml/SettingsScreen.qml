import QtQuick
import Tovlin

// Placeholder until the settings screen lands; replace this file whole.
PlaceholderScreen {
    objectName: "settingsScreen"
    title: "Settings"
}
