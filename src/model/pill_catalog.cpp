/*
 * Builds the fixed list of pills once, answers questions about it by id, and reads, cleans and
 * writes the colour overrides laid over its catalogue colours. Lookups go through definition(), a
 * scan of that list; canBeMainPill() and isSession() then judge the category it finds.
 * normalized() alone decides what counts as a colour, and parsed(), color() and picking() rely on
 * it, so settings edited by hand cannot bring in malformed text. picking() returns a new map and
 * saves nothing: a change lasts only once setStored() has written it, and PillDefinition::color()
 * then sees it on its next call.
 */
#include "model/pill_catalog.h"

#include "model/chat_provider.h"
#include "model/text_rules.h"

#include <QCoreApplication>
#include <QVariantHash>
#include <QVariantMap>

#include <utility>

// Translates on each call, so the heading follows the translators installed at that moment.
QString title(PillCategory category)
{
    switch (category) {
    case PillCategory::workspace:
        return QCoreApplication::translate("Settings", "Where you code");
    case PillCategory::agent:
        return QCoreApplication::translate("Settings", "Agents");
    case PillCategory::ai:
        return QCoreApplication::translate("Settings", "AI for the chat");
    case PillCategory::service:
        return QCoreApplication::translate("Settings", "Services");
    }
    // Reached only by a value outside the enumeration. With no default label above, the compiler
    // can warn when a new category is left without a heading.
    return QString();
}

// The parameters carry the members' names: inside each pair of brackets the name means the
// parameter, outside it the member. The texts are taken by value and moved, so a caller's
// temporary is not copied again.
PillDefinition::PillDefinition(QString id, QString name, QString color, PillCategory category,
                               QString subtitle, AgentSource source, bool comingSoon,
                               bool githubOnly)
    : id(std::move(id)), name(std::move(name)), defaultColor(std::move(color)),
      category(category), subtitle(std::move(subtitle)), source(source),
      comingSoon(comingSoon), githubOnly(githubOnly)
{
}

QString PillDefinition::color() const
{
    // stored() parses the whole override map each time. Code that needs the colours of many pills
    // can read the map once and call PillColors::color() itself.
    return PillColors::color(id, defaultColor, PillColors::stored());
}

// Matches the exact id, not the name or category: the pill named "VS Code" has the id
// "integration_claude" and so answers "Claude Code". An agent without a line of its own, such as
// "agent_gemini", gets the general "Agent".
QString PillDefinition::sessionSubtitle() const
{
    if (id == u"integration_claude")
        return QStringLiteral("Claude Code");
    if (id == u"agent_cursor")
        return QStringLiteral("Cursor");
    if (id == u"agent_codex")
        return QStringLiteral("Codex");
    if (id == u"agent_hermes")
        return QStringLiteral("Hermes");
    if (id == u"agent_claude-desktop")
        return QStringLiteral("Claude Desktop");
    return QStringLiteral("Agent");
}

