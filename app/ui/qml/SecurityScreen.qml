import QtQuick
import Tovlin

// Placeholder until the security screen lands; replace this file whole.
PlaceholderScreen {
    objectName: "securityScreen"
    title: "Security"
}
