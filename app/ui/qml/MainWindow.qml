import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The main window: the sidebar and the screen of its selection.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    title: "Tovlin"
    minimumWidth: 1000
    minimumHeight: 680
    width: 1100
    height: 720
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

    menuBar: MenuBar {
        Menu {
            title: "Tovlin"
            Action {
                text: qsTrId("menu.about")
                onTriggered: about.open()
            }
            Action {
                objectName: "checkForUpdatesAction"
                text: qsTrId("menu.checkForUpdates")
                enabled: App.updater.canCheckForUpdates
                onTriggered: {
                    App.updater.checkForUpdates()
                    updateDialog.open()
                }
            }
            MenuSeparator {}
            Action {
                text: qsTrId("menu.settings")
                shortcut: "Ctrl+,"
                onTriggered: window.showSettings()
            }
            MenuSeparator {}
            Action {
                text: qsTrId("menu.quit")
                shortcut: "Ctrl+Q"  // the desktop's Quit
                onTriggered: Qt.quit()
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Sidebar {
            Layout.preferredWidth: 220
            Layout.minimumWidth: 220
            Layout.maximumWidth: 220
            Layout.fillHeight: true
        }
        Rectangle { Layout.fillHeight: true; Layout.preferredWidth: 1; color: Theme.separator }
        DetailView {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    function showSettings() {
        settings.show()
        settings.raise()
        settings.requestActivate()
    }

    SettingsWindow { id: settings }

    PermissionHelpDialog { id: permissionHelp }
    PhotoAccessDialog { id: photoAccess }
    UpdateDialog { id: updateDialog }
    Connections {
        target: App
        function onPermissionHelpRequested(permission) {
            permissionHelp.permission = permission
            permissionHelp.open()
        }
        function onPhotosAccessRequested(moduleID) {
            photoAccess.scanModuleID = moduleID
            photoAccess.open()
        }
    }

    Dialog {
        id: about
        objectName: "aboutDialog"
        anchors.centerIn: Overlay.overlay
        width: 420
        modal: true
        padding: 20
        header: DialogTitle { text: about.title }
        title: qsTrId("menu.about")
        standardButtons: Dialog.Close
        closePolicy: Popup.CloseOnEscape
        // A fixed width: the text's height follows it, never the other way round.
        contentItem: Text {
            text: qsTrId("about.message")
            wrapMode: Text.WordWrap
            color: Theme.text
        }
    }
}
