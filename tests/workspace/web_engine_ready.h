#pragma once

#include <QByteArray>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

// The web engine is set up before the test main makes the application;
// Chromium's sandbox refuses to run as root.
inline const bool webEngineReady = [] {
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngineQuick::initialize();
    return true;
}();
