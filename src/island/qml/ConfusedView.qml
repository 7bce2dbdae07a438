import QtQuick
import Pebblo.IslandKit

// Shown while the mascot is dizzy; it only asks the user to wait.
Item {
    id: root
    objectName: "confusedView"
    implicitWidth: 620
    implicitHeight: 98

    CardBackground { anchors.fill: parent; wash: "pink" }
    Column {
        x: 128
        width: root.width - 128 - 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        IslandText { text: qsTranslate("Island", "Too many hits at once."); size: 15; weight: Font.DemiBold }
        IslandText { text: qsTranslate("Island", "Give me a sec — back to work in three seconds."); size: 13; color: Kit.color("#9398A1") }
    }
}
