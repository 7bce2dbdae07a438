import QtQuick

// Shows its component while `shown`, fading in and out; the component is
// built when it appears and destroyed once it has faded out.
Item {
    id: root
    property bool shown: false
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
        active: root.shown || root.opacity > 0
        sourceComponent: root.sourceComponent
    }
}
