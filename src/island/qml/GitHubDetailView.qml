import QtQuick
import Pebblo.IslandKit

// One section of the GitHub pill in detail: the own pull requests, the
// reviews asked, the default branches (rows the keyboard can walk and
// open), or the contribution calendar.
Item {
    id: root
    objectName: "githubDetail"
    property var card
    readonly property var gh: card ? card.github : null
    readonly property bool activity: gh !== null && gh.section === "activity"
    clip: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: root.card.closeDetail()

    Column {
        y: 4
        width: root.width
        Row {
            x: 108
            topPadding: 6
            width: root.width - 108 - 12
            spacing: 6
            Row {
                id: back
                objectName: "detailBack"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Accessible.role: Accessible.Button
                Accessible.name: title.text
                Accessible.onPressAction: root.card.closeDetail()
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "chevron.left"
                    size: 8
                    font.weight: Font.Medium
                    color: Kit.color("#F5F6F8")
                }
                IslandText {
                    id: title
                    objectName: "detailTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.gh ? root.gh.detailTitle : ""
                    size: 12
                    weight: Font.DemiBold
                }
                TapHandler { onTapped: root.card.closeDetail() }
            }
            Item {
                width: Math.max(2, parent.width - back.width - 6 - (summary.visible ? summary.width + 6 : 0))
                height: 1
            }
            IslandText {
                id: summary
                objectName: "headerRight"
                visible: root.activity && root.gh.hasActivity
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - back.width - 14)
                elide: Text.ElideRight
                text: root.gh ? root.gh.headerRight : ""
                size: 11
                color: Kit.color("#8E939C")
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: root.gh.openProfile()
                TapHandler { onTapped: root.gh.openProfile() }
            }
        }

        // The lists.
        IslandText {
            objectName: "emptyList"
            visible: !root.activity && rows.count === 0
            x: 108
            topPadding: 8
            text: qsTranslate("Island", "Nothing here")
            size: 10.5
            color: Kit.color("#6B7079")
        }
        Item {
            visible: !root.activity && rows.count > 0
            width: root.width
            height: list.height + 4
            Flickable {
                id: list
                objectName: "githubList"
                x: 108
                y: 4
                width: root.width - 108 - 8
                height: Math.min(60, rowColumn.height)
                contentHeight: rowColumn.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: rowColumn
                    width: list.width
                    Repeater {
                        id: rows
                        model: root.gh && !root.activity ? root.gh.detailRows : []
                        delegate: Item {
                            id: row
                            required property var modelData
                            required property int index
                            objectName: "githubItem" + index
                            width: rowColumn.width
                            height: 20
                            // More than three rows: the lowest fifth fades out.
                            readonly property real centre: y + 10 - list.contentY
                            opacity: root.gh && root.gh.fades && centre > 48 ? Math.max(0, (60 - centre) / 12) : 1
                            PillShape {
                                objectName: "selection"
                                anchors.fill: parent
                                radius: 4
                                color: Kit.white(0.12)
                                visible: row.modelData.selected
                            }
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width
                                spacing: 5
                                Item {
                                    width: 5; height: 5
                                    anchors.verticalCenter: parent.verticalCenter
                                    PillShape {
                                        objectName: "ciDot"
                                        anchors.fill: parent
                                        visible: row.modelData.showDot && row.modelData.dot.length > 0
                                        color: Kit.color(row.modelData.dot)
                                    }
                                }
                                IslandText {
                                    id: repoText
                                    objectName: "itemRepo"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.min(implicitWidth, 90)
                                    elide: Text.ElideRight
                                    text: row.modelData.repo
                                    size: 10.5
                                    color: Kit.color("#9398A1")
                                }
                                IslandText {
                                    objectName: "itemTitle"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.max(0, Math.min(implicitWidth, parent.width - 5 - repoText.width - 3 * 5
                                                              - (tail.visible ? tail.implicitWidth + 4 : 0)))
                                    elide: Text.ElideRight
                                    text: row.modelData.title
                                    size: 11
                                    color: Kit.color("#C5C8CD")
                                }
                                IslandText {
                                    id: tail
                                    objectName: "itemTail"
                                    visible: text.length > 0
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: row.modelData.draft.length > 0 ? row.modelData.draft : row.modelData.word
                                    size: row.modelData.draft.length > 0 ? 9.5 : 10
                                    color: row.modelData.draft.length > 0 ? Kit.color("#6B7079") : Kit.color(row.modelData.dot)
                                }
                            }
                            Accessible.role: Accessible.Link
                            Accessible.name: modelData.repo + " " + modelData.title
                            Accessible.onPressAction: root.gh.openRow(index)
                            TapHandler { onTapped: root.gh.openRow(row.index) }
                        }
                    }
                }
            }
        }

        // The contribution calendar.
        IslandText {
            objectName: "activityLoading"
            visible: root.activity && !root.gh.hasActivity
            x: 108
            topPadding: 8
            text: qsTranslate("Island", "Loading…")
            size: 10.5
            color: Kit.color("#6B7079")
        }
        Row {
            objectName: "activityGrid"
            visible: root.activity && root.gh.hasActivity
            x: 108
            topPadding: 5
            spacing: 1.5
            Repeater {
                model: root.activity ? root.gh.weeks : []
                delegate: Column {
                    required property var modelData
                    spacing: 1.5
                    Repeater {
                        model: modelData
                        delegate: Item {
                            required property var modelData
                            width: 7; height: 7
                            PillShape {
                                objectName: "activityDay"
                                anchors.fill: parent
                                visible: modelData.present
                                radius: 1.5
                                color: modelData.present && modelData.color.length > 0 ? Kit.color(modelData.color)
                                                                                       : Kit.white(0.06)
                            }
                            HoverHandler {
                                enabled: modelData.present
                                onHoveredChanged: hovered ? root.gh.hoverDay(modelData.date) : root.gh.leaveDay()
                            }
                            TapHandler {
                                enabled: modelData.present
                                onTapped: root.gh.clickDay(modelData.date)
                            }
                        }
                    }
                }
            }
        }
    }
}
