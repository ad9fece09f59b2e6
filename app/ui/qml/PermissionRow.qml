import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// One permission a module needs: granted in green, missing in red with what to do.
ColumnLayout {
    id: row
    property int permission
    property int moduleID
    property bool showDivider: false
    readonly property var permissions: App.permissions
    readonly property bool granted: permission === Permission.FullDiskAccess ? permissions.fdaGranted
                                    : permission === Permission.PhotosAccess ? permissions.photosGranted
                                    : permissions.helperInstalled
    readonly property color stateColor: granted ? Theme.granted : Theme.missing
    objectName: "permissionRow" + permission
    spacing: 8

    Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.separator; visible: row.showDivider }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: Modules.permissionLabel(row.permission) + ": "
                         + (row.granted ? qsTrId("modulescan.perm.granted") : qsTrId("modulescan.perm.missing"))
        Symbol { name: Modules.permissionSymbol(row.permission); color: row.stateColor; size: 18 }
        Text {
            Layout.fillWidth: true
            text: Modules.permissionLabel(row.permission)
            color: row.stateColor
            elide: Text.ElideRight
        }
        Symbol {
            objectName: "permissionState"
            name: row.granted ? "checkmark.circle.fill" : "xmark.circle.fill"
            color: row.stateColor
            size: 18
        }
        // What to do while it is missing.
        Button {
            horizontalPadding: 12
            objectName: "openSettingsButton"
            visible: !row.granted && (row.permission === Permission.FullDiskAccess
                     || (row.permission === Permission.PhotosAccess && row.permissions.photosStatus !== PhotoAccess.NotDetermined))
            text: qsTrId("common.button.openSettings")
            Accessible.name: text
            onClicked: App.explainPermission(row.permission)
        }
        Button {
            horizontalPadding: 12
            objectName: "allowAccessButton"
            visible: !row.granted && row.permission === Permission.PhotosAccess
                     && row.permissions.photosStatus === PhotoAccess.NotDetermined
            text: qsTrId("modulescan.perm.allowAccess")
            Accessible.name: text
            onClicked: App.requestPhotosAccess(row.moduleID)
        }
        Button {
            horizontalPadding: 12
            objectName: "installHelperButton"
            visible: !row.granted && row.permission === Permission.PrivilegedHelper
                     && row.permissions.canInstallHelper && !row.permissions.helperInstalling
            text: qsTrId("modulescan.perm.installHelper")
            Accessible.name: text
            onClicked: row.permissions.installHelper()
        }
        BusyIndicator {
            objectName: "helperProgress"
            visible: row.permission === Permission.PrivilegedHelper && row.permissions.helperInstalling
            running: visible
            implicitWidth: 24
            implicitHeight: 24
            Accessible.name: qsTrId("modulescan.perm.installing")
        }
    }
    Text {
        objectName: "helperError"
        Layout.fillWidth: true
        visible: row.permission === Permission.PrivilegedHelper && row.permissions.helperError !== ""
        text: row.permissions.helperError
        color: Theme.missing
        wrapMode: Text.WordWrap
        font.pixelSize: 12
    }
}
