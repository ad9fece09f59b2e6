import QtQuick

// A block of the dashboard that fades and slides into place, delay seconds after the
// dashboard first comes on screen. Until then it is transparent and 16 points lower.
Item {
    id: block
    property bool appeared: false
    property real delay: 0
    default property alias content: holder.data

    implicitWidth: holder.implicitWidth
    implicitHeight: holder.childrenRect.height
    opacity: 0
    transform: Translate { id: shift; y: 16 }

    Item {
        id: holder
        width: block.width
        height: childrenRect.height
    }

    onAppearedChanged: if (appeared) entrance.start()
    Component.onCompleted: if (appeared) entrance.start()

    SequentialAnimation {
        id: entrance
        PauseAnimation { duration: block.delay * 1000 }
        ParallelAnimation {
            // The platform's ease-out curve.
            NumberAnimation {
                target: block; property: "opacity"; to: 1; duration: 400
                easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
            }
            NumberAnimation {
                target: shift; property: "y"; to: 0; duration: 400
                easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
            }
        }
    }
}
