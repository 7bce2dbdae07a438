import QtQuick
import Pebblo.IslandKit
import Pebblo.WardrobeKit

// The wardrobe page: whose outfit is chosen and what it wears now, a chip
// per pill, and the grid of outfits. The decisions are the model's.
Item {
    id: root
    objectName: "wardrobeView"
    property alias appState: wardrobe.appState
    readonly property alias model: wardrobe
    implicitHeight: 160
    focus: true

    WardrobePageModel { id: wardrobe }

    Component.onDestruction: wardrobe.pageGone()
    Keys.onEscapePressed: wardrobe.exitPage()

    Column {
        id: page
        x: 108
        width: root.width - 108 - 12
        height: root.height
        spacing: 0

        Item {
            id: header
            objectName: "wardrobeHeader"
            width: parent.width
            height: 6 + Math.max(title.implicitHeight, right.implicitHeight)
            IslandText {
                id: title
                objectName: "wardrobeTitle"
                anchors.left: parent.left
                anchors.leftMargin: 10
                y: 6
                width: Math.min(implicitWidth, header.width - 20 - 4 - right.width)
                text: wardrobe.title
                size: 12
                weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            IslandText {
                id: right
                objectName: "wardrobeHeaderRight"
                anchors.right: parent.right
                anchors.rightMargin: 10
                y: 6 + (title.implicitHeight - implicitHeight) / 2
                width: Math.min(implicitWidth, (header.width - 20 - 4) * 0.6)
                text: wardrobe.headerRight
                size: 11
                color: Kit.color("#8E939C")
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Item { width: 1; height: 4 }

        Flickable {
            id: chipScroll
            objectName: "wardrobeChips"
            width: parent.width
            height: 24
            clip: true
            contentWidth: chipRow.width + 20
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            Row {
                id: chipRow
                x: 10
                height: parent.height
                spacing: 5
                Repeater {
                    model: wardrobe.chips
                    delegate: Item {
                        objectName: "chip_" + modelData.id
                        anchors.verticalCenter: parent.verticalCenter
                        width: chipLabel.width + 14
                        height: chipLabel.height + 6
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: Kit.color(modelData.isTarget ? "#2A2D33" : "#16181C")
                        }
                        Row {
                            id: chipLabel
                            x: 7
                            y: 3
                            spacing: 4
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 7; height: 7; radius: 3.5
                                color: Kit.color(modelData.color)
                            }
                            IslandText {
                                text: modelData.text
                                size: 10.5
                                weight: modelData.isTarget ? Font.DemiBold : Font.Normal
                                color: Kit.color(modelData.isTarget ? "#F5F6F8" : "#8E939C")
                                maximumLineCount: 1
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: wardrobe.pickChip(modelData.id)
                        }
                    }
                }
            }
        }

        Item {
            id: gridArea
            objectName: "wardrobeGridArea"
            width: parent.width
            height: root.height - header.height - 4 - chipScroll.height
            clip: true
            GridView {
                id: grid
                objectName: "wardrobeGrid"
                // 14 columns of 30 with 5 between, centred in the padded area.
                readonly property int columns: 14
                width: columns * 35
                x: 8 + Math.max(0, (gridArea.width - 16 - (columns * 35 - 5)) / 2)
                y: 6
                // Whole rows only: a row half under the edge reads as cut,
                // the scroll bar says there are more.
                height: Math.max(35, Math.floor((gridArea.height - 6) / 35) * 35)
                clip: true
                cellWidth: 35
                cellHeight: 35
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                bottomMargin: 6
                // A count, not the list: tiles stay put (and under the
                // pointer) while their marks change.
                model: wardrobe.choices.length
                delegate: OutfitPillView {
                    readonly property var choice: wardrobe.choices[index]
                    outfit: choice.outfit
                    name: choice.name
                    seasonalOutfit: choice.seasonal
                    isSelected: choice.isSelected
                    isHovered: choice.isHovered
                    onHovered: inside => wardrobe.hover(choice.outfit, inside)
                    onTapped: wardrobe.tap(choice.outfit)
                }
            }
            // The slim bar of the pill grid: more rows below.
            Rectangle {
                objectName: "wardrobeScrollBar"
                readonly property real overflow: grid.contentHeight + grid.bottomMargin - grid.height
                visible: overflow > 0.5
                x: gridArea.width - 5
                width: 2
                radius: 1
                height: Math.max(8, grid.height * grid.visibleArea.heightRatio)
                y: grid.y + (overflow > 0 ? (grid.height - height) * Math.min(1, Math.max(0, grid.contentY / overflow)) : 0)
                color: Kit.white(0.28)
            }
        }
    }
}
