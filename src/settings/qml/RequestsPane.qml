import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Requests to the maintainers go through the local workspace server.
ColumnLayout {
    spacing: 18
    PaneGroup {
        title: "Peticiones"
        columnSpacing: 8
        Label {
            text: view.text("Your requests to the Pebblo team show here once the workspace is running.")
            wrapMode: Text.Wrap; Layout.fillWidth: true; color: secondary
        }
    }
}
