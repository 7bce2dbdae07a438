/*
 * Checks the weekly recap picture and its wording against sample summaries. A view is built from a
 * WeeklySummary and a flag that hides projects; the tests read its named elements for text, font
 * and place, and render it to a QImage where colours or a saved picture are wanted. fullWeek() is
 * the sample that the cases alter, and expectLaidOutCleanly() holds the variants to the same
 * layout rules. Month and day names follow the default QLocale, which the whole process shares, so
 * the tests that set it end by putting the C locale back.
 */
#include "support/built_table.h"
#include "tasks/recap_share_image_view.h"
#include "tasks/weekly_recap_text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QImage>

#include <functional>

namespace {

const QString kArtifacts = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/tasks");

// A week that fills each optional part the tests look for: commands, changed lines, agent,
// project, longest session and both kinds of decision. Clearing a field then shows what leaves the
// picture with it.
WeeklySummary fullWeek()
{
    WeeklySummary s;
    s.weekStart = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
    s.weekEnd = QDateTime(QDate(2026, 3, 8), QTime(23, 59, 59));
    // 754 is 12 × 60 + 34, so the picture must read 12h 34m; the longest session of 125 minutes
    // reads 2h 5m.
    s.totalMinutes = 754;
    s.sessionCount = 38;
    s.filesChanged = 112;
    s.linesAdded = 4210;
    s.linesRemoved = 1377;
    s.commandsRun = 245;
    s.questionsAnswered = 6;
    s.permissionsAllowed = 31;
    s.permissionsDenied = 2;
    s.topAgent = QStringLiteral("Claude Code");
    s.topProject = QStringLiteral("pebblo");
    // The summary carries the English day name, and the view translates it: under a Spanish locale
    // this becomes martes.
    s.busiestDay = QStringLiteral("Tuesday");
    s.longestSessionMinutes = 125;
    return s;
}

// Keeps the order of the elements, so one comparison checks both which are there and how they
// follow each other.
QStringList names(const RecapShareImageView &v)
{
    QStringList out;
    for (const auto &e : v.elements())
        out.append(e.name);
    return out;
}

// Every element inside the frame, and no two texts on top of each other
// (a badge's label and value sit on its background, which is no text).
void expectLaidOutCleanly(const RecapShareImageView &v)
{
    const QRectF frame(0, 0, RecapShareImageView::width, RecapShareImageView::height);
    const auto &all = v.elements();
    for (const auto &e : all) {
        EXPECT_TRUE(frame.contains(e.rect)) << e.name.toStdString();
        if (!e.text.isEmpty()) {
            // Measured with the element's own font, so a figure the view has shrunk is judged at
            // its reduced size. One pixel beyond the box is tolerated.
            const qreal needed = QFontMetricsF(e.font).horizontalAdvance(e.text);
            EXPECT_LE(needed, e.rect.width() + 1) << e.name.toStdString() << " is cut";
        }
    }
    // Starting j after i compares each pair once. Boxes that merely touch along an edge pass,
    // because intersects() wants a shared area.
    for (int i = 0; i < all.size(); ++i)
        for (int j = i + 1; j < all.size(); ++j) {
            if (all[i].text.isEmpty() || all[j].text.isEmpty())
                continue;
            EXPECT_FALSE(all[i].rect.intersects(all[j].rect))
                << all[i].name.toStdString() << " overlaps " << all[j].name.toStdString();
        }
}

// Compares red, green and blue separately and leaves alpha out. With the default tolerance a red
// of 0x0B, or 11, matches anything from 5 to 17.
bool nearColor(QRgb a, QColor b, int tolerance = 6)
{
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance
           && std::abs(qBlue(a) - b.blue()) <= tolerance;
}

} // namespace

