import QtQuick
import Pebblo.IslandKit

// Moves `target`'s `property` to each new `value` as a Behavior on it
// would, from where it stands, and ends the move at its designed end: an
// animation inside a Behavior is out of Kit.endOnTime's reach, and ends at
// the animation timer's first tick past its end, up to a frame late.
//
//   OnTimeFollow { target: item; property: "x"; value: model.x; duration: 300; easing: ... }
NumberAnimation {
    id: follow
    property real value
    // Off: the property takes each new value at once.
    property bool animate: true

    onValueChanged: {
        stop()
        if (!target)
            return
        if (!animate) {
            target[property] = value
            return
        }
        to = value
        start()
        Kit.endOnTime(follow, duration)
    }
    Component.onCompleted: if (target) target[property] = value
}
