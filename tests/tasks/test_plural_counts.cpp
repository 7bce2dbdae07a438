// Counts read with their language's plural forms, as the string tables give
// them: Russian's three (1, 2–4, 5–20, then again by the last digits),
// Arabic's six (0, 1, 2, 3–10, 11–99, 100 and up), Spanish's two.

#include "support/built_table.h"
#include "tasks/tasks_ticker_card_model.h"
#include "tasks/weekly_recap_text.h"

#include <gtest/gtest.h>

namespace {

// One row of the tables below: n goes into the code under test, and text is the exact wording that
// must come back.
struct Count
{
    int n;
    QString text;
};

// value() gives a default chip when the list is too short, so a missing chip shows up as a failed
// comparison and not as an access past the end.
QString chipLabel(const WeeklySummary &s, int index)
{
    return WeeklyRecapText::chips(s).value(index).label;
}

} // namespace

TEST(PluralCounts, TheTasksTickerCountsOpenTasksInEachLanguagesForms)
{
    // In Russian the last digits decide, except in the teens: 21 is worded like 1 and 22 like 2,
    // but 11 and 111 like 5. In Arabic 1 and 2 are words without a figure, and 103 returns to the
    // form of 3.
    const QList<std::pair<QString, QList<Count>>> languages = {
        {"es", {{1, "1 abierta"}, {2, "2 abiertas"}, {21, "21 abiertas"}}},
        {"en", {{1, "1 open"}, {1500, "1,500 open"}}},
        {"ru",
         {{1, "1 открытая"}, {2, "2 открытые"}, {4, "4 открытые"}, {5, "5 открытых"}, {11, "11 открытых"},
          {21, "21 открытая"}, {22, "22 открытые"}, {25, "25 открытых"}, {111, "111 открытых"}}},
        {"ar",
         {{1, "مهمة واحدة مفتوحة"},
          {2, "مهمتان مفتوحتان"},
          {3, "٣ مهام مفتوحة"},
          {10, "١٠ مهام مفتوحة"},
          {11, "١١ مهمة مفتوحة"},
          {99, "٩٩ مهمة مفتوحة"},
          {100, "١٠٠ مهمة مفتوحة"},
          {103, "١٠٣ مهام مفتوحة"}}},
        {"zh_CN", {{1, "1 个未完成"}, {7, "7 个未完成"}}},
    };
    for (const auto &[language, counts] : languages) {
        SCOPED_TRACE(language.toStdString());
        const BuiltTable table(language);
        // A missing table ends the whole test here, since each later mismatch would say nothing
        // about plurals.
        ASSERT_TRUE(table.loaded()) << "build the string tables first";
        for (const Count &c : counts)
            EXPECT_EQ(TasksTickerCardModel::subtitle(c.n, 0), c.text) << c.n;
    }
    // The count of those due today keeps its place after the plural.
    const BuiltTable russian(QStringLiteral("ru"));
    EXPECT_EQ(TasksTickerCardModel::subtitle(5, 2), QString::fromUtf8("5 открытых · 2 сегодня"));
}

TEST(PluralCounts, TheRecapChipsNameTheirCountInItsForm)
{
    WeeklySummary s;
    // The chip keeps its figure apart from its label, so only the noun is compared. Arabic writes
    // 0, 1 and 11 with the same word.
    const QList<std::pair<QString, QList<Count>>> languages = {
        {"en", {{1, "session"}, {2, "sessions"}}},
        {"es", {{1, "sesión"}, {0, "sesiones"}, {3, "sesiones"}}},
        {"ru", {{1, "сеанс"}, {3, "сеанса"}, {5, "сеансов"}, {21, "сеанс"}}},
        {"ar", {{0, "جلسة"}, {1, "جلسة"}, {2, "جلستان"}, {5, "جلسات"}, {11, "جلسة"}}},
    };
    for (const auto &[language, counts] : languages) {
        SCOPED_TRACE(language.toStdString());
        const BuiltTable table(language);
        ASSERT_TRUE(table.loaded()) << "build the string tables first";
        for (const Count &c : counts) {
            s.sessionCount = c.n;
            // Index 1 is the sessions chip; the coding time stands before it.
            EXPECT_EQ(chipLabel(s, 1), c.text) << c.n;
        }
    }
}
