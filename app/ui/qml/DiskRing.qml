import QtQuick
import QtQuick.Shapes
import Tovlin

// How full the home folder's disk is: a ring stroked up to the used share, in green,
// amber or red, with the percentage and the free space in its centre.
Item {
    id: ring
    property real fraction: 0
    property color ringColor: Theme.success
    property string percentText
    property string freeText
    // What is drawn; it follows fraction with an ease-out.
    property real shown: 0
    readonly property real lineWidth: 12

    implicitWidth: 156
    implicitHeight: 156
    Accessible.role: Accessible.ProgressBar
    Accessible.name: percentText + ", " + freeText

    Component.onCompleted: shown = fraction
    onFractionChanged: shown = fraction
    Behavior on shown {
        NumberAnimation { duration: 800; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] }
    }

    Shape {
        anchors.fill: parent
        // Smooth edges: the shape is drawn into a multisampled layer.
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            fillColor: "transparent"
            strokeColor: Theme.separator
            strokeWidth: ring.lineWidth
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: (ring.width - ring.lineWidth) / 2; radiusY: (ring.height - ring.lineWidth) / 2
                startAngle: 0; sweepAngle: 360
            }
        }
        ShapePath {
            objectName: "ringStroke"
            fillColor: "transparent"
            // A round cap would leave a dot for an empty disk.
            strokeColor: ring.shown > 0.001 ? ring.ringColor : "transparent"
            strokeWidth: ring.lineWidth
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: (ring.width - ring.lineWidth) / 2; radiusY: (ring.height - ring.lineWidth) / 2
                startAngle: -90; sweepAngle: 360 * ring.shown
            }
        }
    }

    Column {
        anchors.centerIn: parent
        width: ring.width - 2 * ring.lineWidth - 12
        spacing: 2
        Text {
            objectName: "diskPercent"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ring.percentText
            color: Theme.text
            font.pixelSize: 28
            font.weight: Font.Bold
        }
        Text {
            objectName: "diskFree"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ring.freeText
            color: Theme.secondaryText
            font.pixelSize: 11
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
