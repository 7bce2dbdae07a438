#pragma once

#include "model/ask_question.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <optional>

class AppState;
class SessionActions;

// The question card's state: the question on display, the chosen options
// and typed answers per question, and the actions of its controls. The
// card walks the questions one by one and sends all answers after the last.
class QuestionViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasQuestion READ hasQuestion NOTIFY changed)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(bool isLast READ isLast NOTIFY changed)
    Q_PROPERTY(QString positionText READ positionText NOTIFY changed)
    Q_PROPERTY(QString questionText READ questionText NOTIFY changed)
    Q_PROPERTY(QString header READ header NOTIFY changed)
    Q_PROPERTY(bool multiSelect READ multiSelect NOTIFY changed)
    Q_PROPERTY(bool showsList READ showsList NOTIFY changed)
    Q_PROPERTY(QVariantList options READ options NOTIFY changed)
    Q_PROPERTY(bool fieldOpen READ fieldOpen NOTIFY changed)
    Q_PROPERTY(QString otherText READ otherText WRITE setOtherText NOTIFY changed)
    Q_PROPERTY(bool canProceed READ canProceed NOTIFY changed)
    Q_PROPERTY(QString proceedTitle READ proceedTitle NOTIFY changed)

public:
    QuestionViewModel(AppState *state, SessionActions *actions, QObject *parent = nullptr);
    explicit QuestionViewModel(QObject *parent = nullptr);

    bool hasQuestion() const;
    int itemCount() const;
    int currentIndex() const;
    bool isLast() const;
    QString positionText() const; // "2/3"; empty for a single item
    QString questionText() const;
    QString header() const;
    bool multiSelect() const;
    // Options as rows with descriptions rather than chips.
    bool showsList() const;
    // Per option: label, description, selected.
    QVariantList options() const;
    bool fieldOpen() const;
    QString otherText() const;
    void setOtherText(const QString &text);
    bool canProceed() const;
    QString proceedTitle() const { return isLast() ? QStringLiteral("Send") : QStringLiteral("Next"); }

    // Controls. `position` counts options from 0 (the digit key position - 1).
    // The card on screen needs this height for all it shows; the island
    // takes it, within its limits.
    Q_INVOKABLE void measuredCardHeight(double height);
    Q_INVOKABLE void activateOption(int position);
    Q_INVOKABLE void proceed();
    Q_INVOKABLE void openOther();
    Q_INVOKABLE void closeOther();
    Q_INVOKABLE void commitOther();
    Q_INVOKABLE void replyInTerminal();
    // The card left the view hierarchy: the agent asks in its own terminal.
    Q_INVOKABLE void release();
    Q_INVOKABLE void resetQuestionState();

    // The per-question state, for tests.
    int questionIndex() const { return m_questionIndex; }
    const QList<QStringList> &selections() const { return m_selections; }

Q_SIGNALS:
    void changed();

private:
    void pendingChanged();
    const AskQuestionItem *currentItem() const;
    void toggleSelection(int qi, const QString &label);
    void selectAndProceed(const AskQuestion &q, int qi, const QString &label, bool isLast);
    void proceedFromQuestion(const AskQuestion &q, int qi, bool isLast);
    void commitOtherAndProceed(const AskQuestion &q, int qi, bool isLast);
    void sendAnswers(const AskQuestion &q);

    AppState *m_state;
    SessionActions *m_actions;
    std::optional<AskQuestion> m_seen;
    int m_questionIndex = 0;
    QList<QStringList> m_selections;
    QStringList m_otherTexts;
    QList<bool> m_showOther;
};
