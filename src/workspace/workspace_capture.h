#pragma once

#include "platform/clock.h"
#include "recording/capture_backend.h"

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Where the page's screenshots come from: the monitors in the desktop's
// order and one still picture of each (without the pointer).
class StillCaptureSource
{
public:
    virtual ~StillCaptureSource() = default;
    virtual std::vector<CaptureDisplay> displays() const = 0;
    // Called on a worker thread.
    virtual std::optional<QImage> grab(const CaptureDisplay &display, QString *error) = 0;
};

// The X11 source: the recorder's monitor list and a still grab of each.
class X11StillCaptureSource : public StillCaptureSource
{
public:
    // `display` empty: DISPLAY's.
    explicit X11StillCaptureSource(QByteArray display = {}) : m_display(std::move(display)) {}
    std::vector<CaptureDisplay> displays() const override;
    std::optional<QImage> grab(const CaptureDisplay &display, QString *error) override;

private:
    QByteArray m_display;
};

// The page's "capture": one screen (the selected one) or every screen, as
// JPEG data addresses, one capture at a time. The program's own windows are
// hidden while the pictures are taken, since X11 cannot leave them out.
// Main thread; the grabs and the encoding run on a worker thread.
class WorkspaceCapture : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxDisplays = 8;
    static constexpr int longestSide = 1920;
    static constexpr int jpegQuality = 75;

    using Reply = std::function<void(const QString &id, const QJsonObject &result, const std::optional<QString> &error)>;
    struct Hooks
    {
        std::function<void()> hideOwnWindows;
        std::function<void()> showOwnWindows;
        int settleMs = 150; // for the screen to redraw without our windows
    };

    WorkspaceCapture(std::shared_ptr<StillCaptureSource> source, Reply reply, Hooks hooks,
                     Scheduler &scheduler = Scheduler::main(), QObject *parent = nullptr);

    bool inFlight() const { return m_inFlight; }
    // Answers `id` once through the reply. `selected`: the display a
    // one-screen capture takes; none when no screen is selected.
    void capture(const QString &id, bool all, std::optional<std::uint32_t> selected);

    // The picture size for a display of this size: at most 1920 on the longer side.
    static QSize outputSize(QSizeF displaySize);

private:
    void finish(const QString &id, const QJsonObject &result, const std::optional<QString> &error);

    std::shared_ptr<StillCaptureSource> m_source;
    Reply m_reply;
    Hooks m_hooks;
    Scheduler &m_scheduler;
    bool m_inFlight = false;
    bool m_hidden = false;
};
