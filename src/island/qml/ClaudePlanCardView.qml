import QtQuick
import Pebblo.IslandKit

// The Claude plan in detail: five-hour and weekly windows. It only shows.
PlanCard {
    id: card
    property QtObject appState
    objectName: "claudePlanCard"
    model: PlanCardModel { appState: card.appState; codex: false }
}
