// The mail page as drawn: fields bound to the form, the header's file line,
// the status line, and nothing clipped or overlapping.

#include "mail_fixture.h"

#include "island/island_kit.h"
#include "support/island_qml_host.h"
#include "support/hostile_names.h"
#include "support/quick_items.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace {

// The page brings its own composer as its "model" property, so these tests read that one and not
// the fixture's composer member. MailFixture is the first base, so the page's host is destroyed
// before the state and delivery the page uses.
struct MailViewHost : MailFixture, IslandQmlHost
{
    // Drop the file before calling this: the state is handed over here, and the subject is filled
    // from the file it holds. Delivery, sound and scheduler are set first, so the model is
    // complete when the state arrives. Returns null if the page does not load.
    QQuickItem *load()
    {
        QQuickItem *root = loadPage("MailView { width: 620; height: implicitHeight }");
        if (!root)
            return nullptr;
        auto *model = root->property("model").value<MailComposer *>();
        model->setDelivery(&delivery);
        model->setSound(&sound);
        model->setScheduler(&time);
        root->setProperty("appState", QVariant::fromValue(state.get()));
        show(620, int(root->implicitHeight()));
        return root;
    }
    void save(const QString &name)
    {
        const QString dir = QStringLiteral(PEBBLO_BINARY_DIR "/artifacts/mail");
        QDir().mkpath(dir);
        // The picture is for looking at; the result of the save is not checked, so a failed write
        // does not fail a test.
        view.grabWindow().save(dir + QLatin1Char('/') + name);
    }
};

TEST(MailView, ShowsTheFormBoundToTheComposer)
{
    MailViewHost h;
    // Long enough that the header line has to cut it at a width of 620, which is checked further
    // down.
    const QString name = QStringLiteral("quarterly-report-with-a-rather-long-name-for-the-board-meeting-in-march-2026.pdf");
    h.dropFile(name, "x");
    QQuickItem *root = h.load();
    ASSERT_TRUE(root);
    auto *model = root->property("model").value<MailComposer *>();
    ASSERT_TRUE(model);

    QQuickItem *fileLine = findNamed(root, "mailFileLine");
    ASSERT_TRUE(fileLine);
    EXPECT_TRUE(fileLine->isVisible());
    EXPECT_EQ(fileLine->property("text").toString(), QStringLiteral("with ") + name);
    QQuickItem *subjectInput = findNamed(findNamed(root, "mailSubject"), "mailInput");
    EXPECT_EQ(subjectInput->property("text").toString(), name);

    // Typing reaches the form.
    QQuickItem *toInput = findNamed(findNamed(root, "mailTo"), "mailInput");
    // Key events go to the window and from there to the item with focus, so the field has to be
    // clicked before typing.
    h.click(toInput);
    for (const char c : QByteArray("ann@example.com"))
        QTest::keyClick(&h.view, c);
    EXPECT_EQ(model->to(), QStringLiteral("ann@example.com"));

    QQuickItem *status = findNamed(root, "mailStatus");
    EXPECT_FALSE(status->isVisible());
    // Taken while the status line is hidden, to show later that the page grows when it appears.
    const qreal before = root->implicitHeight();

    // Send without a stored key and without a mail program on PATH: a status line.
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", h.dir.path().toUtf8());
    // Clears the address typed above, so the form check stops the send. That happens within the
    // click itself, which is why PATH can be restored right after it and the message read without
    // waiting.
    model->setTo(QString());
    h.click(findNamed(root, "mailSend"));
    qputenv("PATH", oldPath);
    EXPECT_EQ(model->statusMsg(), QStringLiteral("Missing recipient."));
    EXPECT_TRUE(status->isVisible());
    QTest::qWait(50); // the column lays out on the next frame
    EXPECT_GT(root->implicitHeight(), before);
    // The window was sized for the page without a status line. It has to grow with the page so
    // that the saved picture shows the new row too.
    h.view.resize(620, int(root->implicitHeight()));
    QTest::qWait(50);

    // Everything inside the card, the rows one under the other; Send and
    // Cancel on the title line, right of the file's name.
    const QRectF card(0, 0, 620, root->implicitHeight());
    for (const char *name : {"mailSend", "mailCancel"})
        EXPECT_TRUE(card.contains(sceneRect(findNamed(root, name)))) << name;
    EXPECT_LE(sceneRect(fileLine).right(), sceneRect(findNamed(root, "mailSend")).left());
    // The half pixel here and below allows for fractional positions in the layout.
    EXPECT_LE(sceneRect(findNamed(root, "mailSend")).bottom(), sceneRect(findNamed(root, "mailTo")).top() + 0.5);
    QList<QRectF> rows;
    for (const char *name : {"mailHeader", "mailTo", "mailSubject", "mailBodyBox", "mailStatus"}) {
        QQuickItem *item = findNamed(root, name);
        ASSERT_TRUE(item) << name;
        const QRectF r = sceneRect(item);
        EXPECT_TRUE(card.contains(r)) << name;
        rows << r;
    }
    // Each row may start no higher than the end of the one before it, so a row that grows without
    // pushing the next one down fails here.
    for (int i = 1; i < rows.size(); ++i)
        EXPECT_GE(rows[i].top(), rows[i - 1].bottom() - 0.5) << i;
    EXPECT_LE(sceneRect(fileLine).right(), 620 - 18 + 0.5);
    EXPECT_TRUE(fileLine->property("truncated").toBool()); // the long name is cut, not spilled
    // Unlike the file name, the field labels must fit in full.
    for (const char *field : {"mailTo", "mailSubject"})
        EXPECT_FALSE(findNamed(findNamed(root, field), "mailLabel")->property("truncated").toBool()) << field;
    h.save(QStringLiteral("mail_view.png"));

    // Cancel goes back to the file choice.
    h.click(findNamed(root, "mailCancel"));
    EXPECT_EQ(h.state->view(), IslandView::choose);
}