namespace {

// List order matters, since all() hands it out as the display order. Ids must stay unique because
// definition() stops at the first match, and they are also the keys of the saved colour overrides,
// so renaming one orphans its override.
QList<PillDefinition> buildCatalog()
{
    using C = PillCategory;
    using S = AgentSource;
    const auto def = [](const char *id, const QString &name, const QString &color, C category,
                        const QString &subtitle, S source, bool githubOnly) {
        // The false is comingSoon: every pill built here counts as offered.
        return PillDefinition(QString::fromLatin1(id), name, color, category, subtitle, source,
                              false, githubOnly);
    };
    // Texts are decoded as UTF-8 because some, such as "Grabación", hold characters outside ASCII.
    // QT_TRANSLATE_NOOP only marks a text for extraction and yields it unchanged, so the list
    // holds source texts and whoever shows them has to translate them.
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    const QString integration = s(QT_TRANSLATE_NOOP("Settings", "Integration"));
    const QString agent = s(QT_TRANSLATE_NOOP("Settings", "Agent"));
    const QString chat = s(QT_TRANSLATE_NOOP("Settings", "Chat"));
    return {
        def("integration_claude", s("VS Code"), s("#F5F6F8"), C::workspace, integration, S::claudeCode, false),
        def("agent_cursor", s("Cursor"), s("#C0C4CC"), C::workspace, integration, S::agent, false),
        def("agent_antigravity", s("Antigravity"), s("#E879F9"), C::workspace, integration, S::agent, true),
        def("agent_codex", s("Codex"), s("#2DD4BF"), C::workspace, integration, S::agent, true),
        def("agent_gemini", s("Gemini CLI"), s("#8AB4F8"), C::agent, agent, S::agent, true),
        def("agent_copilot", s("Copilot CLI"), s("#818CF8"), C::agent, agent, S::agent, true),
        def("agent_muse", s("Muse Code"), s("#38BDF8"), C::agent, agent, S::agent, true),
        def("agent_opencode", s("OpenCode"), s("#4ADE80"), C::agent, agent, S::agent, true),
        def("agent_amp", s("Amp"), s("#F59E0B"), C::agent, agent, S::agent, true),
        def("agent_hermes", s("Hermes"), s("#C084FC"), C::agent, agent, S::agent, true),
        def("agent_claude-desktop", s("Claude Desktop"), s("#D97757"), C::agent, agent, S::agent, false),
        // The chat pills wear their provider's accent.
        def("ai_anthropic", s("Anthropic"), accentHex(ChatProvider::anthropic), C::ai, chat, S::n8n, false),
        def("ai_google", s("Google AI"), accentHex(ChatProvider::google), C::ai, chat, S::n8n, false),
        def("ai_openai", s("OpenAI"), accentHex(ChatProvider::openai), C::ai, chat, S::n8n, false),
        def("ai_ollama", s("Ollama"), accentHex(ChatProvider::ollama), C::ai, chat, S::n8n, false),
        def("ai_lmstudio", s("LM Studio"), accentHex(ChatProvider::lmstudio), C::ai, chat, S::n8n, false),
        def("integration_tasks", s(QT_TRANSLATE_NOOP("Settings", "Tasks")), s("#22C55E"), C::service, s(QT_TRANSLATE_NOOP("Settings", "Tareas")), S::agent, false),
        def("integration_gmail", s("Gmail"), s("#EA4335"), C::service, s(QT_TRANSLATE_NOOP("Settings", "Correo")), S::agent, false),
        def("integration_google", s("Google"), s("#4285F4"), C::service, s("Google"), S::agent, false),
        def("integration_record", s(QT_TRANSLATE_NOOP("Settings", "Grabar")), s("#F472B6"), C::service, s(QT_TRANSLATE_NOOP("Settings", "Grabación")), S::agent, false),
        def("integration_resend", s("Resend"), s("#22C55E"), C::service, integration, S::n8n, false),
        def("integration_n8n", s("n8n"), s("#F29B38"), C::service, integration, S::n8n, false),
        def("integration_vercel", s("Vercel"), s("#7C5CFF"), C::service, integration, S::n8n, false),
        def("integration_github", s("GitHub"), s("#F4505E"), C::service, integration, S::n8n, false),
        def("integration_notion", s("Notion"), s("#8C8C8C"), C::service, integration, S::n8n, false),
        def("integration_calcom", s("Cal.com"), s("#C9956A"), C::service, integration, S::n8n, false),
        def("integration_stripe", s("Stripe"), s("#0570DE"), C::service, integration, S::n8n, false),
        def("integration_music", s(QT_TRANSLATE_NOOP("Settings", "Music")), s("#FA2D48"), C::service, integration, S::n8n, true),
        def("integration_spotify", s("Spotify"), s("#1DB954"), C::service, integration, S::n8n, true),
        def("integration_slack", s("Slack"), s("#4A154B"), C::service, integration, S::n8n, false),
        def("integration_clickup", s("ClickUp"), s("#7B68EE"), C::service, integration, S::n8n, false),
        def("integration_dropbox", s("Dropbox"), s("#0061FF"), C::service, integration, S::n8n, false),
        def("integration_holded", s("Holded"), s("#3DD598"), C::service, integration, S::n8n, false),
        def("integration_hubspot", s("HubSpot"), s("#FF7A59"), C::service, integration, S::n8n, false),
        def("integration_calendly", s("Calendly"), s("#006BFF"), C::service, integration, S::n8n, false),
        def("integration_figma", s("Figma"), s("#A259FF"), C::service, integration, S::n8n, false),
        def("integration_airtable", s("Airtable"), s("#FFBF00"), C::service, integration, S::n8n, false),
        def("integration_1password", s("1Password"), s("#0094F5"), C::service, integration, S::n8n, false),
        def("integration_docusign", s("DocuSign"), s("#FFB500"), C::service, integration, S::n8n, false),
    };
}

// Compares code units by range because QChar::isDigit() would also accept the decimal digits of
// other scripts, which are no part of a hex colour.
bool isAsciiHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

} // namespace

