// A test that ends right after a view dropped its delegates still ends its
// program cleanly: Qt Quick parks the dropped delegates on the application
// for a later delete, and that delete must come while the application lives.
#include "support/quick_items.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

const char *const childFlag = "PEBBLO_RELEASED_DELEGATES_CHILD";

// Each row holds an open popup whose button has the focus, as a colour
// palette does after a click on "Default".
const char *const rowsQml = R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 320; height: 240; visible: true
    property var rows: ["a"]
    Column {
        Repeater {
            model: rows
            Rectangle {
                width: 20; height: 20
                Popup {
                    visible: true
                    contentItem: Button { objectName: "rowButton"; text: "x" }
                }
            }
        }
    }
}
)";

TEST(ReleasedDelegatesAtExit, ChildDropsFocusedRowsAndReturns)
{
    if (qEnvironmentVariableIsEmpty(childFlag))
        GTEST_SKIP() << "only run by ProgramEndsCleanly";
    // Kept to the end of the program, as the settings window's engine is.
    auto *engine = new QQmlEngine;
    QQmlComponent component(engine);
    component.setData(rowsQml, QUrl());
    QObject *root = component.create();
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto *window = qobject_cast<QQuickWindow *>(root);
    ASSERT_TRUE(window);
    window->requestActivate();
    QQuickItem *button = nullptr;
    ASSERT_TRUE(waitFor([&] { return (button = findNamed(window->contentItem(), QStringLiteral("rowButton"))); }));
    // As a click on the button gives it.
    button->forceActiveFocus();
    ASSERT_TRUE(waitFor([&] { return button->hasActiveFocus(); })) << "the row's button never had the focus";
    // New rows: the old one is handed to a later delete, and the test ends
    // before the event loop runs again.
    root->setProperty("rows", QVariantList{QStringLiteral("b")});
}

TEST(ReleasedDelegatesAtExit, ProgramEndsCleanly)
{
    if (!qEnvironmentVariableIsEmpty(childFlag))
        GTEST_SKIP();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childFlag), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ReleasedDelegatesAtExit.ChildDropsFocusedRowsAndReturns")});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool finished = child.waitForFinished(60000);
    const std::string out = QString::fromUtf8(child.readAll()).toStdString();
    if (!finished)
        child.kill();
    ASSERT_TRUE(finished) << out;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out;
    EXPECT_EQ(child.exitCode(), 0) << out;
    EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
}

} // namespace
