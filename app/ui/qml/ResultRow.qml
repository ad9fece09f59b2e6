import QtQuick
import QtQuick.Layouts
import Tovlin

// One item of the results list: selection box, picture or symbol, name, category, size.
Rectangle {
    id: row
    required property int index
    required property string name
    required property string sizeText
    required property string category
    required property int moduleID
    required property bool selected
    required property bool isPhoto
    required property string localIdentifier
    property bool current: false
    signal toggled()
    signal opened()

    implicitHeight: isPhoto ? 100 : 44
    color: current ? Theme.selection : (hover.hovered ? Theme.hover : "transparent")
    Accessible.role: Accessible.ListItem
    Accessible.name: name + ", " + category + ", " + sizeText
    Accessible.checkable: true
    Accessible.checked: selected

    HoverHandler { id: hover }
    TapHandler { onTapped: row.opened() }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 10
        SymbolButton {
            symbol: row.selected ? "checkmark.square.fill" : "square"
            tint: row.selected ? Theme.accent : Theme.secondaryText
            accessibleName: qsTrId("results.selectItem").arg(row.name)
            checkable: true
            checked: row.selected
            focusPolicy: Qt.NoFocus
            onClicked: row.toggled()
        }
        Loader {
            active: row.isPhoto
            visible: active
            Layout.preferredWidth: active ? 88 : 0
            Layout.preferredHeight: 88
            // Reaches the ids around it: Qt 6.4's Loader cannot make bound components.
            // qmllint disable unqualified
            sourceComponent: PhotoThumbnail { localIdentifier: row.localIdentifier }
            // qmllint enable unqualified
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Text {
                Layout.fillWidth: true
                text: row.name
                elide: Text.ElideMiddle
                color: Theme.text
            }
            Text {
                Layout.fillWidth: true
                text: row.category
                elide: Text.ElideRight
                font.pixelSize: 11
                color: Theme.secondaryText
            }
        }
        Text {
            Layout.preferredWidth: 120
            horizontalAlignment: Text.AlignRight
            text: row.sizeText
            color: Theme.text
        }
    }
}
