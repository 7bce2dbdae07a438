import QtQuick
import Pebblo.IslandKit
import Pebblo.Session

// The approval card: the asking agent, the whole command it wants to run
// (scrollable, with hidden characters made visible) and Deny / Allow. The
// buttons answer the request the card has drawn, never a newer one.
Item {
    id: root
    objectName: "approvalView"
    property alias model: vm
    // The request on screen: set two frames after a new request arrives, so
    // that a frame drawn before the change cannot count.
    property int drawnRequest: 0
    property int framesSinceChange: 0
    readonly property int watchedRequest: vm.requestId
    implicitWidth: 620
    implicitHeight: 98

    ApprovalViewModel { id: vm }

    onWatchedRequestChanged: framesSinceChange = 0
    Connections {
        target: root.Window.window
        ignoreUnknownSignals: true
        function onFrameSwapped() {
            if (!root.visible || root.drawnRequest === vm.requestId)
                return
            root.framesSinceChange += 1
            if (root.framesSinceChange >= 2) {
                root.drawnRequest = vm.requestId
                vm.markShown(vm.requestId)
            } else {
                root.Window.window.update() // an idle window draws no second frame by itself
            }
        }
    }

    CardBackground {
        anchors.fill: parent
        wash: "amber"
    }
    Column {
        id: column
        x: 116
        y: 4
        width: root.width - 116 - 16
        height: root.height - 8
        spacing: 5

        // Each line starts at the column's start edge (the right one, right
        // to left).
        AgentWho {
            id: who
            anchors.left: parent.left
            hasTask: vm.hasAgent
            taskName: vm.agentName
            taskColor: vm.agentColor
            label: qsTranslate("Island", "needs permission")
        }
        CodeBlock {
            id: code
            objectName: "commandBlock"
            width: column.width
            // What the identity line and the buttons leave; a longer
            // command scrolls inside the frame.
            maxHeight: column.height - who.height - buttons.height - 2 * column.spacing
            text: vm.displayCommand
        }
        Row {
            id: buttons
            anchors.left: parent.left
            spacing: 8
            SecondaryButton {
                objectName: "denyButton"
                title: qsTranslate("Island", "Deny")
                enabled: vm.canDecide
                opacity: enabled ? 1 : 0.4
                onClicked: vm.decide("deny", root.drawnRequest)
            }
            PrimaryButton {
                objectName: "allowButton"
                title: qsTranslate("Island", "Allow")
                enabled: vm.canDecide
                opacity: enabled ? 1 : 0.4
                onClicked: vm.decide("allow", root.drawnRequest)
            }
        }
    }
}
