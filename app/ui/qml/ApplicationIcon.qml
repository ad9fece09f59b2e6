import QtQuick
import Tovlin

// An application's own icon, read off the main thread; the generic application symbol
// while the bundle has none (or one that cannot be read).
Item {
    id: icon
    property string bundlePath
    property real size: 32

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    AppIcon {
        id: picture
        anchors.fill: parent
        bundlePath: icon.bundlePath
    }
    Symbol {
        anchors.centerIn: parent
        visible: picture.status === AppIcon.Missing
        name: "app"
        size: icon.size * 0.9
        color: Theme.secondaryText
    }
}