// Function-local statics: built once, on first use, thread-safe.
const QList<PillDefinition> &PillCatalog::all()
{
    static const QList<PillDefinition> catalog = buildCatalog();
    return catalog;
}

const QList<PillDefinition> &PillCatalog::available()
{
    return all();
}

const QString &PillCatalog::defaultMainPillId()
{
    static const QString id = QStringLiteral("integration_claude");
    return id;
}

const QSet<QString> &PillCatalog::localPillIds()
{
    static const QSet<QString> ids = {
        QStringLiteral("integration_tasks"),
        QStringLiteral("integration_gmail"),
        QStringLiteral("integration_google"),
        QStringLiteral("integration_record"),
    };
    return ids;
}

// A list rather than a set, so the order given here is kept. Each id is also a service pill in the
// catalogue and has to be renamed together with it.
const QStringList &PillCatalog::phoneServices()
{
    static const QStringList ids = {
        QStringLiteral("integration_github"), QStringLiteral("integration_stripe"),
        QStringLiteral("integration_vercel"), QStringLiteral("integration_resend"),
        QStringLiteral("integration_calcom"), QStringLiteral("integration_n8n"),
        QStringLiteral("integration_notion"),
    };
    return ids;
}

// Returns a copy, so the caller holds nothing that points into the catalogue. The scan is linear,
// which suits a list this short.
std::optional<PillDefinition> PillCatalog::definition(QStringView id)
{
    for (const PillDefinition &definition : all()) {
        if (definition.id == id)
            return definition;
    }
    return std::nullopt;
}

// The category decides, not the id's prefix: "agent_codex" is a workspace and qualifies, while
// "agent_gemini" is an agent and does not. An unknown id gives false here, although isSession()
// answers true for it.
bool PillCatalog::canBeMainPill(QStringView id)
{
    const auto definition = PillCatalog::definition(id);
    return definition && definition->category == PillCategory::workspace && !definition->comingSoon;
}

bool PillCatalog::isSession(QStringView id)
{
    const auto definition = PillCatalog::definition(id);
    // An id missing from the catalogue is treated as an agent session rather than dropped.
    if (!definition)
        return true;
    switch (definition->category) {
    case PillCategory::ai:
    case PillCategory::service:
        return false;
    case PillCategory::workspace:
    case PillCategory::agent:
        return true;
    }
    // Only a value outside the enumeration gets here; it is answered like an unknown id.
    return true;
}

