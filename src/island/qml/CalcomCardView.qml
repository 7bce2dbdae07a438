import QtQuick
import Pebblo.IslandKit

// The Cal.com pill: half a month of days with a dot on each day that has
// bookings, the bookings of a chosen day, and one booking's detail; the
// screens cross-fade.
Item {
    id: root
    objectName: "calcomCard"
    property var card
    readonly property var cal: card ? card.calcom : null
    readonly property string screen: cal ? cal.screen : "calendar"
    readonly property color accent: Kit.color("#C9956A")

    component Screen: Item {
        property string name
        anchors.fill: parent
        opacity: root.screen === name ? 1 : 0
        visible: opacity > 0
        enabled: root.screen === name
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
    }

    // The calendar.
    Screen {
        name: "calendar"
        objectName: "calcomCalendar"
        // Three rows of days fit the card only with tighter gaps.
        readonly property bool tight: weekRepeater.count > 2
        Column {
            y: parent.tight ? 2 : 4
            width: root.width
            ContentHeader {
                dot: "#C9956A"
                title: qsTranslate("Island", "Cal.com")
                subtitle: qsTranslate("Island", "Schedule")
            }
            Item {
                x: 108
                width: root.width - 108 - 12
                height: 16 + (parent.parent.tight ? 0 : 2)
                SymbolButtonBox {
                    objectName: "calendarBack"
                    anchors.bottom: parent.bottom
                    symbol: "chevron.left"
                    onClicked: root.cal.goBack()
                }
                IslandText {
                    objectName: "navLabel"
                    anchors.bottom: parent.bottom
                    x: 18
                    width: parent.width - 36
                    height: 16
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: root.cal ? root.cal.navLabel : ""
                    size: 10
                    weight: Font.DemiBold
                    color: Kit.color("#C5C8CD")
                }
                SymbolButtonBox {
                    objectName: "calendarForward"
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    symbol: "chevron.right"
                    onClicked: root.cal.goForward()
                }
            }
            Column {
                x: 108
                topPadding: parent.parent.tight ? 0 : 2
                width: root.width - 108 - 12
                spacing: 1
                Repeater {
                    id: weekRepeater
                    model: root.cal ? root.cal.weekRows : []
                    delegate: Row {
                        id: week
                        required property var modelData
                        width: parent.width
                        IslandText {
                            objectName: "weekLabel"
                            width: 26
                            anchors.verticalCenter: parent.verticalCenter
                            text: week.modelData.label
                            size: 7
                            color: Kit.color("#4B5563")
                        }
                        Repeater {
                            model: week.modelData.days
                            delegate: Item {
                                id: slot
                                required property var modelData
                                objectName: modelData.date.length > 0 ? "day" + modelData.date : "emptySlot"
                                width: (week.width - 26) / 7
                                height: 18
                                Column {
                                    visible: slot.modelData.date.length > 0
                                    anchors.centerIn: parent
                                    spacing: 1
                                    Item {
                                        width: 13; height: 13
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        PillShape {
                                            anchors.fill: parent
                                            visible: slot.modelData.isToday
                                            color: Kit.colorAlpha("#C9956A", 0.55)
                                        }
                                        IslandText {
                                            objectName: "dayNumber"
                                            anchors.centerIn: parent
                                            text: slot.modelData.day > 0 ? String(slot.modelData.day) : ""
                                            size: 9
                                            weight: slot.modelData.isToday ? Font.Bold : Font.Normal
                                            color: slot.modelData.isToday ? "white" : Kit.color("#9398A1")
                                        }
                                    }
                                    PillShape {
                                        objectName: "eventDot"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: 3; height: 3
                                        color: slot.modelData.hasEvents ? root.accent : "transparent"
                                    }
                                }
                                Accessible.role: Accessible.Button
                                Accessible.name: modelData.date
                                Accessible.ignored: modelData.date.length === 0
                                Accessible.onPressAction: root.cal.selectDate(modelData.date)
                                TapHandler {
                                    enabled: slot.modelData.date.length > 0
                                    onTapped: root.cal.selectDate(slot.modelData.date)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // One day's bookings.
    Screen {
        name: "day"
        objectName: "calcomDay"
        onEnabledChanged: if (enabled) forceActiveFocus()
        Keys.onEscapePressed: root.cal.back()
        Row {
            id: dayHeader
            x: 108
            y: 4 + 6
            width: root.width - 108 - 36
            spacing: 4
            BackChevron {
                objectName: "dayBack"
                box: 22
                size: 9
                anchors.verticalCenter: parent.verticalCenter
                onClicked: root.cal.back()
            }
            IslandText {
                objectName: "dayLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - 26)
                elide: Text.ElideRight
                text: root.cal ? root.cal.dayLabel : ""
                size: 11
                weight: Font.DemiBold
                color: Kit.color("#C5C8CD")
            }
        }
        IslandText {
            objectName: "noCalls"
            visible: dayRows.count === 0
            x: 116
            y: dayHeader.y + dayHeader.height + 8
            text: qsTranslate("Island", "No calls scheduled")
            size: 11
            color: Kit.color("#6B7079")
        }
        Flickable {
            objectName: "dayList"
            x: 108
            y: dayHeader.y + dayHeader.height + 5
            width: root.width - 108 - 12
            height: Math.min(contentHeight, root.height - y)
            contentHeight: dayColumn.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: dayColumn
                width: parent.width
                spacing: 3
                Repeater {
                    id: dayRows
                    model: root.cal ? root.cal.dayRows : []
                    delegate: Item {
                        id: booking
                        required property var modelData
                        required property int index
                        objectName: "bookingRow" + index
                        width: dayColumn.width
                        height: 18
                        PillShape {
                            anchors.fill: parent
                            radius: 4
                            color: Kit.colorAlpha("#C9956A", 0.06)
                        }
                        Row {
                            x: 6
                            width: parent.width - 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6
                            PillShape {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 4; height: 4
                                color: root.accent
                            }
                            IslandText {
                                id: time
                                objectName: "bookingTime"
                                anchors.verticalCenter: parent.verticalCenter
                                text: booking.modelData.time
                                size: 10
                                weight: Font.Medium
                                mono: true
                                color: root.accent
                            }
                            IslandText {
                                objectName: "bookingTitle"
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.max(0, parent.width - 4 - time.width - chevron.width - 3 * 6 - 2)
                                elide: Text.ElideRight
                                text: booking.modelData.title
                                size: 11
                                color: Kit.color("#C5C8CD")
                            }
                            SymbolIcon {
                                id: chevron
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "chevron.right"
                                size: 8
                                color: Kit.color("#4B5563")
                            }
                        }
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.time + " " + modelData.title
                        Accessible.onPressAction: root.cal.selectBooking(index)
                        TapHandler { onTapped: root.cal.selectBooking(booking.index) }
                    }
                }
            }
        }
    }

    // One booking.
    Screen {
        name: "booking"
        objectName: "calcomBooking"
        onEnabledChanged: if (enabled) forceActiveFocus()
        Keys.onEscapePressed: root.cal.back()
        Row {
            id: bookingHeader
            x: 108
            y: 4 + 6
            // Clear of the card's corner button.
            width: root.width - 108 - 36
            spacing: 4
            BackChevron {
                objectName: "bookingBack"
                box: 22
                size: 9
                anchors.verticalCenter: parent.verticalCenter
                onClicked: root.cal.back()
            }
            IslandText {
                id: startTime
                objectName: "bookingStart"
                anchors.verticalCenter: parent.verticalCenter
                text: root.cal ? root.cal.bookingTime : ""
                size: 10
                weight: Font.Medium
                mono: true
                color: root.accent
            }
            // The title rides on the header line: the card is too short for
            // a line of its own above three attendee lines.
            IslandText {
                objectName: "bookingHeadline"
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 2
                width: Math.max(0, parent.width - 22 - startTime.width - 8)
                elide: Text.ElideRight
                text: root.cal ? root.cal.bookingTitle : ""
                size: 12
                weight: Font.DemiBold
            }
        }
        Column {
            x: 114
            y: bookingHeader.y + bookingHeader.height + 3
            width: root.width - 114 - 12
            spacing: 4
            CalcomDetailRow {
                objectName: "attendeeName"
                visible: text.length > 0
                width: parent.width
                icon: "person.fill"
                text: root.cal ? root.cal.attendeeName : ""
                size: 11
            }
            CalcomDetailRow {
                objectName: "attendeeEmail"
                visible: text.length > 0
                width: parent.width
                icon: "envelope.fill"
                text: root.cal ? root.cal.attendeeEmail : ""
                size: 10
                truncate: true
            }
            CalcomDetailRow {
                objectName: "attendeeNotes"
                visible: text.length > 0
                width: parent.width
                icon: "note.text"
                text: root.cal ? root.cal.attendeeNotes : ""
                size: 10
                lines: 2
            }
        }
    }
}
