/*
 * Leads the user through the items of the pending question and hands the collected answers to the
 * session actions after the last one. The question itself is read from the shared state at every
 * call; only the progress lives here, as an index and three lists with one slot per item for
 * choices, typed texts and open fields. Controls check the current state, then a private step
 * records the answer and either advances or sends. The index only moves forward until a different
 * pending question resets everything.
 */
#include "island/question_view_model.h"

#include "island/session_actions.h"
#include "model/text_rules.h"
#include "state/app_state.h"

#include <QVariantMap>

// Both pointers are borrowed and used without a null check, so they must be valid and outlive this
// object.
QuestionViewModel::QuestionViewModel(AppState *state, SessionActions *actions, QObject *parent)
    : QObject(parent), m_state(state), m_actions(actions)
{
    connect(m_state, &AppState::pendingQuestionChanged, this, &QuestionViewModel::pendingChanged);
    // Taken before any signal arrives, so a question already pending at construction is shown at
    // once and not mistaken for a new one later.
    m_seen = m_state->pendingQuestion();
    resetQuestionState();
}

// The shared actions are looked up once, here; installing others afterwards does not reach a view
// model that already exists.
QuestionViewModel::QuestionViewModel(QObject *parent)
    : QuestionViewModel(&AppState::shared(), &SessionActions::shared(), parent)
{
}

void QuestionViewModel::pendingChanged()
{
    // Compared by value: the same question assigned again keeps the progress.
    if (m_seen == m_state->pendingQuestion())
        return;
    // An empty value is remembered too, so once a question has been seen to go away, the same one
    // asked again starts from the beginning.
    m_seen = m_state->pendingQuestion();
    resetQuestionState();
}

void QuestionViewModel::resetQuestionState()
{
    m_questionIndex = 0;
    const auto &q = m_state->pendingQuestion();
    const qsizetype n = q ? q->questions.size() : 0;
    // The three lists always get the same length, so one index serves them all. Without a question
    // they are empty, and the range checks in the accessors turn every lookup into a default.
    m_selections = QList<QStringList>(n);
    m_otherTexts = QStringList(n);
    m_showOther = QList<bool>(n, false);
    emit changed();
}

bool QuestionViewModel::hasQuestion() const
{
    const auto &q = m_state->pendingQuestion();
    return q && !q->questions.isEmpty();
}

int QuestionViewModel::itemCount() const
{
    const auto &q = m_state->pendingQuestion();
    return q ? int(q->questions.size()) : 0;
}

int QuestionViewModel::currentIndex() const
{
    // The state can already hold a new, shorter question while the index still belongs to the old
    // one. Index 2 with a single item left gives 0 instead of reading past the end.
    return hasQuestion() ? std::min(m_questionIndex, itemCount() - 1) : 0;
}

bool QuestionViewModel::isLast() const
{
    return hasQuestion() && itemCount() == currentIndex() + 1;
}

const AskQuestionItem *QuestionViewModel::currentItem() const
{
    if (!hasQuestion())
        return nullptr;
    // Points into the state's own question, so it holds only until that question is replaced;
    // don't keep it across a call that may do so.
    return &m_state->pendingQuestion()->questions[currentIndex()];
}

QString QuestionViewModel::positionText() const
{
    if (itemCount() < 2)
        return QString();
    return QStringLiteral("%1/%2").arg(currentIndex() + 1).arg(itemCount());
}

QString QuestionViewModel::questionText() const
{
    const auto *item = currentItem();
    return item ? visibleText(item->question, true) : QString(); // the agent's words, as they were laid out
}

QString QuestionViewModel::header() const
{
    const auto *item = currentItem();
    return item ? visibleText(item->header) : QString();
}

bool QuestionViewModel::multiSelect() const
{
    const auto *item = currentItem();
    return item && item->multiSelect;
}

bool QuestionViewModel::showsList() const
{
    const auto *item = currentItem();
    return item && item->hasDescriptions();
}

QVariantList QuestionViewModel::options() const
{
    QVariantList out;
    const auto *item = currentItem();
    if (!item)
        return out;
    const int qi = currentIndex();
    const QStringList selection = qi < m_selections.size() ? m_selections[qi] : QStringList();
    for (const auto &option : item->options) {
        QVariantMap row;
        // Shown only: an option is chosen by its position.
        row[QStringLiteral("label")] = visibleText(option.label);
        row[QStringLiteral("description")] = visibleText(option.description, true);
        // Compared with the raw label, because the selections store raw labels and not the text
        // prepared for display. Options with identical labels therefore show as selected together.
        row[QStringLiteral("selected")] = selection.contains(option.label);
        out.append(row);
    }
    return out;
}

bool QuestionViewModel::fieldOpen() const
{
    const int qi = currentIndex();
    return hasQuestion() && qi < m_showOther.size() && m_showOther[qi];
}

QString QuestionViewModel::otherText() const
{
    const int qi = currentIndex();
    return hasQuestion() && qi < m_otherTexts.size() ? m_otherTexts[qi] : QString();
}

void QuestionViewModel::setOtherText(const QString &text)
{
    const int qi = currentIndex();
    // Unchanged text ends here without a signal, which keeps a field bound in both directions from
    // echoing its own edits.
    if (!hasQuestion() || qi >= m_otherTexts.size() || m_otherTexts[qi] == text)
        return;
    m_otherTexts[qi] = text;
    emit changed();
}

