#pragma once

// What the microphone button's language menu shows, built anew each time it
// opens: the automatic entry and the quick choices, the other languages the
// recogniser has, and the user's languages it cannot recognise (shown, not
// offered). Choosing an entry sets the engine's language.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

class DictationEngine;

class DictationLanguageMenu : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DictationEngine *dictation READ dictation WRITE setDictation NOTIFY dictationChanged)

public:
    explicit DictationLanguageMenu(QObject *parent = nullptr);

    DictationEngine *dictation() const { return m_engine; }
    void setDictation(DictationEngine *engine);

    // The automatic list, with the chosen language appended when it is
    // neither "auto" nor in that list.
    static QStringList quickChoices(const QString &language, const QStringList &automatic);

    // Entries {value, label, checked} of the first picker: the automatic
    // entry, then the quick choices.
    Q_INVOKABLE QVariantList quickEntries() const;
    // Entries {value, label, checked} of "Other languages".
    Q_INVOKABLE QVariantList otherEntries() const;
    // Labels of the user's languages without a speech model.
    Q_INVOKABLE QStringList unavailableLabels() const;
    Q_INVOKABLE void choose(const QString &value);

Q_SIGNALS:
    void dictationChanged();

private:
    QVariantMap entry(const QString &value, const QString &label) const;
    QPointer<DictationEngine> m_engine;
};
