import QtQuick
import Pebblo.IslandKit
import Pebblo.TasksKit

// The island's weekly recap page: last week's time, sessions, files and
// the rest as chips, a button to share the week as an image, and "OK".
Item {
    id: root
    objectName: "weeklyRecapCard"
    property alias model: m
    implicitWidth: 620
    implicitHeight: 98

    WeeklyRecapPageModel { id: m }
    Component.onCompleted: m.appeared()

    CardBackground {
        anchors.fill: parent
        wash: "indigo"
    }

    Column {
        objectName: "content"
        x: 116
        y: 4
        width: root.width - 116 - 16
        height: root.height - 8
        spacing: 5

        // Each line starts at the column's start edge (the right one, right
        // to left), across from the week's range.
        Item {
            objectName: "headerRow"
            visible: m.hasSummary
            width: parent.width
            height: Math.max(titleText.implicitHeight, rangeText.implicitHeight)
            IslandText {
                id: titleText
                objectName: "recapTitle"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: m.title
                size: 11
                weight: Font.DemiBold
                color: Kit.color("#818CF8")
            }
            IslandText {
                id: rangeText
                objectName: "weekRange"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - titleText.implicitWidth - 6)
                text: m.weekRange
                size: 10
                elide: Text.ElideRight
                color: Kit.color("#8E939C")
            }
        }

        Row {
            objectName: "statsRow"
            anchors.left: parent.left
            visible: m.hasSummary
            spacing: 14
            Repeater {
                model: m.chips
                Column {
                    objectName: "chip"
                    spacing: 1
                    IslandText {
                        objectName: "chipValue"
                        text: modelData.value
                        size: 17
                        weight: Font.Bold
                        color: Kit.color("#F1F2F4")
                    }
                    IslandText {
                        objectName: "chipLabel"
                        text: modelData.label
                        size: 9
                        color: Kit.color("#8E939C")
                    }
                }
            }
        }

        IslandText {
            objectName: "noActivity"
            anchors.left: parent.left
            visible: !m.hasSummary
            text: m.noActivity
            size: 14
            weight: Font.DemiBold
            color: Kit.color("#F1F2F4")
        }

        Row {
            objectName: "buttonRow"
            anchors.left: parent.left
            spacing: 8
            PrimaryButton {
                objectName: "shareButton"
                visible: m.hasSummary
                title: m.shareTitle
                verbatim: true
                onClicked: m.share()
            }
            SecondaryButton {
                objectName: "okButton"
                title: qsTranslate("Island", "OK")
                onClicked: m.collapse()
            }
        }
    }
}
