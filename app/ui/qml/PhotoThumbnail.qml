import QtQuick
import Tovlin

// The 88 × 88 picture of a photo-library item, read off the main thread; the photo
// symbol stands in until (or unless) there is one.
Item {
    property string localIdentifier
    implicitWidth: 88
    implicitHeight: 88
    Image {
        id: picture
        anchors.fill: parent
        asynchronous: true
        cache: true
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: 88
        sourceSize.height: 88
        source: parent.localIdentifier !== "" ? "image://photos/" + encodeURIComponent(parent.localIdentifier) : ""
    }
    Rectangle {
        anchors.fill: parent
        visible: picture.status !== Image.Ready
        radius: 6
        color: Theme.hover
        Symbol { anchors.centerIn: parent; name: "photo"; size: 32; color: Theme.secondaryText }
    }
}
