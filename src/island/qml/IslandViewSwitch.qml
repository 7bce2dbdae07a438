import QtQuick
import QtQuick.Controls
import Pebblo.IslandKit

// One host per island page, stacked in the pages' order. The current host
// is visible and takes input; a change of page fades the old host out
// (0.16 s) and then springs the new one in. Hosts keep their page alive
// while present; a solo page (prompt, tasks, sessions) stands alone.
Item {
    id: root
    property IslandFrameModel frame
    // A page whose height is still moving never reaches over the header.
    clip: true

    Repeater {
        model: root.frame.viewCount()
        delegate: Item {
            id: host
            required property int index
            readonly property int currentView: root.frame.view
            readonly property bool current: currentView === index
            readonly property bool present: currentView >= 0 && root.frame.hostPresent(index)
            readonly property bool fills: current && root.frame.hostFills(index)
            readonly property bool scrolls: root.frame.hostScrolls(index)
            readonly property bool solo: root.frame.hostSolo(index)
            readonly property bool askedFor: root.frame.nameOfView(index) === "approval"
            objectName: "host_" + root.frame.nameOfView(index)
            visible: present
            enabled: current
            width: root.width
            height: fills ? root.height : 98
            y: Math.max(0, (root.height - height) / 2)
            z: index
            opacity: 0
            scale: 0.97

            Behavior on height {
                enabled: root.frame.animate
                NumberAnimation {
                    duration: host.current ? Kit.springDuration(0.4, 0.8) : 160
                    easing: host.current ? Kit.spring(0.4, 0.8) : Kit.cubic(0.42, 0, 1, 1)
                }
            }

            function show(animated) {
                fadeOut.stop()
                fadeIn.stop()
                if (!animated || solo) {
                    opacity = 1
                    scale = 1
                } else {
                    fadeIn.start()
                }
            }
            function leave(animated) {
                fadeIn.stop()
                fadeOut.stop()
                if (!animated) {
                    opacity = 0
                    scale = 0.97
                } else {
                    fadeOut.start()
                }
            }
            // Out of sight (the island closed, its pages made ahead) a page
            // changes at once, as one made when the island opens.
            onCurrentChanged: current ? show(root.frame.animate && root.visible) : leave(root.frame.animate && root.visible)
            Component.onCompleted: if (current) show(false)

            SequentialAnimation {
                id: fadeIn
                PauseAnimation { duration: 160 }
                ParallelAnimation {
                    NumberAnimation {
                        target: host; property: "opacity"; to: 1
                        duration: Kit.springDuration(0.4, 0.8); easing: Kit.spring(0.4, 0.8)
                    }
                    NumberAnimation {
                        target: host; property: "scale"; to: 1
                        duration: Kit.springDuration(0.4, 0.8); easing: Kit.spring(0.4, 0.8)
                    }
                }
            }
            ParallelAnimation {
                id: fadeOut
                NumberAnimation {
                    target: host; property: "opacity"; to: 0
                    duration: 160; easing: Kit.cubic(0.42, 0, 1, 1)
                }
                NumberAnimation {
                    target: host; property: "scale"; to: 0.97
                    duration: 160; easing: Kit.cubic(0.42, 0, 1, 1)
                }
            }

            Loader {
                anchors.fill: parent
                // While the island is closed only the pages an agent's request
                // opens are made ahead (the rest would weigh on the memory at
                // rest); the others are made once it opens.
                active: host.present && (root.visible || host.askedFor)
                // A piece at a time, but for the page the island shows.
                asynchronous: !(root.visible && host.current)
                // A page faded out stays alive but out of sight: a page kept
                // visible at opacity 0 would still take the pointer's hover
                // (its MouseAreas do, disabled or not) from the page shown.
                visible: host.current || host.opacity > 0
                sourceComponent: host.scrolls ? scrolling : plain
            }
            Component {
                id: plain
                IslandViewContent {
                    view: host.index
                    frame: root.frame
                }
            }
            Component {
                id: scrolling
                Flickable {
                    clip: true
                    contentWidth: width
                    contentHeight: Math.max(98, page.implicitHeight, height)
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    IslandViewContent {
                        id: page
                        width: parent.width
                        height: Math.max(98, implicitHeight)
                        view: host.index
                        frame: root.frame
                    }
                }
            }
        }
    }
}
