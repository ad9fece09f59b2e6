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
    color: Palette.window

    menuBar: MenuBar {
        Menu {
            title: "Tovlin"
            Action {
                text: qsTrId("menu.about")
                onTriggered: about.open()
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
                shortcut: StandardKey.Quit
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
        Rectangle { Layout.fillHeight: true; Layout.preferredWidth: 1; color: Palette.separator }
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
    Connections {
        target: App
        function onPermissionHelpRequested(permission) {
            permissionHelp.permission = permission
            permissionHelp.open()
        }
    }

    Dialog {
        id: about
        anchors.centerIn: Overlay.overlay
        modal: true
        title: qsTrId("menu.about")
        standardButtons: Dialog.Close
        closePolicy: Popup.CloseOnEscape
        contentItem: Text {
            text: qsTrId("about.message")
            wrapMode: Text.WordWrap
            color: Palette.text
        }
    }
}
