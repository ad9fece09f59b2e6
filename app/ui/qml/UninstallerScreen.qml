import QtQuick
import Tovlin

// Placeholder until the uninstaller screen lands; replace this file whole.
PlaceholderScreen {
    objectName: "uninstallerScreen"
    title: "Uninstaller"
}
