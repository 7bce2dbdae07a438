#pragma once

// An agent's multiple-choice question (the input of its question tool), the
// answers sent back, and the island height needed to show it.

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class AskQuestionOption
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString description MEMBER description)

public:
    QString label;       // never empty after parsing
    QString description; // empty when the agent gave none

    AskQuestionOption() = default;
    AskQuestionOption(QString label, QString description)
        : label(std::move(label)), description(std::move(description))
    {
    }

    bool operator==(const AskQuestionOption &) const = default;
};

class AskQuestionItem
{
    Q_GADGET
    Q_PROPERTY(QString question MEMBER question)
    Q_PROPERTY(QString header MEMBER header)
    Q_PROPERTY(QList<AskQuestionOption> options MEMBER options)
    Q_PROPERTY(bool multiSelect MEMBER multiSelect)
    Q_PROPERTY(bool hasDescriptions READ hasDescriptions)

public:
    QString question;                  // never empty after parsing
    QString header;                    // at most 12 characters after parsing
    QList<AskQuestionOption> options;  // 2 to 4 after parsing
    bool multiSelect = false;

    AskQuestionItem() = default;
    AskQuestionItem(QString question, QString header, QList<AskQuestionOption> options,
                    bool multiSelect)
        : question(std::move(question)), header(std::move(header)), options(std::move(options)),
          multiSelect(multiSelect)
    {
    }

    // At least one option has a description.
    bool hasDescriptions() const;

    bool operator==(const AskQuestionItem &) const = default;
};

class AskQuestion
{
    Q_GADGET
    Q_PROPERTY(QList<AskQuestionItem> questions MEMBER questions)
    Q_PROPERTY(double estimatedIslandHeight READ estimatedIslandHeight)

public:
    QList<AskQuestionItem> questions; // 1 to 4 after parsing

    AskQuestion() = default;
    explicit AskQuestion(QList<AskQuestionItem> questions) : questions(std::move(questions)) {}

    // None when the input is not a well-formed question; one bad item or
    // option rejects the whole question.
    static std::optional<AskQuestion> parse(const QJsonObject &toolInput);

    // Question text -> the chosen label (single choice) or the list of
    // chosen labels (multiple choice). Items without a selection are left out.
    static QJsonObject buildAnswers(const QList<AskQuestionItem> &questions,
                                    const QList<QStringList> &selections);

    // Island height for the tallest item, 160 to 560 points.
    double estimatedIslandHeight() const;

    bool operator==(const AskQuestion &) const = default;
};

// Height of the island for the pending question; set by the application
// state whenever the pending question changes. Main thread only.
class QuestionLayout
{
public:
    QuestionLayout() = delete;

    static inline std::optional<double> height;
};

Q_DECLARE_METATYPE(AskQuestionOption)
Q_DECLARE_METATYPE(AskQuestionItem)
Q_DECLARE_METATYPE(AskQuestion)
