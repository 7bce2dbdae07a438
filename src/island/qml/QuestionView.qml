import QtQuick
import QtQuick.Controls
import Pebblo.IslandKit
import Pebblo.Session
import Pebblo.ChatKit

// The question card: one question at a time, answered by an option, by
// several options or by a free text, or handed back to the terminal.
Item {
    id: root
    objectName: "questionView"
    property alias model: vm
    // Digit keys act only while this page is the one on screen.
    property bool active: true
    implicitWidth: 620
    // Its own height when nothing limits it: the question, every answer
    // and Send.
    implicitHeight: vm.hasQuestion
        ? column.y + column.height + column.spacing + answers.implicitHeight
          + (proceed.visible ? column.spacing + proceed.height : 0) + 4
        : 98

    QuestionViewModel { id: vm }

    // The island grows or shrinks to what the card shows (the content of a
    // question is known only once it is laid out).
    function reportHeight() {
        if (root.active && vm.hasQuestion)
            vm.measuredCardHeight(root.implicitHeight)
    }
    onImplicitHeightChanged: reportHeight()
    onActiveChanged: reportHeight()
    Component.onCompleted: reportHeight()

    Component.onDestruction: vm.release()

    CardBackground {
        anchors.fill: parent
        wash: "cyan"
    }

    Repeater {
        model: 4
        delegate: Item {
            required property int index
            Shortcut {
                sequence: String(index + 1)
                enabled: root.active && root.visible && vm.hasQuestion && !vm.fieldOpen && index < vm.options.length
                onActivated: vm.activateOption(index)
            }
        }
    }

    Column {
        id: column
        visible: vm.hasQuestion
        x: 116
        y: 4
        width: root.width - 116 - 16
        spacing: 4

        Item {
            width: column.width
            height: Math.max(asking.implicitHeight, terminal.implicitHeight)
            // Each line starts at the column's start edge (the right one,
            // right to left), whatever the direction of what the agent sent.
            AgentWho {
                id: asking
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                label: qsTranslate("Island", "Claude Code is asking")
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                IslandText {
                    objectName: "positionText"
                    visible: vm.positionText.length > 0
                    text: vm.positionText
                    size: 10
                    color: Kit.color("#6B7079")
                }
                IslandText {
                    id: terminal
                    objectName: "replyInTerminal"
                    text: qsTranslate("Island", "Reply in terminal")
                    size: 10
                    font.underline: true
                    color: Kit.color("#6B7079")
                    TapHandler { onTapped: vm.replyInTerminal() }
                }
            }
        }
        IslandText {
            objectName: "headerTag"
            anchors.left: parent.left
            visible: vm.header.length > 0
            text: vm.header
            size: 10
            color: Kit.color("#6B7079")
        }
        IslandText {
            objectName: "questionText"
            width: column.width
            horizontalAlignment: Text.AlignLeft
            text: vm.questionText
            size: 13
            weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
    }

    // The answers scroll between the question and Send when they do not fit
    // the island, so that Send always stays in view.
    Flickable {
        id: answersScroller
        objectName: "answersScroller"
        visible: vm.hasQuestion
        x: column.x
        y: column.y + column.height + column.spacing
        width: column.width
        height: Math.max(0, Math.min(answers.implicitHeight,
                                     root.height - 4 - (proceed.visible ? proceed.height + column.spacing : 0) - y))
        contentWidth: width
        contentHeight: answers.implicitHeight
        clip: contentHeight > height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            objectName: "answersScrollBar"
            policy: answersScroller.contentHeight > answersScroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: answers
            width: column.width - (answersScroller.interactive ? 10 : 0)
            spacing: column.spacing

            // Free text in place of the options.
            Row {
                id: fieldRow
                visible: vm.fieldOpen
                spacing: 6
                PillShape {
                    width: Math.min(260, answers.width - commit.width - close.width - 12)
                    height: input.implicitHeight + 10
                    radius: 8
                    color: Kit.white(0.07)
                    TextInput {
                        id: input
                        objectName: "otherField"
                        x: 8
                        width: parent.width - 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: vm.otherText
                        font.family: Kit.fontFamily
                        font.pixelSize: 12
                        color: Kit.color("#F5F6F8")
                        clip: true
                        onTextEdited: vm.otherText = text
                        Keys.onReturnPressed: vm.commitOther()
                        Keys.onEnterPressed: vm.commitOther()
                        Keys.onEscapePressed: vm.closeOther()
                        IslandText {
                            visible: input.text.length === 0
                            text: qsTranslate("Island", "Your answer…")
                            size: 12
                            color: Kit.color("#6B7079")
                        }
                    }
                }
                PillShape {
                    id: commit
                    objectName: "commitButton"
                    readonly property bool ready: vm.otherText.length > 0
                    width: commitText.implicitWidth + 16
                    height: commitText.implicitHeight + 10
                    anchors.verticalCenter: parent.verticalCenter
                    color: Kit.white(ready ? 0.15 : 0.05)
                    enabled: ready
                    IslandText {
                        id: commitText
                        anchors.centerIn: parent
                        text: Kit.tr(vm.proceedTitle)
                        size: 11
                        weight: Font.Medium
                        color: Kit.color(commit.ready ? "#F5F6F8" : "#6B7079")
                    }
                    TapHandler { onTapped: vm.commitOther() }
                }
                IslandText {
                    id: close
                    objectName: "closeOther"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("Island", "✕")
                    size: 9
                    color: Kit.color("#6B7079")
                    TapHandler { onTapped: vm.closeOther() }
                }
                onVisibleChanged: if (visible) input.forceActiveFocus()
            }

            // Options with descriptions: one row each.
            Column {
                visible: !vm.fieldOpen && vm.showsList
                width: answers.width
                spacing: 6
                Repeater {
                    model: vm.showsList ? vm.options : []
                    delegate: PillShape {
                        required property var modelData
                        required property int index
                        objectName: "option" + index
                        width: answers.width
                        height: optionColumn.implicitHeight + 12
                        radius: 8
                        color: modelData.selected ? Kit.colorAlpha("#22D3EE", 0.22) : Kit.white(0.07)
                        borderWidth: 1
                        borderColor: modelData.selected ? Kit.colorAlpha("#22D3EE", 0.55) : Kit.white(0.1)
                        Column {
                            id: optionColumn
                            x: 10
                            y: 6
                            width: parent.width - 20
                            spacing: 2
                            IslandText {
                                anchors.left: parent.left
                                text: modelData.label
                                size: 12
                                weight: Font.Medium
                                color: Kit.color(modelData.selected ? "#67E8F9" : "#F5F6F8")
                            }
                            IslandText {
                                visible: modelData.description.length > 0
                                width: parent.width
                                horizontalAlignment: Text.AlignLeft
                                text: modelData.description
                                size: 11
                                wrapMode: Text.Wrap
                                color: Kit.color("#9AA0A8")
                            }
                        }
                        TapHandler { onTapped: vm.activateOption(index) }
                    }
                }
                SecondaryButton {
                    objectName: "otherButton"
                    title: qsTranslate("Island", "Other…")
                    onClicked: vm.openOther()
                }
            }

            // Options without descriptions: chips that flow into rows.
            ChipFlowLayout {
                objectName: "chips"
                visible: !vm.fieldOpen && !vm.showsList
                width: answers.width
                height: implicitHeight
                spacing: 6
                Repeater {
                    model: vm.showsList ? [] : vm.options
                    delegate: Item {
                        id: chip
                        required property var modelData
                        required property int index
                        objectName: "option" + index
                        implicitWidth: vm.multiSelect ? multiChip.implicitWidth : singleChip.implicitWidth
                        implicitHeight: vm.multiSelect ? multiChip.implicitHeight : singleChip.implicitHeight
                        PillShape {
                            id: multiChip
                            objectName: "pillShape"
                            visible: vm.multiSelect
                            implicitWidth: chipText.implicitWidth + 16
                            implicitHeight: chipText.implicitHeight + 8
                            anchors.fill: parent
                            radius: 7
                            color: chip.modelData.selected ? Kit.colorAlpha("#22D3EE", 0.22) : Kit.white(0.07)
                            borderWidth: 1
                            borderColor: chip.modelData.selected ? Kit.colorAlpha("#22D3EE", 0.55) : Kit.white(0.1)
                            IslandText {
                                id: chipText
                                objectName: "chipCaption"
                                anchors.centerIn: parent
                                text: chip.modelData.label
                                size: 12
                                weight: Font.Medium
                                color: Kit.color(chip.modelData.selected ? "#67E8F9" : "#C5C8CD")
                            }
                            TapHandler { onTapped: vm.activateOption(chip.index) }
                        }
                        SecondaryButton {
                            id: singleChip
                            visible: !vm.multiSelect
                            verbatim: true
                            title: chip.modelData.label
                            onClicked: vm.activateOption(chip.index)
                        }
                    }
                }
                SecondaryButton {
                    objectName: "otherButton"
                    title: qsTranslate("Island", "Other…")
                    onClicked: vm.openOther()
                }
            }
        }
    }

    PrimaryButton {
        id: proceed
        objectName: "proceedButton"
        x: column.x
        y: answersScroller.y + answersScroller.height + column.spacing
        visible: vm.hasQuestion && vm.multiSelect && !vm.fieldOpen
        title: vm.proceedTitle
        enabled: vm.canProceed
        opacity: enabled ? 1 : 0.4
        onClicked: vm.proceed()
    }
}
