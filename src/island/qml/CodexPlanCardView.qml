import QtQuick
import Pebblo.IslandKit

// The Codex plan in detail: the short window when there is one, the week
// and the reset credits. It only shows.
PlanCard {
    id: card
    property QtObject appState
    objectName: "codexPlanCard"
    model: PlanCardModel { appState: card.appState; codex: true }
}
