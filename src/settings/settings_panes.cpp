/*
 * Supplies the settings panes with display data: colours and icon glyphs from text, and lists of
 * maps describing pills and integration keys. The row builders take a fresh snapshot per call from
 * the application state and the view's own fields, so a caller must ask again after a change.
 * Toggling a pill goes through the shared state and then emits changed(), the signal behind the
 * pill counter and limit properties.
 */
#include "settings/settings_view.h"

#include "model/pill_catalog.h"
#include "platform/settings_store.h"
#include "state/app_state.h"

#include <QCoreApplication>
#include <QHash>

QColor SettingsView::badgeColor(const QString &hex)
{
    // Works on a copy because the trimming edits the text in place.
    QString digits = hex;
    while (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    while (digits.endsWith(QLatin1Char('#')))
        digits.chop(1);
    bool ok = false;
    const quint64 value = digits.toULongLong(&ok, 16);
    // A failed or overflowing parse counts as 0. Only the low 24 bits are used below: "#34C759"
    // gives 52, 199, 89, while a short "#FFF" is 0x000FFF and gives 0, 15, 255.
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
    // A single lookup serves both the test and the value. One QChar is enough because the table's
    // code points fit in 16 bits.
    const auto it = table.constFind(symbol);
    return it == table.constEnd() ? QString() : QString(QChar(*it));
}

QVariantList SettingsView::pillRows() const
{
    QVariantList out;
    const AppState &s = *m_deps.state;
    for (const PillDefinition &p : PillCatalog::available()) {
        // The music pill is whichever player it follows.
        // Names of our own pills are words, the others are brands.
        QString name = QCoreApplication::translate("Settings", p.name.toUtf8().constData());
        // The player is read through its Qt property by name, so its class is not needed here. An
        // empty answer keeps the translated catalogue name.
        if (p.id == QLatin1String("integration_music") && m_deps.musicPlayer) {
            const QString player = m_deps.musicPlayer->property("playerName").toString();
            if (!player.isEmpty())
                name = player;
        }
        // "blocked" needs the limit reached and a pill that is neither active nor main, so at the
        // limit active pills are not blocked and can still be switched off.
        out.append(QVariantMap{
            {QStringLiteral("id"), p.id},
            {QStringLiteral("name"), name},
            {QStringLiteral("category"), title(p.category)},
            {QStringLiteral("color"), p.color()},
            {QStringLiteral("subtitle"), QCoreApplication::translate("Settings", p.subtitle.toUtf8().constData())},
            {QStringLiteral("active"), s.activeIntegrations().contains(p.id)},
            {QStringLiteral("main"), s.mainPillId() == p.id},
            {QStringLiteral("custom"), s.pillColors().contains(p.id)},
            {QStringLiteral("blocked"), pillLimitReached() && !s.activeIntegrations().contains(p.id) &&
                                            s.mainPillId() != p.id},
            {QStringLiteral("note"), readinessNote(p.id)},
        });
    }
    return out;
}

void SettingsView::togglePill(const QString &id)
{
    m_deps.state->toggleIntegration(id);
    Q_EMIT changed();
}

QVariantList SettingsView::integrationKeyRows() const
{
    // Pointers to the fields avoid copying the secrets; they are used only within this call. Row
    // order is the order here.
    const std::pair<const char *, const QString *> rows[] = {
        {"Resend", &m_resendKey},     {"n8n", &m_n8nKey},         {"Vercel", &m_vercelToken},
        {"GitHub", &m_githubToken},   {"Stripe", &m_stripeKey},   {"Cal.com", &m_calcomKey},
        {"Notion", &m_notionKey},     {"Slack", &m_slackToken},   {"ClickUp", &m_clickupKey},
        {"Dropbox", &m_dropboxToken}, {"Holded", &m_holdedKey},   {"HubSpot", &m_hubspotKey},
        {"Calendly", &m_calendlyKey}, {"Figma", &m_figmaToken},   {"Airtable", &m_airtableKey},
        {"1Password", &m_onePasswordToken}, {"DocuSign", &m_docusignKey},
    };
    QVariantList out;
    // "stored" reflects the view's field, including text set there but not yet saved.
    for (const auto &[label, value] : rows)
        out.append(QVariantMap{{QStringLiteral("label"), QString::fromLatin1(label)},
                               {QStringLiteral("stored"), !value->isEmpty()}});
    return out;
}