// Each entry is already in the form normalized() returns, so a palette colour can be compared
// directly with a normalised one.
const QStringList &PillColors::palette()
{
    static const QStringList colors = {
        QStringLiteral("#F5F6F8"), QStringLiteral("#F4505E"), QStringLiteral("#F29B38"),
        QStringLiteral("#FACC15"), QStringLiteral("#4ADE80"), QStringLiteral("#2DD4BF"),
        QStringLiteral("#38BDF8"), QStringLiteral("#818CF8"), QStringLiteral("#C084FC"),
        QStringLiteral("#E879F9"),
    };
    return colors;
}

// Trims the ends, drops one leading "#" and then insists on six hex digits. " #f29b38" and
// "F29B38" both give "#F29B38"; the short form "#FFF" fails on length, and so does "##F29B38",
// which still has seven characters after one "#" is removed.
std::optional<QString> PillColors::normalized(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString digits = trimmedWhitespaceAndNewlines(*text);
    if (digits.startsWith(u'#'))
        digits.remove(0, 1);
    // Six UTF-16 units that are all ASCII digits are six characters too.
    if (digits.size() != 6)
        return std::nullopt;
    // as_const keeps the loop from detaching the string, which a range-for over a non-const
    // QString may do.
    for (QChar c : std::as_const(digits)) {
        if (!isAsciiHexDigit(c))
            return std::nullopt;
    }
    return u'#' + digits.toUpper();
}

PillColorMap PillColors::parsed(const QVariant &value)
{
    PillColorMap out;
    const auto take = [&out](const QString &key, const QVariant &entry) {
        // The type is checked before toString() because QVariant converts freely: the number
        // 112233 would otherwise become the text "112233" and pass as a colour.
        if (key.isEmpty() || entry.typeId() != QMetaType::QString)
            return;
        if (auto color = normalized(entry.toString()))
            out.insert(key, *color);
    };
    // A string-keyed map and a hash are both accepted. A value of another type, including an
    // invalid one, leaves the result empty rather than reporting an error.
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            take(it.key(), it.value());
    } else if (value.typeId() == QMetaType::QVariantHash) {
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            take(it.key(), it.value());
    }
    return out;
}

QString PillColors::color(const QString &pillId, const QString &catalogColor,
                          const PillColorMap &overrides)
{
    const auto it = overrides.constFind(pillId);
    if (it != overrides.constEnd()) {
        // The map may come from a caller that never ran it through parsed(), so the entry is
        // checked again. A malformed override falls back to the catalogue colour, which is
        // returned exactly as given.
        if (auto color = normalized(*it))
            return *color;
    }
    return catalogColor;
}

// Works on a cleaned copy, so malformed entries of other pills disappear as well, and the map
// passed in stays as it was.
PillColorMap PillColors::picking(const std::optional<QString> &picked, const QString &pillId,
                                 const QString &catalogColor, const PillColorMap &overrides)
{
    // Repacked as a QVariantMap only because parsed() takes a QVariant.
    QVariantMap existing;
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
        existing.insert(it.key(), it.value());
    PillColorMap out = parsed(existing);
    const auto color = normalized(picked);
    // Both sides are compared in normalised form, so picking "f5f6f8" for a pill whose catalogue
    // colour is "#F5F6F8" removes the override instead of storing a duplicate of the default. Text
    // that is not a colour removes it too, just as picking none does.
    if (color && color != normalized(catalogColor))
        out.insert(pillId, *color);
    else
        out.remove(pillId);
    return out;
}

PillColorMap PillColors::stored(const DefaultsStore &store)
{
    return parsed(store.value(storageKey));
}

// Writes the entries as given; cleaning happens on the way back in, in parsed().
void PillColors::setStored(const PillColorMap &overrides, DefaultsStore &store)
{
    if (overrides.isEmpty()) {
        store.remove(storageKey);
        return;
    }
    // The map must be stored as a QVariantMap: parsed() checks the type id, and a variant holding
    // a QMap of plain strings has another one and would read back as empty.
    QVariantMap map;
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
        map.insert(it.key(), it.value());
    store.setValue(storageKey, map);
}
