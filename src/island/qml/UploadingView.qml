import QtQuick
import QtQuick.Shapes
import Pebblo.IslandKit

// The upload page: a thin bar filled by the time since the drop, the file's
// name and a percentage over it, and the finished form with a check mark.
Item {
    id: root
    objectName: "uploadingView"
    property alias appState: vm.appState
    readonly property alias model: vm
    // Frames are drawn only while the page is shown.
    property bool running: true
    implicitWidth: 620
    implicitHeight: 98

    UploadingViewModel { id: vm }
    FrameAnimation {
        running: root.running && root.visible
        onTriggered: vm.refresh()
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Kit.color("#141518")
    }
    Shape {
        objectName: "uploadingGlow"
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: root.width * 0.5; centerY: root.height * 1.4
                centerRadius: 260
                focalX: centerX; focalY: centerY
                GradientStop { position: 0; color: Kit.colorAlpha("#34D399", vm.finished ? 0.28 : 0.14) }
                GradientStop { position: 1; color: "transparent" }
            }
            startX: 20; startY: 0
            PathLine { x: root.width - 20; y: 0 }
            PathArc { x: root.width; y: 20; radiusX: 20; radiusY: 20 }
            PathLine { x: root.width; y: root.height - 20 }
            PathArc { x: root.width - 20; y: root.height; radiusX: 20; radiusY: 20 }
            PathLine { x: 20; y: root.height }
            PathArc { x: 0; y: root.height - 20; radiusX: 20; radiusY: 20 }
            PathLine { x: 0; y: 20 }
            PathArc { x: 20; y: 0; radiusX: 20; radiusY: 20 }
        }
    }
    Rectangle {
        objectName: "uploadTrack"
        x: 26; y: 58
        width: 526; height: 6
        radius: 3
        color: Kit.white(0.09)
    }
    Rectangle {
        objectName: "uploadFill"
        x: 26; y: 58
        width: vm.fillWidth; height: 6
        radius: 3
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Kit.color("#1FA87A") }
            GradientStop { position: 1; color: Kit.color("#34D399") }
        }
    }
    // A soft ellipse standing for the blurred tip: 28 by 12 points, centred
    // on the fill's right end and the bar's middle line.
    Item {
        objectName: "uploadTip"
        visible: vm.tipGlow
        x: 26 + vm.fillWidth - 19; y: 58 + 3 - 11
        width: 38; height: 22
        Shape {
            width: 38; height: 38
            transform: Scale { yScale: 22 / 38 }
            ShapePath {
                strokeColor: "transparent"
                fillGradient: RadialGradient {
                    centerX: 19; centerY: 19; centerRadius: 19
                    focalX: 19; focalY: 19
                    GradientStop { position: 0; color: Kit.colorAlpha("#6EE7B7", 0.45) }
                    GradientStop { position: 0.55; color: Kit.colorAlpha("#6EE7B7", 0.3) }
                    GradientStop { position: 1; color: "transparent" }
                }
                PathAngleArc { centerX: 19; centerY: 19; radiusX: 19; radiusY: 19; startAngle: 0; sweepAngle: 360 }
            }
        }
    }
    Item {
        objectName: "uploadLabels"
        x: 26; y: 58 - 22
        width: 526; height: 16
        // Running: the name on the left, the percentage kept at the right.
        IslandText {
            id: runningText
            objectName: "uploadRunningText"
            visible: !vm.finished
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - percent.implicitWidth - 8)
            text: vm.runningText
            size: 12.5
            color: Kit.color("#A9ADB5")
            elide: Text.ElideMiddle
            maximumLineCount: 1
        }
        IslandText {
            id: percent
            objectName: "uploadPercent"
            visible: !vm.finished
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: vm.percentText
            size: 12.5
            weight: Font.Medium
            color: Kit.color("#A9ADB5")
        }
        Row {
            objectName: "uploadFinished"
            visible: vm.finished
            anchors.centerIn: parent
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "checkmark.circle.fill"
                size: 12
                color: Kit.color("#34D399")
            }
            IslandText {
                objectName: "uploadFinishedText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 526 - 16)
                text: vm.finishedText
                size: 12.5
                weight: Font.DemiBold
                color: Kit.color("#34D399")
                elide: Text.ElideMiddle
                maximumLineCount: 1
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 20
        color: "transparent"
        border.color: Kit.white(0.035)
        border.width: 1
    }
}
