import QtQuick
import QtMultimedia
import Tovlin

// A video with one play / stop control.
Item {
    id: pane
    property url source
    signal failed()
    function pause() { player.pause() }

    MediaPlayer {
        id: player
        source: pane.source
        videoOutput: output
        audioOutput: AudioOutput {}
        onErrorOccurred: pane.failed()
    }
    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }
    SymbolButton {
        objectName: "playButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        implicitWidth: 48
        implicitHeight: 48
        symbolSize: 40
        readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
        symbol: playing ? "stop.circle.fill" : "play.circle.fill"
        tint: "white"
        accessibleName: playing ? qsTrId("results.video.stop") : qsTrId("results.video.play")
        onClicked: playing ? player.pause() : player.play()
    }
}
