import QtQuick
import Pebblo.IslandKit
import Pebblo.Session

// One step line of a ticker: chevron or checkmark, then the step's text,
// shimmering while current and dim once completed. A diff step shows the
// file name with its added and removed line counts and can be tapped.
Item {
    id: root
    property string text: ""
    property real phase: 0
    property bool isActive: true
    property bool tappable: false
    signal diffTapped()

    readonly property var look: TickerLook.look(phase, isActive)
    readonly property var step: TickerLook.parseStep(text)
    readonly property string shownText: step.isDiff ? step.filename : text

    implicitHeight: 22
    height: 22

    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 6
        Item {
            width: 12
            height: 22
            SymbolIcon {
                anchors.centerIn: parent
                symbol: "chevron.right"
                size: 9
                color: Kit.color("#8E939C")
                opacity: root.look.chevron
            }
            SymbolIcon {
                anchors.centerIn: parent
                symbol: "checkmark"
                size: 8
                color: Kit.color("#454850")
                opacity: root.look.checkmark
            }
        }
        Item {
            id: textCell
            width: Math.min(parent.width - 18 - counts.width, Math.max(plain.implicitWidth, 1))
            height: 22
            TickerShimmerText {
                id: shimmer
                objectName: "shimmerText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 22
                text: root.shownText
                font.family: Kit.fontFamily
                font.pixelSize: 13
                font.weight: Font.Medium
                opacity: root.look.shimmer
                visible: opacity > 0
            }
            IslandText {
                id: plain
                objectName: "plainText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: root.shownText
                elide: Text.ElideRight
                size: 13
                weight: Font.Medium
                color: Kit.color(root.look.color)
                opacity: root.look.text
            }
        }
        Row {
            id: counts
            anchors.verticalCenter: parent.verticalCenter
            IslandText {
                visible: root.step.isDiff && root.step.added.length > 0
                text: root.step.isDiff ? root.step.added : ""
                mono: true
                size: 10
                weight: Font.Medium
                color: Kit.color("#22C55E")
            }
            IslandText {
                visible: root.step.isDiff && root.step.removed.length > 0
                text: root.step.isDiff ? root.step.removed : ""
                mono: true
                size: 10
                weight: Font.Medium
                color: Kit.color("#F4505E")
            }
        }
    }
    TapHandler {
        enabled: root.step.isDiff && root.tappable
        onTapped: root.diffTapped()
    }
}
