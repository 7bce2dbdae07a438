#include "settings/settings_view.h"

#include "model/pill_catalog.h"
#include "platform/settings_store.h"
#include "state/app_state.h"
#include "state/shortcut_action.h"
#include "state/shortcut_logic.h"

#include <QHash>

QColor SettingsView::badgeColor(const QString &hex)
{
    QString digits = hex;
    while (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    while (digits.endsWith(QLatin1Char('#')))
        digits.chop(1);
    bool ok = false;
    const quint64 value = digits.toULongLong(&ok, 16);
    const quint64 rgb = ok ? value : 0;
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

QString SettingsView::glyph(const QString &symbol)
{
    // Material Icons code points of the symbols the window draws.
    static const QHash<QString, char16_t> table = {
        {QStringLiteral("gearshape.fill"), 0xe8b8},
        {QStringLiteral("square.grid.2x2.fill"), 0xe5c3},
        {QStringLiteral("terminal.fill"), 0xeb8e},
        {QStringLiteral("bubble.left.and.bubble.right.fill"), 0xe0bf},
        {QStringLiteral("puzzlepiece.extension.fill"), 0xe87b},
        {QStringLiteral("keyboard.fill"), 0xe312},
        {QStringLiteral("text.bubble.fill"), 0xe0d8},
        {QStringLiteral("exclamationmark.triangle.fill"), 0xe002},
    };
    const auto it = table.constFind(symbol);
    return it == table.constEnd() ? QString() : QString(QChar(*it));
}

QVariantList SettingsView::pillRows() const
{
    QVariantList out;
    const AppState &s = *m_deps.state;
    for (const PillDefinition &p : PillCatalog::available()) {
        out.append(QVariantMap{
            {QStringLiteral("id"), p.id},
            {QStringLiteral("name"), p.name},
            {QStringLiteral("category"), title(p.category)},
            {QStringLiteral("color"), p.color()},
            {QStringLiteral("subtitle"), p.subtitle},
            {QStringLiteral("active"), s.activeIntegrations().contains(p.id)},
            {QStringLiteral("main"), s.mainPillId() == p.id},
        });
    }
    return out;
}

void SettingsView::togglePill(const QString &id)
{
    m_deps.state->toggleIntegration(id);
    Q_EMIT changed();
}

namespace {

QString actionTitle(ShortcutAction a)
{
    switch (a) {
    case ShortcutAction::toggleIsland: return QStringLiteral("Show or hide the island");
    case ShortcutAction::openChat: return QStringLiteral("Open the chat");
    case ShortcutAction::goToAlert: return QStringLiteral("Go to the pending alert");
    case ShortcutAction::jumpToTerminal: return QStringLiteral("Jump to the terminal");
    case ShortcutAction::attachFrontWindow: return QStringLiteral("Attach the front window");
    case ShortcutAction::nextPill: return QStringLiteral("Next pill");
    case ShortcutAction::prevPill: return QStringLiteral("Previous pill");
    case ShortcutAction::muteToggle: return QStringLiteral("Sounds on or off");
    case ShortcutAction::desktopToggle: return QStringLiteral("Mascot to the desktop");
    case ShortcutAction::wardrobeToggle: return QStringLiteral("Wardrobe");
    case ShortcutAction::openPanorama: return QStringLiteral("Panorama");
    case ShortcutAction::openCentro: return QStringLiteral("Centro");
    }
    return {};
}

// Key names of the macOS virtual key codes that shortcuts use (ANSI layout).
QString keyName(quint16 code)
{
    static const QHash<quint16, QString> names = [] {
        QHash<quint16, QString> n;
        const char *letters = "ASDFHGZXCV";
        for (int i = 0; i < 10; ++i)
            n.insert(quint16(i), QString(QLatin1Char(letters[i])));
        const std::pair<quint16, const char *> rest[] = {
            {11, "B"}, {12, "Q"}, {13, "W"}, {14, "E"}, {15, "R"}, {16, "Y"}, {17, "T"}, {18, "1"},
            {19, "2"}, {20, "3"}, {21, "4"}, {22, "6"}, {23, "5"}, {24, "="}, {25, "9"}, {26, "7"},
            {27, "-"}, {28, "8"}, {29, "0"}, {30, "]"}, {31, "O"}, {32, "U"}, {33, "["}, {34, "I"},
            {35, "P"}, {36, "\u21A9"}, {37, "L"}, {38, "J"}, {39, "'"}, {40, "K"}, {41, ";"}, {42, "\\"},
            {43, ","}, {44, "/"}, {45, "N"}, {46, "M"}, {47, "."}, {48, "\u21E5"}, {49, "Space"},
            {50, "`"}, {51, "\u232B"}, {53, "\u238B"}, {123, "\u2190"}, {124, "\u2192"}, {125, "\u2193"},
            {126, "\u2191"},
        };
        for (const auto &[code, name] : rest)
            n.insert(code, QString::fromUtf8(name));
        return n;
    }();
    return names.value(code, QStringLiteral("Key %1").arg(code));
}

} // namespace

QString SettingsView::shortcutText(quint64 flags, quint16 keyCode)
{
    QString out;
    if (flags & ShortcutLogic::nsControl)
        out += QChar(0x2303);
    if (flags & ShortcutLogic::nsOption)
        out += QChar(0x2325);
    if (flags & ShortcutLogic::nsShift)
        out += QChar(0x21E7);
    if (flags & ShortcutLogic::nsCommand)
        out += QChar(0x2318);
    return out + keyName(keyCode);
}

QVariantList SettingsView::shortcutRows() const
{
    QVariantList out;
    for (int i = 0; i <= int(ShortcutAction::openCentro); ++i) {
        const auto a = ShortcutAction(i);
        const auto key = ShortcutLogic::hotKey(a, *m_settings);
        out.append(QVariantMap{
            {QStringLiteral("action"), rawValue(a)},
            {QStringLiteral("title"), actionTitle(a)},
            {QStringLiteral("shortcut"), shortcutText(key.flags, key.keyCode)},
            {QStringLiteral("enabled"), ShortcutLogic::isEnabled(a, *m_settings)},
        });
    }
    return out;
}

void SettingsView::setShortcutEnabled(const QString &action, bool enabled)
{
    for (int i = 0; i <= int(ShortcutAction::openCentro); ++i) {
        if (rawValue(ShortcutAction(i)) == action) {
            m_settings->setBool(ShortcutLogic::enabledKey(ShortcutAction(i)), enabled);
            Q_EMIT changed();
            return;
        }
    }
}

QVariantList SettingsView::integrationKeyRows() const
{
    const std::pair<const char *, const QString *> rows[] = {
        {"Resend", &m_resendKey},     {"n8n", &m_n8nKey},         {"Vercel", &m_vercelToken},
        {"GitHub", &m_githubToken},   {"Stripe", &m_stripeKey},   {"Cal.com", &m_calcomKey},
        {"Notion", &m_notionKey},     {"Slack", &m_slackToken},   {"ClickUp", &m_clickupKey},
        {"Dropbox", &m_dropboxToken}, {"Holded", &m_holdedKey},   {"HubSpot", &m_hubspotKey},
        {"Calendly", &m_calendlyKey}, {"Figma", &m_figmaToken},   {"Airtable", &m_airtableKey},
        {"1Password", &m_onePasswordToken}, {"DocuSign", &m_docusignKey},
    };
    QVariantList out;
    for (const auto &[label, value] : rows)
        out.append(QVariantMap{{QStringLiteral("label"), QString::fromLatin1(label)},
                               {QStringLiteral("stored"), !value->isEmpty()}});
    return out;
}
