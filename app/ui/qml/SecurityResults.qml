import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The list's delegates reach the ids around them: Qt 6.4 cannot make its section delegate
// a bound component, so qmllint is told this is intended.
// qmllint disable unqualified

// A finished scan: the counts (or the all-clear), rescan, the remove-selected button
// while something is ticked, and the findings grouped critical, warnings, info.
Item {
    id: results
    objectName: "securityResults"
    required property FindingsModel findings
    readonly property var store: App.securityStore
    signal infoRequested(int row)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            objectName: "resultsHeader"
            Layout.fillWidth: true
            Layout.margins: 20
            Layout.bottomMargin: 12
            spacing: 16
            RowLayout {
                objectName: "criticalLabel"
                visible: results.store.criticalCount > 0
                spacing: 6
                Symbol { name: "exclamationmark.triangle.fill"; size: 20; color: Theme.missing }
                Text {
                    objectName: "criticalText"
                    text: qsTrId("security.results.criticalCount").arg(results.store.criticalCount)
                    font.weight: Font.DemiBold
                    color: Theme.missing
                }
            }
            RowLayout {
                objectName: "warningLabel"
                visible: results.store.warningCount > 0
                spacing: 6
                Symbol { name: "exclamationmark.circle.fill"; size: 20; color: Theme.caution }
                Text {
                    objectName: "warningText"
                    text: qsTrId("security.results.warningCount").arg(results.store.warningCount)
                    font.weight: Font.DemiBold
                    color: Theme.caution
                }
            }
            RowLayout {
                objectName: "noThreatsLabel"
                visible: results.findings.count === 0
                spacing: 6
                Symbol { name: "checkmark.shield.fill"; size: 20; color: Theme.granted }
                Text {
                    objectName: "noThreatsText"
                    text: qsTrId("security.results.noThreatsFound")
                    font.weight: Font.DemiBold
                    color: Theme.granted
                }
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "rescanButton"
                flat: true
                text: qsTrId("security.scan.rescanButton")
                Accessible.name: text
                onClicked: results.store.startScan()
            }
            TintedButton {
                leftPadding: 16
                rightPadding: 16
                objectName: "removeSelectedButton"
                visible: results.findings.selectedCount > 0
                text: qsTrId("security.list.removeSelected")
                destructive: true
                onClicked: results.store.remediateSelected()
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.separator }

        SecurityFailureBanner {
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.bottomMargin: 0
            findings: results.findings
        }

        Text {
            objectName: "noThreatsListText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: results.findings.count === 0
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: qsTrId("security.scan.noThreats")
            color: Theme.secondaryText
        }

        ListView {
            id: list
            objectName: "findingList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: results.findings.count > 0
            leftMargin: 12
            rightMargin: 12
            bottomMargin: 12
            spacing: 2
            clip: true
            model: results.findings
            activeFocusOnTab: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("security.list.title")
            Keys.onSpacePressed: results.findings.toggle(currentIndex)
            section.property: "section"
            section.delegate: Text {
                required property string section
                objectName: "section-" + section
                width: ListView.view.width - 24
                topPadding: 14
                bottomPadding: 4
                leftPadding: 12
                text: section
                font.pixelSize: 13
                font.weight: Font.Bold
                color: Theme.secondaryText
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            delegate: ThreatRow {
                width: ListView.view.width - 24
                current: ListView.isCurrentItem && list.activeFocus
                onToggled: results.findings.toggle(index)
                onRemediate: results.findings.remediate(index)
                onInfo: results.infoRequested(index)
            }
        }
    }
}
