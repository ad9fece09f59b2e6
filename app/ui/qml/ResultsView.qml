import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// What a scan found: a sortable list with selection boxes, totals and the cleanup.
Item {
    id: resultsView
    objectName: "resultsView"
    property int moduleID
    readonly property var results: App.results
    readonly property var store: App.scanStore

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            Layout.bottomMargin: 10
            Symbol { name: Modules.symbol(resultsView.moduleID); color: Theme.moduleColor(resultsView.moduleID); size: 22 }
            Text {
                Layout.fillWidth: true
                text: qsTrId("results.toolbar.title")
                font.pixelSize: 20
                font.weight: Font.Bold
                color: Theme.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        // Column headers.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            spacing: 8
            SymbolButton {
                objectName: "selectAllBox"
                symbol: resultsView.results.selectionSymbol
                tint: resultsView.results.allSelected || resultsView.results.someSelected ? Theme.accent : Theme.secondaryText
                accessibleName: qsTrId("results.selectAll")
                checkable: true
                checked: resultsView.results.allSelected
                onClicked: resultsView.results.pressSelectionBox()
            }
            HeaderButton {
                objectName: "nameHeader"
                Layout.fillWidth: true
                label: qsTrId("results.column.name")
                arrow: resultsView.results.nameArrow
                onClicked: resultsView.results.pressNameHeader()
            }
            HeaderButton {
                objectName: "sizeHeader"
                Layout.preferredWidth: 120
                label: qsTrId("results.column.size")
                arrow: resultsView.results.sizeArrow
                alignRight: true
                onClicked: resultsView.results.pressSizeHeader()
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.separator }

        ListView {
            id: list
            objectName: "resultsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: resultsView.results
            reuseItems: true
            keyNavigationEnabled: true
            activeFocusOnTab: true
            currentIndex: 0
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("results.toolbar.title")
            Keys.onSpacePressed: resultsView.results.toggle(currentIndex)
            // Reaches the ids around it: Qt 6.4's Loader cannot make bound components.
            // qmllint disable unqualified
            delegate: ResultRow {
                width: ListView.view.width
                current: ListView.isCurrentItem && list.activeFocus
                onToggled: resultsView.results.toggle(index)
                onOpened: if (isPhoto) resultsView.preview(index)
            }
            // qmllint enable unqualified
        }

        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.separator }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 14
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            spacing: 12
            Text {
                objectName: "footerSelected"
                text: resultsView.results.selectedText
                color: Theme.text
            }
            Text {
                objectName: "footerSize"
                Layout.fillWidth: true
                text: resultsView.results.selectedSizeText
                color: Theme.secondaryText
                elide: Text.ElideRight
            }
            TintedButton {
                objectName: "cleanupButton"
                text: qsTrId("results.button.cleanup")
                tint: Theme.moduleColor(resultsView.moduleID)
                enabled: resultsView.store.selectedCount > 0
                onClicked: confirm.open()
            }
        }
    }

    ConfirmDialog {
        id: confirm
        objectName: "cleanupConfirm"
        title: qsTrId("results.confirm.title")
        message: qsTrId("results.confirm.message")
        acceptText: qsTrId("results.confirm.delete")
        destructive: true
        onAccepted: resultsView.store.cleanup()
    }

    function preview(row) {
        previewLoader.row = row
        previewLoader.active = true
    }

    Loader {
        id: previewLoader
        property int row: -1
        active: false
        // Reaches the ids around it: Qt 6.4's Loader cannot make bound components.
        // qmllint disable unqualified
        sourceComponent: PhotoPreviewSheet {
            row: previewLoader.row
            onClosed: previewLoader.active = false
            Component.onCompleted: open()
        }
        // qmllint enable unqualified
    }
}
