#pragma once

#include <QByteArray>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

// The web engine is set up before the test main makes the application;
// Chromium's sandbox refuses to run as root. The pages follow the engine's
// language, and these tests read the Spanish ones.
inline const bool webEngineReady = [] {
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--lang="))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + (flags.isEmpty() ? "" : " ") + "--lang=es");
    QtWebEngineQuick::initialize();
    return true;
}();
