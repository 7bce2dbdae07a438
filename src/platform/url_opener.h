#pragma once

#include <QList>
#include <QUrl>

// Hands an address to the desktop's own handler (the browser for http and
// https). Main thread.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const QUrl &url) = 0;

    // xdg-open, started detached with the address as its one argument.
    static UrlOpener &desktop();
};

// Keeps what it was asked to open.
class RecordingUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};