TEST(MailView, AFileNameWithHiddenCharactersShowsThemInTheHeaderOnOneLine)
{
    // raw is the name as dropped, shown is the form meant for the screen. Header, subject
    // placeholder and initial subject must all use the shown form, and the line count of 1 proves
    // that nothing in the name breaks the header line.
    const HostileName hostile = hostileNames().first();
    MailViewHost h;
    h.dropFile(hostile.raw, "x");
    QQuickItem *root = h.load();
    ASSERT_TRUE(root);
    auto *model = root->property("model").value<MailComposer *>();
    ASSERT_TRUE(model);
    QQuickItem *fileLine = findNamed(root, "mailFileLine");
    ASSERT_TRUE(fileLine);
    EXPECT_EQ(fileLine->property("text").toString(), QStringLiteral("with ") + hostile.shown);
    EXPECT_EQ(fileLine->property("lineCount").toInt(), 1);
    EXPECT_EQ(model->subjectPlaceholder(), hostile.shown);
    // The subject it starts with is the name as shown, not reversed.
    EXPECT_EQ(findNamed(findNamed(root, "mailSubject"), "mailInput")->property("text").toString(), hostile.shown);
    h.save("hostile-file-name.png");
}

TEST(MailView, WithoutAFileTheHeaderIsOnlyNewEmail)
{
    MailViewHost h;
    QQuickItem *root = h.load();
    ASSERT_TRUE(root);
    EXPECT_FALSE(findNamed(root, "mailFileLine")->isVisible());
    // With a file the placeholder is the file's name; without one it falls back to the plain word,
    // and the field itself starts empty.
    QQuickItem *subject = findNamed(root, "mailSubject");
    EXPECT_EQ(subject->property("placeholder").toString(), QStringLiteral("Subject"));
    EXPECT_EQ(findNamed(subject, "mailInput")->property("text").toString(), QString());
}

} // namespace
