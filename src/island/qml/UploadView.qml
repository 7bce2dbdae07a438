import QtQuick
import QtQuick.Shapes
import Pebblo.IslandKit

// The drop page: a dark card inviting files, its dashed outline marching and
// breathing, green while a file is dragged over the island. The mascot
// stands in the card's left part, so the text starts 196 points in.
Item {
    id: root
    objectName: "uploadView"
    property alias appState: vm.appState
    readonly property alias model: vm
    implicitWidth: 620
    implicitHeight: 98

    UploadViewModel { id: vm }
    Component.onDestruction: vm.removed()

    readonly property color green: Kit.color("#22C55E")

    Rectangle {
        objectName: "uploadCard"
        anchors.fill: parent
        radius: 20
        color: Kit.color("#0E0F11")
    }
    Shape {
        objectName: "uploadOutline"
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            id: outline
            strokeWidth: 1.5
            strokeColor: vm.dragOver ? Kit.colorAlpha("#22C55E", vm.borderOpacity) : Kit.white(vm.borderOpacity)
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            // Qt's dashes are in units of the stroke width.
            dashPattern: [6 / 1.5, 5 / 1.5]
            dashOffset: vm.dashPhase / 1.5
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            miterLimit: 10
            readonly property real w: root.width
            readonly property real h: root.height
            readonly property real r: Math.min(20, w / 2, h / 2)
            startX: r; startY: 0
            PathLine { x: outline.w - outline.r; y: 0 }
            PathArc { x: outline.w; y: outline.r; radiusX: outline.r; radiusY: outline.r }
            PathLine { x: outline.w; y: outline.h - outline.r }
            PathArc { x: outline.w - outline.r; y: outline.h; radiusX: outline.r; radiusY: outline.r }
            PathLine { x: outline.r; y: outline.h }
            PathArc { x: 0; y: outline.h - outline.r; radiusX: outline.r; radiusY: outline.r }
            PathLine { x: 0; y: outline.r }
            PathArc { x: outline.r; y: 0; radiusX: outline.r; radiusY: outline.r }
        }
    }
    Shape {
        objectName: "uploadGlow"
        anchors.fill: parent
        visible: vm.dragOver
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: root.width / 2; centerY: root.height
                centerRadius: 200
                focalX: centerX; focalY: centerY
                GradientStop { position: 0; color: Kit.colorAlpha("#22C55E", 0.13) }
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
    Column {
        objectName: "uploadText"
        x: 196
        width: Math.max(0, root.width - 196)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        IslandText {
            objectName: "uploadTitle"
            width: parent.width
            elide: Text.ElideRight
            text: vm.title
            size: 13
            weight: Font.Medium
            color: vm.dragOver ? Kit.color("#34D399") : Kit.color("#D5D7DB")
        }
        Row {
            objectName: "uploadKinds"
            spacing: 6
            Repeater {
                model: vm.kinds
                delegate: Rectangle {
                    required property string modelData
                    objectName: "kind_" + modelData
                    width: kindText.implicitWidth + 16
                    height: kindText.implicitHeight + 6
                    radius: height / 2
                    color: Kit.white(0.07)
                    IslandText {
                        id: kindText
                        anchors.centerIn: parent
                        text: parent.modelData
                        size: 11
                        color: Kit.color("#B9BDC4")
                    }
                }
            }
        }
    }
}
