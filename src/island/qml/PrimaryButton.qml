import QtQuick

// The main action of a card: light pill, dark caption.
TextPillButton {
    primary: true
}
