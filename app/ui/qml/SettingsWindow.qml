import QtQuick
import QtQuick.Controls
import Tovlin

// The settings window, opened from the menu and with Ctrl+,.
ApplicationWindow {
    id: settingsWindow
    objectName: "settingsWindow"
    title: qsTrId("menu.settings").replace("…", "")
    width: 560
    height: 520
    minimumWidth: 480
    minimumHeight: 400
    color: Theme.window

    SettingsScreen { anchors.fill: parent }
    Shortcut { sequences: [StandardKey.Close]; onActivated: settingsWindow.close() }
    Shortcut { sequence: "Escape"; onActivated: settingsWindow.close() }
}
