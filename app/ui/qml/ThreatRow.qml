import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// One finding: its tick, category symbol, severity, title, detail and file, and exactly
// one control: "Move to Trash" when the application can remove it, else the button that
// shows how to fix it by hand.
Rectangle {
    id: row
    required property int index
    required property string severity
    required property string badge
    required property string symbol
    required property string title
    required property string detail
    required property string path
    required property bool canRemediate
    required property bool selected
    property bool current: false
    signal toggled()
    signal remediate()
    signal info()

    implicitHeight: content.implicitHeight + 20
    radius: 8
    color: selected ? Theme.selection : (current || hover.hovered ? Theme.hover : "transparent")
    Accessible.role: Accessible.ListItem
    Accessible.name: badge + ", " + title
    Accessible.description: detail
    Accessible.checkable: true
    Accessible.checked: selected

    HoverHandler { id: hover }
    TapHandler { onTapped: row.toggled() }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10
        SymbolButton {
            objectName: "findingTick"
            Layout.alignment: Qt.AlignTop
            symbol: row.selected ? "checkmark.square.fill" : "square"
            tint: row.selected ? Theme.accent : Theme.secondaryText
            accessibleName: qsTrId("results.selectItem").arg(row.title)
            checkable: true
            checked: row.selected
            focusPolicy: Qt.NoFocus
            onClicked: row.toggled()
        }
        Symbol {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 4
            name: row.symbol
            size: 20
            color: Theme.secondaryText
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                SeverityBadge { severity: row.severity; text: row.badge }
                Text {
                    Layout.fillWidth: true
                    text: row.title
                    textFormat: Text.PlainText
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    color: Theme.text
                }
            }
            Text {
                Layout.fillWidth: true
                text: row.detail
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: Theme.secondaryText
            }
            Text {
                objectName: "findingPath"
                Layout.fillWidth: true
                visible: row.path !== ""
                text: row.path
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: 11
                color: Theme.secondaryText
            }
        }
        Button {
            horizontalPadding: 12
            objectName: "moveToTrashButton"
            visible: row.canRemediate
            text: "Move to Trash"
            font.pixelSize: 12
            Accessible.name: text
            onClicked: row.remediate()
        }
        SymbolButton {
            objectName: "infoButton"
            visible: !row.canRemediate
            symbol: "info.circle"
            tint: Theme.accent
            accessibleName: qsTrId("security.row.moreInfo")
            onClicked: row.info()
        }
    }
}
