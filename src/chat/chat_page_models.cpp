/*
 * Feeds the QML chat pages from the shared state. Setting a state lets the subclass connect the
 * one signal it depends on to the common changed signal, which makes QML call the getters again.
 * The getters keep no copies and return empty values without a state, and text passes through
 * visibleText on its way out.
 */
#include "chat/chat_page_models.h"

#include "chat/chip_flow_layout.h"
#include "model/text_rules.h"
#include "state/app_state.h"

#include <QQmlEngine>
#include <QVariantMap>

void ChatPageModel::setAppState(AppState *state)
{
    if (m_state == state)
        return;
    // Without this the previous state would go on triggering updates for a page that now shows
    // another one.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_state = state;
    if (state)
        watch(*state);
    // Emitted once the new state and its connections are in place, since bindings may read the
    // getters at once. This also happens for a null state, so the page empties.
    emit appStateChanged();
    emit changed();
}

QString NoteViewModel::text() const
{
    // Often a server's error text: its hidden characters are shown.
    return appState() ? visibleText(appState()->noteMessage().value_or(QString())) : QString();
}

void NoteViewModel::watch(AppState &state)
{
    follow(connect(&state, &AppState::noteMessageChanged, this, &ChatPageModel::changed));
}

QString SearchingViewModel::contextText() const
{
    if (!appState() || !appState()->promptContext())
        return {};
    // Window titles and file names come from other programs.
    const PromptContext &c = *appState()->promptContext();
    if (c.kind == PromptContext::Kind::file)
        return visibleText(c.name);
    // A window gives up to two parts: "Editor" with "notes.txt" reads "Editor — notes.txt", and if
    // either is empty the other stands alone without the dash.
    if (c.title.isEmpty())
        return visibleText(c.appName);
    return c.appName.isEmpty() ? visibleText(c.title) : visibleText(c.appName) + QStringLiteral(" — ") + visibleText(c.title);
}

void SearchingViewModel::watch(AppState &state)
{
    follow(connect(&state, &AppState::promptContextChanged, this, &ChatPageModel::changed));
}

bool ResultViewModel::hasResult() const
{
    return appState() && appState()->searchResult().has_value();
}

QString ResultViewModel::title() const
{
    // The check comes first because the result is an optional, which must not be dereferenced when
    // empty.
    return hasResult() ? visibleText(appState()->searchResult()->title) : QString();
}

QVariantList ResultViewModel::items() const
{
    QVariantList out;
    if (!hasResult())
        return out;
    // Each item becomes a map, which QML can read without ResultItem being a registered type.
    for (const ResultItem &item : appState()->searchResult()->items)
        out.append(QVariantMap{{QStringLiteral("label"), visibleText(item.label)},
                               {QStringLiteral("detail"), visibleText(item.detail)}});
    return out;
}

QString ResultViewModel::note() const
{
    return hasResult() ? visibleText(appState()->searchResult()->note.value_or(QString())) : QString();
}

void ResultViewModel::watch(AppState &state)
{
    follow(connect(&state, &AppState::searchResultChanged, this, &ChatPageModel::changed));
}

void registerChatTypes(QQmlEngine *engine)
{
    // A function-local static runs its initialiser once, so repeated calls register nothing twice.
    // The import path lies outside it because each engine needs its own.
    static const bool registered = [] {
        const char *uri = "Pebblo.ChatKit";
        qmlRegisterType<NoteViewModel>(uri, 1, 0, "NoteViewModel");
        qmlRegisterType<SearchingViewModel>(uri, 1, 0, "SearchingViewModel");
        qmlRegisterType<ResultViewModel>(uri, 1, 0, "ResultViewModel");
        qmlRegisterType<ChipFlowLayout>(uri, 1, 0, "ChipFlowLayout");
        return true;
    }();
    Q_UNUSED(registered);
    if (engine)
        engine->addImportPath(QStringLiteral("qrc:/"));
}