TEST(RecapShareImage, AFullWeek)
{
    // Set before the view is made, because texts such as "Mar 2" depend on it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const RecapShareImageView view(fullWeek(), false);
    const QImage image = view.render();
    QDir().mkpath(kArtifacts);
    ASSERT_TRUE(image.save(kArtifacts + "/recap-share-image.png"));
    EXPECT_EQ(image.size(), QSize(1080, 1920));

    // A badge adds three elements: its background, label and value. Dividers stand between counts,
    // so three counts have two.
    EXPECT_EQ(names(view), (QStringList{"mascot", "title", "subtitle", "weekRange", "time", "timeCaption",
                                        "count.sessions", "count.sessions.caption", "divider1", "count.files",
                                        "count.files.caption", "divider2", "count.commands", "count.commands.caption",
                                        "linesAdded", "linesRemoved",
                                        "badge.top-agent", "badge.top-agent.label", "badge.top-agent.value",
                                        "badge.top-project", "badge.top-project.label", "badge.top-project.value",
                                        "badge.busiest-day", "badge.busiest-day.label", "badge.busiest-day.value",
                                        "badge.longest-session", "badge.longest-session.label",
                                        "badge.longest-session.value", "badge.approved", "badge.approved.label",
                                        "badge.approved.value", "badge.denied", "badge.denied.label",
                                        "badge.denied.value", "footer"}));
    expectLaidOutCleanly(view);
    EXPECT_EQ(view.element("time")->text, QStringLiteral("12h 34m"));
    EXPECT_EQ(view.element("linesAdded")->text, QStringLiteral("+4210"));
    // The picture uses the true minus sign U+2212, whereas the chips' text has a plain hyphen.
    EXPECT_EQ(view.element("linesRemoved")->text, QString::fromUtf8("\u22121377"));
    EXPECT_EQ(view.element("badge.longest-session.value")->text, QStringLiteral("2h 5m"));
    EXPECT_EQ(view.element("weekRange")->text, QString::fromUtf8("Mar 2 \u2013 Mar 8"));
    EXPECT_EQ(view.element("badge.busiest-day.value")->text, QStringLiteral("Tuesday"));
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        const RecapShareImageView spanish(fullWeek(), false);
        EXPECT_EQ(spanish.element("badge.busiest-day.value")->text, QStringLiteral("martes"));
        EXPECT_EQ(spanish.element("weekRange")->text, QString::fromUtf8("2 mar \u2013 8 mar"));
    }
    QLocale::setDefault(QLocale::c());
    // Without a source address given at build time the footer names only the product.
    EXPECT_EQ(view.element("footer")->text, RecapShareImageView::footerAddress.isEmpty()
                                                ? QStringLiteral("Pebblo")
                                                : QString::fromUtf8("Pebblo · ") + RecapShareImageView::footerAddress);
    // The mascot to the footer is centred between the top and the footer.
    const qreal top = view.element("mascot")->rect.top();
    // The denied badge is the last one, so its lower edge ends the content. The space below it
    // must equal the space above the mascot.
    const qreal gap = view.element("footer")->rect.top() - view.element("badge.denied")->rect.bottom();
    EXPECT_NEAR(top, gap, 1);

    // Background in the corner, the glow lighter below the middle, the
    // mascot drawn, the figures in their colours.
    EXPECT_TRUE(nearColor(image.pixel(5, 5), QColor("#0B0C0E")));
    // A point on the centre line, at y 1640. The plain background has a blue of 14, so the glow
    // has to lift it above 34 there.
    const QColor glow = image.pixelColor(540, 1440 + 200);
    EXPECT_GT(glow.blue(), 0x0E + 20);
    const QRectF mascot = view.element("mascot")->rect;
    // Looks at every fourth pixel in both directions, one in sixteen. The plain background has a
    // lightness of about 12, far from the 120 that counts as ink.
    int mascotInk = 0;
    for (int y = int(mascot.top()); y < int(mascot.bottom()); y += 4)
        for (int x = int(mascot.left()); x < int(mascot.right()); x += 4)
            mascotInk += image.pixelColor(x, y).lightness() > 120 ? 1 : 0;
    EXPECT_GT(mascotInk, 200);
    // Counts the pixels in an element's box that are close to a colour. The wide tolerance of 30
    // also takes in part of the smoothed glyph edges. The element must exist, as its pointer is
    // used unchecked.
    auto inkOf = [&](const char *name, QColor color) {
        const QRectF r = view.element(name)->rect;
        int n = 0;
        for (int y = int(r.top()); y < int(r.bottom()); ++y)
            for (int x = int(r.left()); x < int(r.right()); ++x)
                n += nearColor(image.pixel(x, y), color, 30) ? 1 : 0;
        return n;
    };
    EXPECT_GT(inkOf("linesAdded", QColor("#4ADE80")), 50);
    EXPECT_GT(inkOf("linesRemoved", QColor("#F87171")), 50);
    EXPECT_GT(inkOf("time", QColor("#F1F2F4")), 500);
}

