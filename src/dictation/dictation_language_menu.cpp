/*
 * Turns the engine's language lists into value, label and checked maps for a QML menu, and passes
 * a choice back to it. Nothing is cached: each call asks the engine again, and with no engine, or
 * one already destroyed, the lists are empty and a choice is dropped.
 */
#include "dictation/dictation_language_menu.h"

#include "dictation/dictation_engine.h"

#include <QCoreApplication>

namespace {

QString islandText(const char *key)
{
    return QCoreApplication::translate("Island", key);
}

} // namespace

DictationLanguageMenu::DictationLanguageMenu(QObject *parent) : QObject(parent) {}

void DictationLanguageMenu::setDictation(DictationEngine *engine)
{
    if (m_engine == engine)
        return;
    m_engine = engine;
    emit dictationChanged();
}

QStringList DictationLanguageMenu::quickChoices(const QString &language, const QStringList &automatic)
{
    // With es-MX and en-US as the automatic list, fr-FR gives three choices, while en-US or "auto"
    // leaves the two as they are.
    if (language == QLatin1String(DictationEngine::automatic) || automatic.contains(language))
        return automatic;
    return automatic + QStringList{language};
}

QVariantMap DictationLanguageMenu::entry(const QString &value, const QString &label) const
{
    return QVariantMap{{QStringLiteral("value"), value},
                       {QStringLiteral("label"), label},
                       {QStringLiteral("checked"), m_engine && m_engine->language() == value}};
}

QVariantList DictationLanguageMenu::quickEntries() const
{
    if (!m_engine)
        return {};
    // The cut comes before quickChoices(), so a chosen language that stands fourth in the
    // automatic list counts as absent, is appended and stays visible in the menu.
    const QStringList automatic = m_engine->automaticLocales().mid(0, DictationEngine::maxCandidates);
    QStringList names;
    for (const QString &id : automatic)
        names << DictationEngine::name(id);
    QVariantList out{entry(QString::fromLatin1(DictationEngine::automatic),
                           islandText("Automatic") + QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
                               QLatin1Char(')'))};
    for (const QString &id : quickChoices(m_engine->language(), automatic))
        out << entry(id, DictationEngine::name(id));
    return out;
}

QVariantList DictationLanguageMenu::otherEntries() const
{
    QVariantList out;
    if (m_engine)
        for (const QString &id : m_engine->allLanguages())
            out << entry(id, DictationEngine::name(id));
    return out;
}

QStringList DictationLanguageMenu::unavailableLabels() const
{
    QStringList out;
    // The name goes in after translation, so a translation can put %1 wherever its grammar needs
    // it.
    if (m_engine)
        for (const QString &id : m_engine->unavailableLanguages())
            out << islandText("%1: no speech model on this computer").arg(DictationEngine::name(id));
    return out;
}

void DictationLanguageMenu::choose(const QString &value)
{
    if (m_engine)
        m_engine->setLanguage(value);
}
