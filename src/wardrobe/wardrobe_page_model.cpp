/*
 * Drives the wardrobe page from the app state: who is being dressed, the chips, the outfit choices
 * and the header text. The getters compute their answers from the state when read, and changed()
 * announces that they may differ. The page itself remembers the hovered outfit and the task fields
 * it shows. hover() puts a temporary preview into the state, which pageGone() or the destructor
 * takes back, while tap() stores a lasting choice. Without a state the getters fall back to empty
 * or default values and the actions do nothing.
 */
#include "wardrobe/wardrobe_page_model.h"

#include "model/pill_catalog.h"
#include "state/island_notifications.h"
#include "state/sound_engine.h"
#include "wardrobe/outfit_icon.h"

#include <QCoreApplication>
#include <QQmlEngine>

WardrobePageModel::WardrobePageModel(QObject *parent) : QObject(parent) {}

WardrobePageModel::~WardrobePageModel()
{
    // A preview never outlives the page.
    if (m_state)
        m_state->setWardrobePreviewOutfit(std::nullopt);
}

void WardrobePageModel::setAppState(AppState *state)
{
    if (state == m_state)
        return;
    // The old state's connections go first, otherwise its signals would keep reaching a page that
    // now shows another state.
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_state = state;
    if (state) {
        // Taken before connecting, so the first tasksChanged is compared with what the page shows
        // already.
        m_tasksShown = tasksShown();
        // Agents change their tasks with every step they send; the page
        // (and its grid of outfits, rebuilt on each announcement) only
        // follows what it shows of them.
        m_connections << connect(state, &AppState::tasksChanged, this, &WardrobePageModel::tasksMaybeChanged);
        for (auto signal : {&AppState::focusIdChanged, &AppState::mainPillIdChanged,
                            &AppState::nubboOutfitSelectionChanged, &AppState::pillOutfitsChanged})
            m_connections << connect(state, signal, this, &WardrobePageModel::changed);
        // The island showing another page or closing takes the preview away.
        auto leaving = [this] {
            // The page is on show only with this view and the expanded mode together, so a change
            // of either one can end it; both signals therefore run the same check.
            if (m_state && (m_state->view() != IslandView::wardrobe || m_state->mode() != IslandMode::expanded))
                pageGone();
        };
        m_connections << connect(state, &AppState::viewChanged, this, leaving);
        m_connections << connect(state, &AppState::modeChanged, this, leaving);
    }
    Q_EMIT appStateChanged();
    Q_EMIT changed();
}

// Flattens id, name and colour of each task into one list, so adding, removing, reordering or
// renaming a task makes it differ. A getter that starts to show another task field needs that
// field here too, or its changes will not be announced.
QStringList WardrobePageModel::tasksShown() const
{
    QStringList shown;
    if (!m_state)
        return shown;
    for (const AgentTask &task : m_state->tasks())
        shown << task.id << task.name << task.color;
    return shown;
}

void WardrobePageModel::tasksMaybeChanged()
{
    QStringList shown = tasksShown();
    if (shown == m_tasksShown)
        return;
    m_tasksShown = std::move(shown);
    Q_EMIT changed();
}

// Takes the state's clock rather than the system's where there is one, so the season matches the
// state's idea of now.
QDate WardrobePageModel::today() const
{
    return m_state ? m_state->now().toLocalTime().date() : QDate::currentDate();
}

SoundEngine &WardrobePageModel::sound() const
{
    return m_sound ? *m_sound : SoundEngine::shared();
}

// The focused pill is dressed; with no focus it is the main one.
QString WardrobePageModel::target() const
{
    if (!m_state)
        return QString();
    return m_state->focusId().value_or(m_state->mainPillId());
}

// The default name stays when no task has the target's id.
QString WardrobePageModel::title() const
{
    QString name = QStringLiteral("Nubbo");
    if (m_state) {
        const QString t = target();
        for (const AgentTask &task : m_state->tasks())
            if (task.id == t) {
                name = task.name;
                break;
            }
    }
    return tr("Vestir a ") + name;
}

QString WardrobePageModel::headerRight() const
{
    if (!m_state)
        return QString();
    // The hovered outfit takes precedence over the selected one. Hovering the automatic choice
    // names what it stands for today, and a season without an outfit reads "Auto · follows the
    // seasons (now: None)".
    if (m_hovered) {
        if (!m_hovered->isAutomatic())
            return m_hovered->displayName();
        const Outfit s = Outfit::seasonal(today());
        return QCoreApplication::translate("Wardrobe", "Auto · follows the seasons (now: ")
            + (s.isNone() ? QCoreApplication::translate("Wardrobe", "None") : s.displayName()) + QLatin1Char(')');
    }
    const QString t = target();
    if (m_state->outfitSelection(t).modernized().isAutomatic())
        return QCoreApplication::translate("Wardrobe", "Auto · ") + m_state->resolvedOutfit(t).displayName();
    return m_state->wardrobeSelection(t).displayName();
}