TEST(RecapShareImage, AnEmptyWeekAndHiddenProjects)
{
    WeeklySummary empty;
    empty.weekStart = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
    empty.weekEnd = QDateTime(QDate(2026, 3, 8), QTime(23, 59, 59));
    const RecapShareImageView view(empty, false);
    ASSERT_TRUE(view.render().save(kArtifacts + "/recap-share-image-empty.png"));
    // Sessions and files stay in an empty week, with the one divider between them. The commands,
    // the line figures and all badges drop out.
    EXPECT_EQ(names(view), (QStringList{"mascot", "title", "subtitle", "weekRange", "time", "timeCaption",
                                        "count.sessions", "count.sessions.caption", "divider1", "count.files",
                                        "count.files.caption", "footer"}));
    EXPECT_EQ(view.element("time")->text, QStringLiteral("0m"));
    expectLaidOutCleanly(view);

    WeeklySummary s = fullWeek();
    const RecapShareImageView shown(s, false), hidden(s, true);
    ASSERT_TRUE(hidden.render().save(kArtifacts + "/recap-share-image-hidden-projects.png"));
    EXPECT_NE(shown.element("badge.top-project"), nullptr);
    EXPECT_EQ(hidden.element("badge.top-project"), nullptr);
    // Hiding projects must keep the name out of every text, not just remove its badge.
    for (const auto &e : hidden.elements())
        EXPECT_NE(e.text, QStringLiteral("pebblo")) << e.name.toStdString();
    // The rows below move up by one row and its gap.
    EXPECT_LT(hidden.element("badge.busiest-day")->rect.top() - hidden.element("badge.top-agent")->rect.top(),
              shown.element("badge.busiest-day")->rect.top() - shown.element("badge.top-agent")->rect.top());
}

