import QtQuick
import Tovlin

// The rounded surface the dashboard's cards sit on.
Rectangle {
    radius: 12
    color: Theme.card
    border.color: Theme.separator
}
