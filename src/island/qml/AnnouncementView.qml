import QtQuick
import Pebblo.IslandKit
import Pebblo.Session

// The page of an announced item: the focused item's integration card on a
// green-washed card. A diff tapped in the card does nothing here.
Item {
    id: root
    property IslandFrameModel frame
    property alias model: vm
    objectName: "announcementView"

    AnnouncementViewModel { id: vm }

    CardBackground {
        anchors.fill: parent
        wash: "green"
    }
    IntegrationCardView {
        objectName: "announcedCard"
        anchors.fill: parent
        visible: vm.hasTask
        card: vm.card
        ticker: vm.ticker
    }
}
