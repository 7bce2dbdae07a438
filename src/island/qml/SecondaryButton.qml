import QtQuick

// The other actions of a card: translucent pill, light caption.
TextPillButton {
    primary: false
}
