import QtQuick
import Pebblo.IslandKit

// A service's own content: its header line, Stripe's balance, and its
// latest rows, the first one tinted in its status colour.
Column {
    id: root
    objectName: "serviceContent"
    property var card
    readonly property string kind: card ? card.content : ""
    // Stripe's balance and three payments fit the card's height only with
    // the gaps a little tighter.
    readonly property bool tight: kind === "stripe"
    y: tight ? 2 : 4
    spacing: 0

    Row {
        objectName: "serviceHeader"
        x: 108
        topPadding: 6
        width: root.width - 108 - 36
        spacing: 6
        PillShape {
            anchors.verticalCenter: parent.verticalCenter
            width: 7; height: 7
            color: Kit.color(root.card ? root.card.headerDot : "")
        }
        IslandText {
            id: headerTitle
            objectName: "serviceTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: root.card ? Kit.tr(root.card.headerTitle) : ""
            size: 12
            weight: Font.DemiBold
        }
        IslandText {
            objectName: "serviceSubtitle"
            anchors.verticalCenter: parent.verticalCenter
            text: root.card ? Kit.tr(root.card.headerSubtitle) : ""
            size: 11
            color: Kit.color("#8E939C")
        }
        PillShape {
            id: pulseDot
            visible: totalText.visible
            anchors.verticalCenter: parent.verticalCenter
            width: 4; height: 4
            color: Kit.color("#22C55E")
            // Breathes while the count is shown.
            SequentialAnimation on opacity {
                running: pulseDot.visible && root.card !== null && root.card.animate
                loops: Animation.Infinite
                NumberAnimation { from: 0.2; to: 1; duration: 900; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 1; to: 0.2; duration: 900; easing.type: Easing.InOutQuad }
            }
        }
        IslandText {
            id: totalText
            objectName: "serviceTotal"
            visible: text.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.card ? root.card.total : ""
            size: 11
            weight: Font.Medium
            color: Kit.color("#C5C8CD")
        }
    }

    Row {
        objectName: "stripeBalance"
        visible: root.kind === "stripe"
        x: 108
        topPadding: 2
        spacing: 3
        IslandText {
            id: balanceText
            objectName: "balance"
            text: root.card ? root.card.balance : ""
            size: 20
            height: 22
            verticalAlignment: Text.AlignVCenter
            weight: Font.Bold
            mono: true
        }
        IslandText {
            objectName: "currency"
            anchors.baseline: balanceText.baseline
            text: root.card ? root.card.currency : ""
            size: 9
            weight: Font.DemiBold
            color: Kit.color("#6B7079")
        }
    }

    Column {
        objectName: "serviceRows"
        x: 108
        topPadding: root.tight ? 2 : 5
        width: root.width - 108 - 12
        spacing: root.tight ? 1 : 3
        Repeater {
            model: root.card ? root.card.rows : []
            delegate: Item {
                id: rowItem
                required property var modelData
                required property int index
                objectName: "serviceRow" + index
                readonly property bool stripe: root.kind === "stripe"
                readonly property real inset: stripe ? 0 : 8
                width: parent.width
                height: line.implicitHeight + (stripe ? 0 : 6)
                PillShape {
                    visible: rowItem.modelData.first
                    anchors.fill: parent
                    radius: 5
                    color: Kit.colorAlpha(rowItem.modelData.dot, 0.08)
                }
                Row {
                    id: line
                    x: rowItem.inset
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 2 * rowItem.inset
                    spacing: 5
                    PillShape {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 5; height: 5
                        color: Kit.color(rowItem.modelData.dot)
                    }
                    IslandText {
                        id: nameText
                        objectName: "rowName"
                        anchors.verticalCenter: parent.verticalCenter
                        // The name is sized first; the age, subject and amount
                        // take what is left (the amount and age always whole).
                        width: Math.max(0, Math.min(implicitWidth, line.width - 5 - 5 - ageText.implicitWidth - 5
                                                    - (amountText.visible ? amountText.implicitWidth + 9 : 0)
                                                    - (detailButton.visible ? detailButton.width + 5 : 0)))
                        text: rowItem.modelData.name
                        size: 11
                        weight: rowItem.stripe ? Font.Normal : Font.Medium
                        elide: Text.ElideRight
                        color: Kit.color(rowItem.modelData.first || rowItem.stripe ? "#C5C8CD" : "#9398A1")
                    }
                    Item {
                        visible: amountText.visible
                        width: Math.max(4, line.width - 5 - 5 - nameText.width - 5 - amountText.implicitWidth - 5
                                        - ageText.implicitWidth - 5)
                        height: 1
                    }
                    IslandText {
                        id: amountText
                        objectName: "rowAmount"
                        visible: rowItem.modelData.amount.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: rowItem.modelData.amount
                        size: 11
                        weight: Font.Medium
                        mono: true
                        color: Kit.color("#22C55E")
                    }
                    IslandText {
                        id: ageText
                        objectName: "rowAge"
                        anchors.verticalCenter: parent.verticalCenter
                        text: rowItem.modelData.age
                        size: 10
                        color: Kit.color("#6B7079")
                    }
                    // The latest deployment's way to its detail page.
                    Item {
                        id: detailButton
                        objectName: "deploymentDetailButton"
                        visible: root.kind === "vercelList" && rowItem.modelData.first
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18; height: 18
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTranslate("Island", "Details")
                        Accessible.onPressAction: root.card.openDetail()
                        SymbolIcon {
                            anchors.centerIn: parent
                            symbol: "ellipsis"
                            size: 8
                            font.weight: Font.Medium
                            color: Kit.color("#6B7079")
                        }
                        TapHandler { onTapped: root.card.openDetail() }
                    }
                    IslandText {
                        objectName: "rowSubject"
                        // What the recipient and the age leave; too little, and
                        // the subject gives way.
                        readonly property real room: line.width - 5 - nameText.width - ageText.implicitWidth - 3 * 5
                        visible: rowItem.modelData.subject.length > 0 && room >= 24
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, Math.min(implicitWidth, room))
                        text: rowItem.modelData.subject
                        size: 10
                        elide: Text.ElideRight
                        color: Kit.color("#6B7079")
                    }
                }
            }
        }
    }
}
