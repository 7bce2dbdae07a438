/*
 * Turns the agent tasks in the shared state into the row of pills and handles taps on them. A
 * change of tasks or focus reaches stateChanged, which recomputes the reduced tasks in m_shown and
 * stops there if they are equal to the last ones. Otherwise pills() builds its maps from m_shown,
 * PillRows::update edits the list model to match, and pillsChanged goes out last. A tap moves the
 * focus, with the swapping flag up until a timed reset drops it.
 */
#include "island/agent_pills_model.h"

#include "hooks/claude_host.h"
#include "model/pill_catalog.h"
#include "model/rgba_color.h"
#include "model/text_rules.h"
#include "state/app_state.h"
#include "state/sound_engine.h"

#include <QColor>

#include <algorithm>
#include <cmath>

QList<AgentTask> AgentPillRules::displayTasks(const QList<AgentTask> &tasks, const std::optional<QString> &focusId)
{
    QList<AgentTask> out;
    for (const AgentTask &t : tasks) {
        // The focused task is skipped before the limit is tested, so it never uses up one of the
        // places.
        if (focusId && t.id == *focusId)
            continue;
        if (out.size() == PillCatalog::maximumActivePills)
            break;
        out.append(t);
    }
    return out;
}

// Clearing these fields is what lets stateChanged compare whole tasks: a new step alone leaves two
// faces equal, and no row is touched.
AgentTask AgentPillRules::pillFace(AgentTask task)
{
    task.steps.clear();
    task.stepIndex = 0;
    task.finalLine.reset();
    return task;
}

QString AgentPillRules::displayName(const AgentTask &task)
{
    if (task.id == QLatin1String("integration_claude"))
        return ClaudeHost::pillName(task.hostApp);
    return visibleText(task.name); // a session is named after its folder
}