QVariantList WardrobePageModel::chips() const
{
    QVariantList out;
    if (!m_state)
        return out;
    const QString t = target();
    for (const AgentTask &task : m_state->tasks()) {
        const auto definition = PillCatalog::definition(task.id);
        QVariantMap chip;
        chip.insert(QStringLiteral("id"), task.id);
        // A pill known to the catalogue shows the catalogue's name, any other the name its task
        // carries.
        chip.insert(QStringLiteral("text"), definition ? definition->name : task.name);
        chip.insert(QStringLiteral("color"), task.color);
        chip.insert(QStringLiteral("isTarget"), task.id == t);
        out.append(chip);
    }
    return out;
}

QVariantList WardrobePageModel::choices() const
{
    QVariantList out;
    if (!m_state)
        return out;
    const Outfit selected = m_state->wardrobeSelection(target());
    // The main mascot's outfit now, the preview included: the auto button
    // shows what the pointer would put on.
    const Outfit mainNow = m_state->resolvedOutfit();
    for (const Outfit &o : Outfit::wardrobeChoices()) {
        QVariantMap choice;
        choice.insert(QStringLiteral("outfit"), o.rawValue());
        choice.insert(QStringLiteral("name"), o.displayName());
        choice.insert(QStringLiteral("isSelected"), o == selected);
        choice.insert(QStringLiteral("isHovered"), m_hovered && *m_hovered == o);
        // Only the automatic tile draws a seasonal outfit, so the others are given none.
        choice.insert(QStringLiteral("seasonal"),
                      (o.isAutomatic() ? mainNow : Outfit::none()).rawValue());
        out.append(choice);
    }
    return out;
}

// Works whichever event comes first when the pointer moves from A to B. If B is entered first, A's
// leave finds B hovered and returns; if A is left first, the preview is cleared and B's enter sets
// it again.
void WardrobePageModel::hover(const QString &raw, bool inside)
{
    if (!m_state)
        return;
    if (inside) {
        const auto o = Outfit::fromRawValue(raw);
        if (!o)
            return;
        m_hovered = *o;
        // Automatic is not something to wear, so the preview gets the season's outfit, while
        // m_hovered keeps the automatic choice for the header and the grid.
        m_state->setWardrobePreviewOutfit(o->isAutomatic() ? Outfit::seasonal(today()) : *o);
    } else {
        // Leaving one button after entering its neighbour keeps the neighbour.
        if (m_hovered && m_hovered->rawValue() != raw)
            return;
        m_hovered.reset();
        m_state->setWardrobePreviewOutfit(std::nullopt);
    }
    Q_EMIT changed();
}

void WardrobePageModel::tap(const QString &raw)
{
    if (!m_state)
        return;
    const auto o = Outfit::fromRawValue(raw);
    if (!o)
        return;
    const QString t = target();
    // Tapping the outfit already selected ends here, so the sound and the proud emote only answer
    // a real change.
    if (m_state->outfitSelection(t) == *o)
        return;
    m_state->setOutfitSelection(*o, t);
    sound().play(QStringLiteral("pop"));
    NotificationCenter &center = m_center ? *m_center : NotificationCenter::defaultCenter();
    center.post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::proud));
    Q_EMIT changed();
}

void WardrobePageModel::pickChip(const QString &pillId)
{
    if (!m_state)
        return;
    // target() follows the focus, so this alone moves the title, the header and the selected tile
    // to the other pill.
    m_state->setFocusId(pillId);
    sound().play(QStringLiteral("blip"));
    Q_EMIT changed();
}

void WardrobePageModel::exitPage()
{
    if (m_state)
        m_state->setView(IslandView::overview);
}

// Clears both halves of a hover: the preview in the state and m_hovered, without which the header
// would go on naming the outfit last pointed at.
void WardrobePageModel::pageGone()
{
    if (m_state)
        m_state->setWardrobePreviewOutfit(std::nullopt);
    m_hovered.reset();
    Q_EMIT changed();
}

void registerWardrobeTypes()
{
    // The initializer of a function's static runs once, so repeated calls do not register the
    // types again. OutfitIconItem goes by the name OutfitIcon in QML.
    static const bool registered = [] {
        const char *uri = "Pebblo.WardrobeKit";
        qmlRegisterType<WardrobePageModel>(uri, 1, 0, "WardrobePageModel");
        qmlRegisterType<OutfitIconItem>(uri, 1, 0, "OutfitIcon");
        return true;
    }();
    Q_UNUSED(registered);
}
