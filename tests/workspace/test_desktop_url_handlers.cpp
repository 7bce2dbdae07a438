/*
 * Registers a small desktop application in the data and configuration folders named by the
 * environment, then asks the handler lookup about it and has it open an address. The application
 * runs as a separate process, so the address it received is read back from a file.
 */
#include "support/wait_for.h"
#include "workspace/desktop_url_handlers.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// ASSERT leaves this helper only; the calling test goes on.
void write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A desktop entry of the test's own registered for claude: addresses; it
// writes the address it was given into a file.
TEST(DesktopUrlHandlers, FindsAndStartsTheRegisteredApplication)
{
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // With an empty variable the entry would be written under the root folder.
    ASSERT_FALSE(data.isEmpty());
    const QString out = data + "/opened.txt";
    // In an Exec key `%%` is a literal percent sign. `%u` becomes the address, which the shell
    // sees as `$1` because the word `sh` before it fills `$0`.
    write(data + "/applications/pebblo-test-claude.desktop",
          "[Desktop Entry]\nType=Application\nName=Claude test\n"
          "Exec=/bin/sh -c 'printf %%s \"$1\" > " + out.toUtf8() + "' sh %u\n"
          "MimeType=x-scheme-handler/claude;\nNoDisplay=true\n");
    write(config + "/mimeapps.list", "[Default Applications]\nx-scheme-handler/claude=pebblo-test-claude.desktop\n");

    EXPECT_TRUE(DesktopUrlHandlers::hasHandler(QUrl("claude://code/new")));
    EXPECT_FALSE(DesktopUrlHandlers::hasHandler(QUrl("pebblo-nothing://x")));
    EXPECT_FALSE(DesktopUrlHandlers::hasHandler(QUrl("no-scheme")));

    const QUrl link("claude://code/new?folder=%2Fhome%2Fu%2Fp&q=a%20%26%20b");
    QString error;
    ASSERT_TRUE(DesktopUrlHandlers::open(link, &error)) << error.toStdString();
    // Opening doesn't wait for the application to write.
    ASSERT_TRUE(waitFor([&] { return QFile(out).size() > 0; }));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), link.toEncoded());

    EXPECT_FALSE(DesktopUrlHandlers::open(QUrl("pebblo-nothing://x"), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
