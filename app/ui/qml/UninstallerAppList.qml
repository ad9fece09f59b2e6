pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The installed applications: count and refresh, the search field, a word on what comes
// next, sortable columns and one row per application shown.
Item {
    id: listView
    objectName: "uninstallerList"
    required property AppListModel apps
    readonly property var store: App.uninstallerStore

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            Layout.bottomMargin: 12
            spacing: 12
            Symbol { name: Modules.symbol(Module.AppUninstaller); color: Theme.moduleColor(Module.AppUninstaller); size: 22 }
            Text {
                objectName: "appCount"
                Layout.fillWidth: true
                text: qsTrId("uninstaller.list.count").arg(listView.apps.count)
                font.pixelSize: 20
                font.weight: Font.Bold
                color: Theme.text
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Button {
                objectName: "refreshButton"
                text: qsTrId("uninstaller.button.refresh")
                Accessible.name: text
                onClicked: listView.store.loadApps()
            }
        }

        // The search field: magnifying glass, the text, and a clear button while it has text.
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            implicitHeight: 34
            radius: 8
            color: Theme.card
            border.width: search.activeFocus ? 2 : 1
            border.color: search.activeFocus ? Theme.accent : Theme.separator
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 4
                spacing: 6
                Symbol { name: "magnifyingglass"; size: 18; color: Theme.secondaryText }
                TextField {
                    id: search
                    objectName: "searchField"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("uninstaller.list.searchPlaceholder")
                    text: listView.apps.searchText
                    background: null
                    leftPadding: 0
                    color: Theme.text
                    placeholderTextColor: Theme.secondaryText
                    selectByMouse: true
                    Accessible.name: placeholderText
                    onTextChanged: listView.apps.searchText = text
                    Keys.onEscapePressed: search.clear()
                    Keys.onDownPressed: list.forceActiveFocus()
                }
                SymbolButton {
                    objectName: "clearSearchButton"
                    visible: search.text !== ""
                    symbol: "xmark.circle.fill"
                    symbolSize: 16
                    implicitWidth: 24
                    implicitHeight: 24
                    tint: Theme.secondaryText
                    accessibleName: qsTrId("uninstaller.list.clearSearch")
                    onClicked: { search.clear(); search.forceActiveFocus() }
                }
            }
        }

        // What happens next, before anything is removed.
        Rectangle {
            objectName: "infoBar"
            Layout.fillWidth: true
            Layout.margins: 20
            Layout.topMargin: 12
            Layout.bottomMargin: 8
            implicitHeight: infoRow.implicitHeight + 16
            radius: 8
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.12)
            RowLayout {
                id: infoRow
                anchors.fill: parent
                anchors.margins: 8
                anchors.leftMargin: 12
                spacing: 8
                Symbol { Layout.alignment: Qt.AlignTop; name: "info.circle"; size: 18; color: Theme.accent }
                Text {
                    Layout.fillWidth: true
                    text: qsTrId("uninstaller.list.infoBar")
                    wrapMode: Text.WordWrap
                    color: Theme.text
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            spacing: 8
            Item { implicitWidth: 32 }
            HeaderButton {
                objectName: "nameHeader"
                Layout.fillWidth: true
                label: qsTrId("results.column.name")
                arrow: listView.apps.nameArrow
                onClicked: listView.apps.pressNameHeader()
            }
            HeaderButton {
                objectName: "sizeHeader"
                Layout.preferredWidth: 120
                label: qsTrId("results.column.size")
                arrow: listView.apps.sizeArrow
                alignRight: true
                onClicked: listView.apps.pressSizeHeader()
            }
            Item { implicitWidth: 22 }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.separator }

        ListView {
            id: list
            objectName: "appList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: listView.apps
            reuseItems: true
            keyNavigationEnabled: true
            activeFocusOnTab: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("uninstaller.review.backLabel")
            Keys.onReturnPressed: listView.apps.open(currentIndex)
            Keys.onEnterPressed: listView.apps.open(currentIndex)
            delegate: UninstallerAppRow {
                width: ListView.view.width
                current: ListView.isCurrentItem && list.activeFocus
                onOpened: listView.apps.open(index)
            }

            Text {
                objectName: "emptyListText"
                anchors.centerIn: parent
                width: Math.min(parent.width - 80, 480)
                visible: list.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.secondaryText
                text: listView.apps.searchText !== "" ? qsTrId("uninstaller.list.noMatch").arg(listView.apps.searchText)
                                                      : qsTrId("uninstaller.list.empty")
            }
        }
    }
}
