pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tovlin

// The settings window's content: the interface language, the permissions Tovlin works
// with, the privileged helper and the folders scans pass over.
Rectangle {
    id: screen
    objectName: "settingsScreen"
    color: Theme.window

    readonly property var permissions: App.permissions
    readonly property bool onScreen: visible && Window.window !== null && Window.window.visible
    readonly property alias model: settingsModel

    SettingsModel {
        id: settingsModel
        objectName: "settingsModel"
        settings: App.settings
    }

    // Each time the screen comes on screen: the stored language, and where every
    // permission stands now (granted in the system settings meanwhile, for example).
    onOnScreenChanged: if (onScreen) appear()
    Component.onCompleted: if (onScreen) appear()
    function appear() {
        settingsModel.appear()
        permissions.refresh()
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 18

            Text {
                Layout.topMargin: 22
                Layout.leftMargin: 24
                text: qsTrId("settings.title")
                color: Theme.text
                font.pixelSize: 22
                font.weight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            // The interface language.
            Section {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                title: qsTrId("settings.section.language")

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Text {
                        Layout.fillWidth: true
                        text: qsTrId("settings.language.label")
                        color: Theme.text
                        font.pixelSize: 13
                        elide: Text.ElideRight
                    }
                    ComboBox {
                        id: languagePicker
                        objectName: "languagePicker"
                        Layout.preferredWidth: 200
                        model: settingsModel.languageOptions
                        textRole: "label"
                        valueRole: "code"
                        currentIndex: settingsModel.selectedLanguageIndex
                        Accessible.name: qsTrId("settings.language.label")
                        onActivated: index => settingsModel.chooseLanguage(index)
                    }
                }
                RowLayout {
                    objectName: "restartNotice"
                    Layout.fillWidth: true
                    visible: settingsModel.needsRestart
                    spacing: 12
                    Symbol { name: "arrow.clockwise"; color: Theme.secondaryText; size: 16 }
                    Text {
                        Layout.fillWidth: true
                        text: qsTrId("settings.language.restartRequired")
                        color: Theme.secondaryText
                        font.pixelSize: 12
                        wrapMode: Text.WordWrap
                    }
                    Button {
                        horizontalPadding: 12
                        objectName: "restartButton"
                        flat: true
                        text: qsTrId("settings.language.restart")
                        Accessible.name: text
                        Keys.onReturnPressed: clicked()
                        onClicked: App.relaunch()
                    }
                }
            }

            // The permissions.
            Section {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                title: qsTrId("settings.section.permissions")

                SettingsRow {
                    id: fdaRow
                    objectName: "fdaRow"
                    readonly property bool granted: screen.permissions.fdaGranted
                    Layout.fillWidth: true
                    icon: granted ? "lock.open.fill" : "lock.fill"
                    iconColor: granted ? Theme.granted : Theme.secondaryText
                    label: qsTrId("settings.fda.label")
                    status: granted ? qsTrId("settings.fda.granted") : qsTrId("settings.fda.required")
                    Symbol {
                        visible: fdaRow.granted
                        name: "checkmark.circle.fill"; color: Theme.granted; size: 20
                    }
                    Button {
                        horizontalPadding: 12
                        objectName: "fdaOpenSettings"
                        visible: !fdaRow.granted
                        text: qsTrId("common.button.openSettings")
                        Accessible.name: text
                        Keys.onReturnPressed: clicked()
                        onClicked: screen.explain(Permission.FullDiskAccess)
                    }
                }
                Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.separator }
                SettingsRow {
                    id: photosRow
                    objectName: "photosRow"
                    readonly property int photos: screen.permissions.photosStatus
                    readonly property bool granted: photos === PhotoAccess.Authorized
                    Layout.fillWidth: true
                    icon: granted ? "photo.fill" : "photo"
                    iconColor: granted ? Theme.granted : Theme.secondaryText
                    label: qsTrId("settings.photos.label")
                    status: settingsModel.photosStatusText(photos)
                    Symbol {
                        visible: photosRow.granted
                        name: "checkmark.circle.fill"; color: Theme.granted; size: 20
                    }
                    Button {
                        horizontalPadding: 12
                        objectName: "photosAllowAccess"
                        visible: photosRow.photos === PhotoAccess.NotDetermined
                        text: qsTrId("settings.photos.allowAccess")
                        Accessible.name: text
                        Keys.onReturnPressed: clicked()
                        onClicked: screen.askPhotoAccess()
                    }
                    Button {
                        horizontalPadding: 12
                        objectName: "photosOpenSettings"
                        visible: !photosRow.granted && photosRow.photos !== PhotoAccess.NotDetermined
                        text: qsTrId("common.button.openSettings")
                        Accessible.name: text
                        Keys.onReturnPressed: clicked()
                        onClicked: screen.explain(Permission.PhotosAccess)
                    }
                }
                Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.separator }
                SettingsRow {
                    id: helperRow
                    objectName: "helperRow"
                    readonly property bool installed: screen.permissions.helperInstalled
                    Layout.fillWidth: true
                    icon: installed ? "checkmark.shield.fill" : "shield.slash"
                    iconColor: installed ? Theme.granted : Theme.secondaryText
                    label: qsTrId("settings.helper.label")
                    status: installed ? qsTrId("settings.helper.installed") : qsTrId("settings.helper.required")
                    Symbol {
                        visible: helperRow.installed
                        name: "checkmark.circle.fill"; color: Theme.granted; size: 20
                    }
                    Button {
                        horizontalPadding: 12
                        objectName: "installHelperButton"
                        visible: !helperRow.installed && screen.permissions.canInstallHelper
                                 && !screen.permissions.helperInstalling
                        text: qsTrId("settings.helper.button.install")
                        Accessible.name: text
                        Keys.onReturnPressed: clicked()
                        onClicked: screen.permissions.installHelper()
                    }
                    BusyIndicator {
                        objectName: "helperProgress"
                        visible: screen.permissions.helperInstalling
                        running: visible
                        implicitWidth: 24
                        implicitHeight: 24
                        Accessible.name: qsTrId("settings.helper.installing")
                    }
                }
                Text {
                    objectName: "helperCaption"
                    readonly property bool moveToApps: !screen.permissions.canInstallHelper
                                                       && !screen.permissions.helperInstalled
                    Layout.fillWidth: true
                    Layout.leftMargin: 36
                    visible: text !== ""
                    text: moveToApps ? qsTrId("settings.helper.moveToApps")
                                     : screen.permissions.helperFailure !== ""
                                       ? settingsModel.helperErrorText(screen.permissions.helperFailure) : ""
                    color: moveToApps ? Theme.caution : Theme.missing
                    font.pixelSize: 11
                    wrapMode: Text.WordWrap
                }
            }

            // The folders every scan passes over.
            Section {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.bottomMargin: 24
                title: qsTrId("settings.section.excludedFolders")

                Repeater {
                    objectName: "excludedFolders"
                    model: App.settings.excludedFolders
                    RowLayout {
                        id: folderRow
                        required property string modelData
                        Layout.fillWidth: true
                        spacing: 10
                        Symbol { name: "folder"; color: Theme.accent; size: 18 }
                        Text {
                            Layout.fillWidth: true
                            text: folderRow.modelData
                            color: Theme.text
                            font.pixelSize: 12
                            elide: Text.ElideMiddle
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        SymbolButton {
                            objectName: "removeFolder"
                            symbol: "minus.circle.fill"
                            tint: Theme.missing
                            symbolSize: 18
                            accessibleName: qsTrId("settings.folders.button.remove") + " " + folderRow.modelData
                            onClicked: settingsModel.removeFolder(folderRow.modelData)
                        }
                    }
                }
                Text {
                    objectName: "noExcludedFolders"
                    Layout.fillWidth: true
                    visible: App.settings.excludedFolders.length === 0
                    text: qsTrId("settings.folders.empty")
                    color: Theme.secondaryText
                    font.pixelSize: 12
                    wrapMode: Text.WordWrap
                }
                // The last change of the settings could not be saved (it holds for this
                // run only), and the system's reason.
                Text {
                    objectName: "settingsWriteError"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: App.settings.writeError === "" ? ""
                          : qsTrId("settings.folders.saveFailed") + "\n" + App.settings.writeError
                    color: Theme.missing
                    font.pixelSize: 11
                    wrapMode: Text.WordWrap
                }
                Button {
                    horizontalPadding: 12
                    objectName: "addFolderButton"
                    text: qsTrId("settings.folders.button.add")
                    Accessible.name: text
                    Keys.onReturnPressed: clicked()
                    onClicked: folderDialog.open()
                }
            }
        }
    }

    function explain(permission) {
        if (!permissionHelp)
            permissionHelp = permissionHelpDialog.createObject(screen)
        permissionHelp.permission = permission
        permissionHelp.open()
    }

    // Made when first needed, so the main window's dialogs of the same kind stay the
    // only ones until then; narrower than the main window's (the settings window may
    // be 480 wide).
    property var permissionHelp: null
    property var photoAccess: null
    Component {
        id: permissionHelpDialog
        PermissionHelpDialog { objectName: "settingsPermissionHelp"; width: 440 }
    }
    Component {
        id: photoAccessDialog
        PhotoAccessDialog { objectName: "settingsPhotoAccess"; width: 440 }
    }
    function askPhotoAccess() {
        if (!photoAccess)
            photoAccess = photoAccessDialog.createObject(screen)
        photoAccess.open()
    }

    FolderDialog {
        id: folderDialog
        objectName: "folderDialog"
        title: qsTrId("settings.folders.chooserTitle")
        onAccepted: settingsModel.addFolder(selectedFolder)
    }
}
