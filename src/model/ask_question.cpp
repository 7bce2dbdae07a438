/*
 * Turns the JSON input of a question tool into typed items, builds the JSON answers and estimates
 * the height needed for display. parse() checks the outer list and hands each entry to
 * parseItem(), which rejects a malformed one by returning none. buildAnswers() pairs questions
 * with selections by index. estimatedIslandHeight() takes the tallest result of itemHeight(),
 * which adds up fixed parts and estimated text lines.
 */
#include "model/ask_question.h"

#include "model/text_rules.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {

constexpr qsizetype kMaxQuestions = 4;
constexpr qsizetype kMinOptions = 2;
constexpr qsizetype kMaxOptions = 4;
constexpr qsizetype kHeaderLength = 12;

// An array whose entries are all objects, or none.
std::optional<QJsonArray> arrayOfObjects(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    // An empty array passes here; the callers check the size.
    for (const QJsonValue &entry : array) {
        if (!entry.isObject())
            return std::nullopt;
    }
    return array;
}

// For optional texts: a missing or non-string value becomes empty instead of rejecting the item.
QString textOrEmpty(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

std::optional<AskQuestionItem> parseItem(const QJsonObject &entry)
{
    const QJsonValue question = entry.value(QStringLiteral("question"));
    if (!question.isString() || question.toString().isEmpty())
        return std::nullopt;
    const auto options = arrayOfObjects(entry.value(QStringLiteral("options")));
    if (!options || options->size() < kMinOptions || options->size() > kMaxOptions)
        return std::nullopt;
    AskQuestionItem item;
    item.question = question.toString();
    for (const QJsonValue &value : *options) {
        const QJsonObject option = value.toObject();
        const QJsonValue label = option.value(QStringLiteral("label"));
        if (!label.isString() || label.toString().isEmpty())
            return std::nullopt;
        item.options.append(AskQuestionOption(
            label.toString(), textOrEmpty(option.value(QStringLiteral("description")))));
    }
    // A long header is shortened, not rejected. Cutting by graphemes keeps a character made of
    // several code points whole.
    item.header = graphemePrefix(textOrEmpty(entry.value(QStringLiteral("header"))), kHeaderLength);
    const QJsonValue multiSelect = entry.value(QStringLiteral("multiSelect"));
    // Anything but a JSON boolean counts as false, even the string "true".
    item.multiSelect = multiSelect.isBool() && multiSelect.toBool();
    return item;
}

// Lines a text takes at an assumed character width on a 500-point line.
double lines(const QString &text, double charWidth)
{
    // 100 characters at width 7 make 700 points, so 2 lines; empty text still counts as one.
    return std::max(1.0, std::ceil(double(graphemeCount(text)) * charWidth / 500));
}

double itemHeight(const AskQuestionItem &item)
{
    // A 100-character question with a header and three options without descriptions, single
    // choice, takes 20 + 34 + 64 + 14 + 74 = 206.
    double h = 20 + 17 * lines(item.question, 7) + 64;
    if (!item.header.isEmpty())
        h += 14;
    // One description is enough to switch the whole item to this layout, where each option takes
    // its own 34 points.
    if (item.hasDescriptions()) {
        for (const AskQuestionOption &option : item.options) {
            h += 34;
            if (!option.description.isEmpty())
                h += 14 * lines(option.description, 6.4);
        }
        h += 40;
    } else {
        h += item.options.size() < 3 ? 40 : 74;
    }
    if (item.multiSelect)
        h += 34;
    return h;
}

} // namespace

bool AskQuestionItem::hasDescriptions() const
{
    return std::any_of(options.cbegin(), options.cend(),
                       [](const AskQuestionOption &o) { return !o.description.isEmpty(); });
}

std::optional<AskQuestion> AskQuestion::parse(const QJsonObject &toolInput)
{
    const auto entries = arrayOfObjects(toolInput.value(QStringLiteral("questions")));
    if (!entries || entries->isEmpty() || entries->size() > kMaxQuestions)
        return std::nullopt;
    AskQuestion out;
    for (const QJsonValue &entry : *entries) {
        auto item = parseItem(entry.toObject());
        if (!item)
            return std::nullopt;
        out.questions.append(std::move(*item));
    }
    return out;
}

QJsonObject AskQuestion::buildAnswers(const QList<AskQuestionItem> &questions,
                                      const QList<QStringList> &selections)
{
    QJsonObject answers;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        // The selection list may be shorter than the question list; the remaining questions count
        // as unanswered.
        if (i >= selections.size() || selections.at(i).isEmpty())
            continue;
        const AskQuestionItem &item = questions.at(i);
        const QStringList &chosen = selections.at(i);
        // The question text is the key, so a later item with the same text replaces the earlier
        // answer. Single choice sends the first label as a plain string.
        if (item.multiSelect)
            answers.insert(item.question, QJsonArray::fromStringList(chosen));
        else
            answers.insert(item.question, chosen.first());
    }
    return answers;
}

double AskQuestion::estimatedIslandHeight() const
{
    double tallest = 160;
    bool any = false;
    for (const AskQuestionItem &item : questions) {
        const double h = itemHeight(item);
        // The first item replaces the starting value, which therefore stands only when there are
        // no questions.
        tallest = any ? std::max(tallest, h) : h;
        any = true;
    }
    return std::min(560.0, std::max(160.0, tallest));
}
