import QtQuick
import Pebblo.IslandKit
import Pebblo.MailKit

// The mail page: the title line with Send/Cancel, who to, subject, a short
// message and the status line. The form and Send's decisions are the model's.
Item {
    id: root
    objectName: "mailView"
    property alias appState: composer.appState
    readonly property alias model: composer
    implicitWidth: 620
    implicitHeight: column.implicitHeight + 16

    MailComposerModel { id: composer }

    // Both labels share the width the longer one needs in the island's font.
    IslandText { id: labelMeasure; visible: false; text: qsTranslate("Island", "Subject"); size: 12.5 }
    readonly property real labelWidth: Math.max(44, Math.ceil(labelMeasure.implicitWidth))

    CardBackground { anchors.fill: parent }

    Column {
        id: column
        x: 92
        y: 8
        width: root.width - 92 - 18
        spacing: 6

        // The title line holds Send and Cancel on its right, so that they
        // stay on the card at the island's height without scrolling.
        Item {
            width: parent.width
            height: Math.max(header.implicitHeight, buttonRow.height)
            IslandText {
                id: header
                objectName: "mailHeader"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Island", "New email")
                size: 12
                weight: Font.DemiBold
            }
            IslandText {
                objectName: "mailFileLine"
                visible: composer.fileLine.length > 0
                anchors.verticalCenter: parent.verticalCenter
                // Anchored, so that right to left it follows the title too.
                anchors.left: header.right
                anchors.leftMargin: 6
                width: Math.max(0, Math.min(implicitWidth, parent.width - header.width - 6 - buttonRow.width - 10))
                text: composer.fileLine
                size: 12
                color: Kit.color("#8E939C")
                elide: Text.ElideMiddle
            }
            Row {
                id: buttonRow
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                PrimaryButton {
                    objectName: "mailSend"
                    verbatim: true
                    title: composer.sendTitle
                    onClicked: composer.sendMail()
                }
                SecondaryButton {
                    objectName: "mailCancel"
                    title: qsTranslate("Island", "Cancel")
                    onClicked: composer.cancel()
                }
            }
        }
        MailField {
            id: toField
            objectName: "mailTo"
            width: parent.width
            label: qsTranslate("Island", "To")
            labelWidth: root.labelWidth
            placeholder: qsTranslate("Island", "name@example.com")
            text: composer.to
            onTextChanged: composer.to = text
        }
        MailField {
            id: subjectField
            objectName: "mailSubject"
            width: parent.width
            label: qsTranslate("Island", "Subject")
            labelWidth: root.labelWidth
            placeholder: composer.subjectPlaceholder
            text: composer.subject
            onTextChanged: composer.subject = text
        }
        Rectangle {
            objectName: "mailBodyBox"
            width: parent.width
            height: 32 + 12
            radius: 10
            color: Kit.white(0.06)
            clip: true
            // The whole box is the message field, not only its written lines.
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.IBeamCursor
                onPressed: {
                    bodyEdit.forceActiveFocus(Qt.MouseFocusReason)
                    bodyEdit.cursorPosition = bodyEdit.length
                }
            }
            Flickable {
                id: flick
                x: 10; y: 6
                width: parent.width - 20
                height: 32
                contentHeight: bodyEdit.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                TextEdit {
                    id: bodyEdit
                    objectName: "mailBody"
                    width: flick.width
                    height: Math.max(implicitHeight, flick.height)
                    text: composer.bodyText
                    onTextChanged: composer.bodyText = text
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    // Tab moves on through the form instead of writing a tab.
                    activeFocusOnTab: true
                    KeyNavigation.priority: KeyNavigation.BeforeItem
                    KeyNavigation.tab: toField.input
                    KeyNavigation.backtab: subjectField.input
                    font.family: Kit.fontFamily
                    font.pixelSize: 13 // 12.5 points; fonts take whole pixels
                    color: Kit.color("#F5F6F8")
                    onCursorRectangleChanged: {
                        if (cursorRectangle.y < flick.contentY)
                            flick.contentY = cursorRectangle.y
                        else if (cursorRectangle.y + cursorRectangle.height > flick.contentY + flick.height)
                            flick.contentY = cursorRectangle.y + cursorRectangle.height - flick.height
                    }
                }
            }
        }
        IslandText {
            objectName: "mailStatus"
            visible: composer.statusMsg.length > 0
            width: parent.width
            text: composer.statusMsg
            size: 11
            color: Kit.color("#FF8D97")
            wrapMode: Text.Wrap
        }
    }
}