bool QuestionViewModel::canProceed() const
{
    if (!hasQuestion())
        return false;
    const int qi = currentIndex();
    const bool chosen = qi < m_selections.size() && !m_selections[qi].isEmpty();
    // Typed text counts only while its field is open; text kept from a closed field does not
    // enable the button.
    return chosen || (fieldOpen() && !otherText().isEmpty());
}

void QuestionViewModel::activateOption(int position)
{
    const auto *item = currentItem();
    // Options do nothing while the text field is open, and a position outside the list is ignored.
    if (!item || fieldOpen() || position < 0 || position >= item->options.size())
        return;
    // Copied, since item points into the state and the steps below emit signals whose listeners
    // may replace the question.
    const QString label = item->options[position].label;
    // A multiple-choice option only toggles and waits for proceed(); a single choice is the answer
    // and moves on at once.
    if (item->multiSelect) {
        toggleSelection(currentIndex(), label);
    } else {
        const AskQuestion q = *m_state->pendingQuestion();
        selectAndProceed(q, currentIndex(), label, isLast());
    }
}

void QuestionViewModel::proceed()
{
    // Only the multiple-choice button calls this, and only while it is enabled.
    if (!multiSelect() || fieldOpen() || !canProceed())
        return;
    // A copy again, so that the question stays whole while sending, even if the state drops it
    // meanwhile.
    const AskQuestion q = *m_state->pendingQuestion();
    proceedFromQuestion(q, currentIndex(), isLast());
}

void QuestionViewModel::openOther()
{
    const int qi = currentIndex();
    if (!hasQuestion() || qi >= m_showOther.size())
        return;
    m_showOther[qi] = true;
    emit changed();
}

void QuestionViewModel::closeOther()
{
    const int qi = currentIndex();
    if (!hasQuestion() || qi >= m_showOther.size())
        return;
    // Only the flag is cleared. The typed text stays in its slot and shows again when the field is
    // reopened.
    m_showOther[qi] = false;
    emit changed();
}

void QuestionViewModel::commitOther()
{
    if (!fieldOpen())
        return;
    const AskQuestion q = *m_state->pendingQuestion();
    commitOtherAndProceed(q, currentIndex(), isLast());
}

void QuestionViewModel::replyInTerminal()
{
    if (!hasQuestion())
        return;
    // Progress is left alone here; it resets when the state's pending question changes.
    m_actions->sendQuestionAsk();
}

void QuestionViewModel::release()
{
    m_actions->releaseQuestionFD();
}

void QuestionViewModel::toggleSelection(int qi, const QString &label)
{
    if (qi < 0 || qi >= m_selections.size())
        return;
    QStringList &selection = m_selections[qi];
    // Labels keep the order in which they were picked: choosing the third option and then the
    // first stores them in that order, and removing one leaves the rest in place.
    const qsizetype at = selection.indexOf(label);
    if (at >= 0)
        selection.removeAt(at);
    else
        selection.append(label);
    emit changed();
}

void QuestionViewModel::selectAndProceed(const AskQuestion &q, int qi, const QString &label, bool last)
{
    if (qi < 0 || qi >= m_selections.size())
        return;
    // Replaces the whole list, so a single choice never holds more than one label.
    m_selections[qi] = QStringList{label};
    if (last) {
        sendAnswers(q);
        return;
    }
    m_questionIndex = qi + 1;
    emit changed();
}

// The choices were already stored by the toggles, so this step only advances or sends.
void QuestionViewModel::proceedFromQuestion(const AskQuestion &q, int qi, bool last)
{
    if (last) {
        sendAnswers(q);
        return;
    }
    m_questionIndex = qi + 1;
    emit changed();
}

void QuestionViewModel::commitOtherAndProceed(const AskQuestion &q, int qi, bool last)
{
    const QString text = qi >= 0 && qi < m_otherTexts.size() ? m_otherTexts[qi] : QString();
    // An empty text leaves the field open and the card where it is. Spaces are not trimmed, so
    // they count as text.
    if (text.isEmpty())
        return;
    // The typed answer replaces whatever was picked for this item, in a multiple-choice item as
    // well: "A" and "B" picked with "C" typed gives just "C".
    if (qi < m_selections.size())
        m_selections[qi] = QStringList{text};
    if (last) {
        sendAnswers(q);
        return;
    }
    if (qi < m_showOther.size())
        m_showOther[qi] = false;
    m_questionIndex = qi + 1;
    emit changed();
}

void QuestionViewModel::sendAnswers(const AskQuestion &q)
{
    // Built before anything is notified or sent: either may lead to a new pending question, and
    // the reset that follows clears the selections these answers come from.
    const QJsonObject answers = AskQuestion::buildAnswers(q.questions, m_selections);
    emit changed();
    m_actions->sendQuestionAnswers(answers);
}

// A card measured at 300, for example, is reported as 352.
void QuestionViewModel::measuredCardHeight(double height)
{
    // The card sits in the island's content band: 42 points from the top,
    // 10 from the bottom.
    m_state->setMeasuredQuestionHeight(height + 42 + 10);
}
