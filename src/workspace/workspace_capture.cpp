/*
 * Answers a page's capture request with JPEG pictures as base64 data addresses. capture() picks
 * the displays and hides the program's windows on the main thread, waits settleMs, then grabs,
 * scales and encodes on a detached worker thread. The result is queued back to the main thread,
 * where finish() brings the windows back, replies and clears the in-flight flag. Requests refused
 * early go through finish() as well.
 */
#include "workspace/workspace_capture.h"

#include "recording/x11_capture_backend.h"
#include "recording/x11_still_capture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonArray>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <thread>

std::vector<CaptureDisplay> X11StillCaptureSource::displays() const
{
    return X11CaptureBackend(m_display).displays();
}

// Runs on the capture's worker thread; it only reads m_display, which stays as constructed.
std::optional<QImage> X11StillCaptureSource::grab(const CaptureDisplay &display, QString *error)
{
    return grabX11Still(m_display, display.geometry, error);
}

WorkspaceCapture::WorkspaceCapture(std::shared_ptr<StillCaptureSource> source, Reply reply, Hooks hooks, Scheduler &scheduler,
                                   QObject *parent)
    : QObject(parent), m_source(std::move(source)), m_reply(std::move(reply)), m_hooks(std::move(hooks)), m_scheduler(scheduler)
{
}

// Only shrinks, by one factor for both sides: 2560x1440 gives 0.75 and so 1920x1080, while
// 1366x768 stays as it is. An empty size gives 1x1.
QSize WorkspaceCapture::outputSize(QSizeF displaySize)
{
    const double longer = std::max(displaySize.width(), displaySize.height());
    const double scale = longer > 0 ? std::min(1.0, longestSide / longer) : 1.0;
    return QSize(std::max(1, int(displaySize.width() * scale)), std::max(1, int(displaySize.height() * scale)));
}

void WorkspaceCapture::capture(const QString &id, bool all, std::optional<std::uint32_t> selected)
{
    m_inFlight = true;
    std::vector<CaptureDisplay> chosen;
    for (const CaptureDisplay &d : m_source->displays())
        if (all || (selected && d.displayID == *selected))
            chosen.push_back(d);
    // Both refusals come before the windows are hidden, so m_hidden is false and finish() has none
    // to show.
    if (chosen.empty()) {
        finish(id, {}, QStringLiteral("No se encuentra la pantalla seleccionada."));
        return;
    }
    if (chosen.size() > size_t(maxDisplays)) {
        finish(id, {}, QStringLiteral("Selecciona una pantalla: hay más de ocho conectadas."));
        return;
    }
    if (m_hooks.hideOwnWindows) {
        m_hooks.hideOwnWindows();
        m_hidden = true;
    }
    QPointer<WorkspaceCapture> self(this);
    m_scheduler.after(m_hooks.settleMs, [self, id, chosen] {
        if (!self)
            return;
        // The worker gets its own share of the source, so the grabs can go on if this object is
        // destroyed meanwhile.
        std::shared_ptr<StillCaptureSource> source = self->m_source;
        std::thread([self, source, id, chosen] {
            QJsonArray images;
            std::optional<QString> error;
            for (size_t i = 0; i < chosen.size(); ++i) {
                const CaptureDisplay &d = chosen[i];
                QString why;
                std::optional<QImage> picture = source->grab(d, &why);
                if (!picture) {
                    // One failed grab ends the whole request: pictures already encoded are dropped
                    // and only the error is sent.
                    error = QStringLiteral("No se pudo capturar: ") + why;
                    break;
                }
                // The geometry is divided by the display's scale first: 3840x2160 at scale 2
                // becomes 1920x1080.
                const QSize size = outputSize(QSizeF(d.geometry.size()) / (d.scale > 0 ? d.scale : 1.0));
                if (picture->size() != size)
                    *picture = picture->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                QByteArray jpeg;
                QBuffer buffer(&jpeg);
                buffer.open(QIODevice::WriteOnly);
                if (!picture->save(&buffer, "JPG", jpegQuality) || jpeg.isEmpty())
                    continue; // this display alone is left out
                // The number is the place among the chosen displays, so a one-screen capture is
                // "Pantalla 1" and a display left out leaves a gap.
                images.append(QJsonObject{
                    {QStringLiteral("name"), QStringLiteral("Pantalla %1").arg(i + 1)},
                    {QStringLiteral("dataUrl"), QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(jpeg.toBase64())}});
            }
            if (!error && images.isEmpty())
                error = QStringLiteral("No se pudo generar la captura.");
            const QJsonObject result = error ? QJsonObject() : QJsonObject{{QStringLiteral("images"), images}};
            // The object is looked at again only on the main thread; if it is gone by then, no
            // reply is sent.
            QMetaObject::invokeMethod(
                qApp,
                [self, id, result, error] {
                    if (self)
                        self->finish(id, result, error);
                },
                Qt::QueuedConnection);
        }).detach();
    });
}

void WorkspaceCapture::finish(const QString &id, const QJsonObject &result, const std::optional<QString> &error)
{
    if (m_hidden && m_hooks.showOwnWindows)
        m_hooks.showOwnWindows();
    m_hidden = false;
    m_reply(id, result, error);
    m_inFlight = false;
}
