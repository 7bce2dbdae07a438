import QtQuick

// Shows its component while `shown`, fading in and out; the component is
// built when it appears and destroyed once it has faded out. With `keep`
// it stays made, out of sight, once made; with `warm` it is made ahead,
// a piece at a time while hidden, so that showing it costs no frame.
Item {
    id: root
    property bool shown: false
    property bool keep: false
    property bool warm: false
    property bool animate: true
    property int duration: 200
    property int easingType: Easing.InOutQuad
    property Component sourceComponent
    readonly property Item item: loader.item
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: root.animate
        NumberAnimation { duration: root.duration; easing.type: root.easingType }
    }
    Loader {
        id: loader
        anchors.fill: parent
        property bool made: false
        active: root.shown || root.opacity > 0 || root.warm || (root.keep && made)
        // A load still in progress when shown completes at once.
        asynchronous: !root.shown
        sourceComponent: root.sourceComponent
        onLoaded: made = true
    }
}
