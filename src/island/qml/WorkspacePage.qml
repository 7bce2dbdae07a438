import QtQuick
import Pebblo.IslandKit

// The island's chat and sessions pages: the workspace page itself, with a
// plain line of text while it is loading or cannot be shown.
Item {
    id: root
    property string page: "chat"
    objectName: "workspacePage"
    implicitWidth: 480
    implicitHeight: 180

    PebbloWorkspaceView {
        id: slot
        objectName: "workspaceView"
        anchors.fill: parent
        page: root.page
        // Missing or stopped, the page says why in the island's own words
        // below; the view's own message page would only show beneath them.
        visible: status !== 2 && status !== 3
    }

    IslandText {
        objectName: "workspaceStatusText"
        visible: !slot.holdsWebView || slot.status !== 1
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        // A long reason (a folder's path, the server's last lines) is made
        // smaller to stay whole in the page.
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        size: 13
        color: Kit.color("#B4B9C2")
        text: {
            switch (slot.status) {
            case 0: return "Abriendo el espacio de trabajo…"
            case 2: return slot.statusText !== "" ? slot.statusText
                                                  : "No encuentro el espacio de trabajo de Pebblo."
            case 3: return slot.statusText !== "" ? slot.statusText
                                                  : "El espacio de trabajo se ha detenido."
            }
            return slot.holdsWebView ? "" : "El espacio de trabajo está abierto en el panel lateral."
        }
    }
}