TEST(RecapShareImage, OptionalRowsAndLongValues)
{
    struct Case
    {
        const char *name;
        std::function<void(WeeklySummary &)> change;
        // present must survive the change, and absent must be gone after it.
        QString present, absent;
    };
    // The commands take the divider before them along. The line figures come as a pair when either
    // is above zero, so "only removed" still has linesAdded; badge.none is not among the full
    // week's names, so that row tests presence alone. A longest session of one minute is not
    // shown.
    const QList<Case> cases = {
        {"no commands", [](WeeklySummary &s) { s.commandsRun = 0; }, "divider1", "divider2"},
        {"no lines", [](WeeklySummary &s) { s.linesAdded = s.linesRemoved = 0; }, "count.files", "linesAdded"},
        {"only removed", [](WeeklySummary &s) { s.linesAdded = 0; s.linesRemoved = 5; }, "linesAdded", "badge.none"},
        {"short longest", [](WeeklySummary &s) { s.longestSessionMinutes = 1; }, "badge.busiest-day",
         "badge.longest-session"},
        {"no decisions", [](WeeklySummary &s) { s.permissionsAllowed = s.permissionsDenied = 0; }, "badge.busiest-day",
         "badge.approved"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that changes do not add up.
        WeeklySummary s = fullWeek();
        c.change(s);
        const RecapShareImageView view(s, false);
        EXPECT_NE(view.element(c.present), nullptr);
        EXPECT_EQ(view.element(c.absent), nullptr);
        expectLaidOutCleanly(view);
    }
    WeeklySummary s = fullWeek();
    s.linesAdded = 0;
    s.linesRemoved = 5;
    EXPECT_EQ(RecapShareImageView(s, false).element("linesAdded")->text, QStringLiteral("+0"));
    // A long agent name ends in an ellipsis on one line; huge figures shrink.
    s.topAgent = QString(200, QLatin1Char('W'));
    // Too wide for the normal size: the font has to go below 64 pixels, but no lower than 32.
    s.sessionCount = 123456789012345;
    // 6 × 10^18 minutes, still under the signed 64-bit limit of about 9.2 × 10^18.
    s.totalMinutes = 60LL * 100000000000000000LL;
    const RecapShareImageView view(s, false);
    ASSERT_TRUE(view.render().save(kArtifacts + "/recap-share-image-long.png"));
    // The element's text holds the shortened string itself, so the ellipsis can be checked without
    // looking at pixels.
    EXPECT_TRUE(view.element("badge.top-agent.value")->text.endsWith(QChar(0x2026)));
    EXPECT_LT(view.element("count.sessions")->font.pixelSize(), 64);
    EXPECT_GE(view.element("count.sessions")->font.pixelSize(), 32);
    EXPECT_LT(view.element("time")->font.pixelSize(), 100);
    expectLaidOutCleanly(view);
}

TEST(RecapText, DurationsChipsAndRange)
{
    // A part that is zero is left out, so 60 gives "1h" and 600 "10h", but 0 still has to say
    // "0m".
    const QList<std::pair<qint64, QString>> durations = {{0, "0m"},   {45, "45m"}, {59, "59m"},    {60, "1h"},
                                                          {61, "1h 1m"}, {125, "2h 5m"}, {600, "10h"}};
    for (const auto &[m, text] : durations)
        EXPECT_EQ(WeeklyRecapText::formatDuration(m), text) << m;
    WeeklySummary s;
    s.weekStart = QDateTime(QDate(2025, 12, 15), QTime(0, 0));
    s.weekEnd = QDateTime(QDate(2025, 12, 21), QTime(23, 59, 59));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(WeeklyRecapText::weekRangeLabel(s), QString::fromUtf8("Dec 15 \u2013 Dec 21"));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(WeeklyRecapText::weekRangeLabel(s), QString::fromUtf8("15 dic \u2013 21 dic"));
    QLocale::setDefault(QLocale::c());
    const BuiltTable english(QStringLiteral("en")); // the counts' plural forms
    ASSERT_TRUE(english.loaded());
    using Chip = WeeklyRecapText::Chip;
    // Coding time, sessions and files are listed even at zero; the other chips wait for a count.
    EXPECT_EQ(WeeklyRecapText::chips(s), (QList<Chip>{{"0m", "coding"}, {"0", "sessions"}, {"0", "files"}}));
    s.sessionCount = 1;
    s.filesChanged = 1;
    s.commandsRun = 3;
    s.linesAdded = 3;
    s.questionsAnswered = 1;
    EXPECT_EQ(WeeklyRecapText::chips(s), (QList<Chip>{{"0m", "coding"}, {"1", "session"}, {"1", "file"},
                                                      {"3", "commands"}, {"+3 / -0", "lines"}, {"1", "question"}}));
    s.linesAdded = 0;
    s.linesRemoved = 2;
    s.questionsAnswered = 2;
    // mid(4) skips coding, sessions, files and commands, which have not changed. Removed lines
    // alone are enough for the lines chip, with "+0" in front.
    EXPECT_EQ(WeeklyRecapText::chips(s).mid(4), (QList<Chip>{{"+0 / -2", "lines"}, {"2", "questions"}}));
}