// Works on channels from 0 to 1 and writes two hex digits for each. With 0.2, which is 51 of 255,
// "#22C55E" becomes "#55F891"; a channel that would pass 1 stops at FF.
QString AgentPillRules::lighter(const QString &hex, double amount)
{
    const RgbaColor c = colorFromHex(hex);
    auto up = [amount](double v) { return std::clamp(int(std::lround(std::min(1.0, v + amount) * 255)), 0, 255); };
    return QStringLiteral("#%1%2%3")
        .arg(up(c.red), 2, 16, QLatin1Char('0'))
        .arg(up(c.green), 2, 16, QLatin1Char('0'))
        .arg(up(c.blue), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString AgentPillRules::badgeColor(PillBadge badge)
{
    switch (badge) {
    case PillBadge::approval: return QStringLiteral("#F5A524");
    case PillBadge::finished: return QStringLiteral("#22C55E");
    case PillBadge::error: return QStringLiteral("#F4505E");
    }
    // Reached only by a value outside the enum, which then looks like an approval, as in
    // badgeSymbol.
    return QStringLiteral("#F5A524");
}

QString AgentPillRules::badgeSymbol(PillBadge badge)
{
    switch (badge) {
    case PillBadge::approval: return QStringLiteral("exclamationmark");
    case PillBadge::finished: return QStringLiteral("checkmark");
    case PillBadge::error: return QStringLiteral("xmark");
    }
    return QStringLiteral("exclamationmark");
}

AgentPillsModel::AgentPillsModel(Services services, QObject *parent)
    : QObject(parent),
      m_state(services.state ? services.state : &AppState::shared()),
      m_sound(services.sound ? services.sound : &SoundEngine::shared()),
      m_scheduler(services.scheduler ? services.scheduler : &Scheduler::main())
{
    // pills() reads m_shown, so it must be filled before the rows are built.
    m_shown = shownTasks();
    m_rows.update(pills());
    connect(m_state, &AppState::tasksChanged, this, &AgentPillsModel::stateChanged);
    connect(m_state, &AppState::focusIdChanged, this, &AgentPillsModel::stateChanged);
}

QList<AgentTask> AgentPillsModel::shownTasks() const
{
    QList<AgentTask> shown = AgentPillRules::displayTasks(m_state->tasks(), m_state->focusId());
    for (AgentTask &t : shown)
        t = AgentPillRules::pillFace(std::move(t));
    return shown;
}

void AgentPillsModel::stateChanged()
{
    QList<AgentTask> shown = shownTasks();
    if (shown == m_shown)
        return;
    m_shown = std::move(shown);
    m_rows.update(pills());
    emit pillsChanged();
}

QVariant PillRows::data(const QModelIndex &index, int role) const
{
    if (role != Qt::UserRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    return m_rows.at(index.row());
}

QHash<int, QByteArray> PillRows::roleNames() const
{
    return {{Qt::UserRole, "modelData"}};
}

// Edits the rows in two passes, matching them by id. From A B C to C A D, the first pass removes
// B, then C moves to the front, A is already in place and D is inserted.
void PillRows::update(const QVariantList &pills)
{
    auto idOf = [](const QVariant &pill) { return pill.toMap().value(QStringLiteral("id")).toString(); };
    QStringList wanted;
    for (const QVariant &p : pills)
        wanted.append(idOf(p));
    // Runs from the end so that a removal does not shift the rows still to be checked.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (!wanted.contains(idOf(m_rows.at(i)))) {
            beginRemoveRows({}, i, i);
            m_rows.removeAt(i);
            endRemoveRows();
        }
    }
    for (int i = 0; i < pills.size(); ++i) {
        int at = -1;
        // Rows before i already match, so the search starts at i. A match is therefore at i or
        // below it, and the move always goes upwards, where Qt's destination row and QList's
        // target index are the same number.
        for (int j = i; j < m_rows.size(); ++j)
            if (idOf(m_rows.at(j)) == wanted.at(i)) {
                at = j;
                break;
            }
        if (at < 0) {
            beginInsertRows({}, i, i);
            m_rows.insert(i, pills.at(i));
            endInsertRows();
            continue;
        }
        if (at != i) {
            beginMoveRows({}, at, at, {}, i);
            m_rows.move(at, i);
            endMoveRows();
        }
        // A kept pill may still have a new name, colour or badge; an equal map sends no signal.
        if (m_rows.at(i) != pills.at(i)) {
            m_rows[i] = pills.at(i);
            emit dataChanged(index(i), index(i), {Qt::UserRole});
        }
    }
}

AgentPillsModel::AgentPillsModel(QObject *parent) : AgentPillsModel(Services(), parent) {}

// The pending resets capture this, so they must not run after the model is gone.
AgentPillsModel::~AgentPillsModel()
{
    for (Scheduler::Token t : m_resets)
        m_scheduler->cancel(t);
}

QVariantList AgentPillsModel::pills() const
{
    QVariantList out;
    for (const AgentTask &t : m_shown) {
        QVariantMap pill;
        pill.insert(QStringLiteral("id"), t.id);
        pill.insert(QStringLiteral("name"), AgentPillRules::displayName(t));
        pill.insert(QStringLiteral("color"), t.color);
        pill.insert(QStringLiteral("hoverName"), AgentPillRules::lighter(t.color, 0.3));
        // The accent at the opacities of the fill and outline, as "#AARRGGBB".
        const RgbaColor accent = colorFromHex(t.color);
        // At 0.55 the green "#22C55E" becomes "#8c22c55e", with the alpha byte first.
        auto tint = [&accent](double alpha) {
            return QColor::fromRgbF(float(accent.red), float(accent.green), float(accent.blue), float(alpha))
                .name(QColor::HexArgb);
        };
        pill.insert(QStringLiteral("hoverFill"), tint(0.18));
        pill.insert(QStringLiteral("outline"), tint(0.14));
        pill.insert(QStringLiteral("hoverOutline"), tint(0.55));
        pill.insert(QStringLiteral("badgeColor"), t.pillBadge ? AgentPillRules::badgeColor(*t.pillBadge) : QString());
        pill.insert(QStringLiteral("badgeSymbol"), t.pillBadge ? AgentPillRules::badgeSymbol(*t.pillBadge) : QString());
        pill.insert(QStringLiteral("task"), QVariant::fromValue(t));
        out.append(pill);
    }
    return out;
}

void AgentPillsModel::tap(const QString &taskId)
{
    // The flag goes up before the focus changes, so the rows that move as a result find it already
    // set.
    if (!m_swapping) {
        m_swapping = true;
        emit swappingChanged();
    }
    m_state->setFocus(taskId);
    m_sound->play(QStringLiteral("blip"));
    // Each tap posts its own reset; the first one due ends the swap.
    const Scheduler::Token token = m_scheduler->after(AgentPillRules::swapMs, [this] {
        // The delays are equal, so resets are expected in tap order and the first token belongs to
        // the one now running. After taps at 0 and 300 ms, the flag drops at 500 and the reset at
        // 800 only removes its token.
        if (!m_resets.isEmpty())
            m_resets.removeFirst();
        if (m_swapping) {
            m_swapping = false;
            emit swappingChanged();
        }
    });
    m_resets.append(token);
}
