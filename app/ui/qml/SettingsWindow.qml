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
    // Controls take the desktop's palette through the window (see Theme).
    palette.window: Theme.window
    palette.windowText: Theme.text
    palette.base: Theme.card
    palette.alternateBase: Theme.window
    palette.text: Theme.text
    palette.button: Theme.button
    palette.buttonText: Theme.buttonText
    palette.highlight: Theme.accent
    palette.highlightedText: Theme.highlightedText
    palette.placeholderText: Theme.placeholderText
    palette.light: Theme.shadeLight
    palette.midlight: Theme.shadeMidlight
    palette.mid: Theme.shadeMid
    palette.dark: Theme.shadeDark
    palette.shadow: Theme.shadow
    palette.toolTipBase: Theme.toolTipBase
    palette.toolTipText: Theme.toolTipText
    palette.disabled.text: Theme.disabledText
    palette.disabled.windowText: Theme.disabledText
    palette.disabled.buttonText: Theme.disabledText

    SettingsScreen { anchors.fill: parent }
    Shortcut { sequence: "Ctrl+W"; onActivated: settingsWindow.close() }  // the desktop's Close
    Shortcut { sequence: "Escape"; onActivated: settingsWindow.close() }
}
