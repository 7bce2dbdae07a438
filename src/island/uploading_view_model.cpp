/*
 * Turns the time since the upload's start into an eased bar width and a percentage, and takes the
 * finished flag from the state's progress. refresh() reads the clock and the state, has frameAt()
 * compute a frame from those values alone, and signals only when the result differs from the
 * stored frame. The text getters use the stored frame and the dropped file.
 */
#include "island/uploading_view_model.h"

#include "model/text_rules.h"
#include "platform/clock.h"
#include "state/app_state.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

QString fill(const char *key, const QString &text)
{
    // "%@" is not a place marker that QString::arg() knows, so it is replaced as plain text.
    return QCoreApplication::translate("Island", key).replace(QLatin1String("%@"), text);
}

} // namespace

UploadingViewModel::UploadingViewModel(QObject *parent) : QObject(parent) {}

void UploadingViewModel::setAppState(AppState *state)
{
    if (m_state == state)
        return;
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_state = state;
    if (m_state)
        m_connections << connect(m_state, &AppState::droppedFileChanged, this, &UploadingViewModel::fileChanged)
                      << connect(m_state, &AppState::uploadProgressChanged, this, &UploadingViewModel::refresh);
    emit appStateChanged();
    emit fileChanged();
    refresh();
}

UploadFrame UploadingViewModel::frameAt(const QDateTime &now, const std::optional<QDateTime> &start, double duration,
                                        double progress)
{
    UploadFrame f;
    const double elapsed = start ? double(start->msecsTo(now)) / 1000.0 : 0.0;
    // Zero elapsed over a zero duration is NaN, which passes through both max and min and is set
    // to 0 below. With a positive duration, a start still ahead of now clamps to 0.
    double t = std::min(std::max(elapsed / duration, 0.0), 1.0);
    if (std::isnan(t))
        t = 0;
    // Eases out: at half the time 0.5 * 1.5 = 0.75, so the fill is 394.5 points wide and the text
    // says 75.
    f.fraction = t * (2 - t);
    f.fillWidth = std::max(0.0, barWidth * f.fraction);
    // Cut off, not rounded: 100 only once the time is up.
    f.percent = int(std::floor(f.fraction * 100 + 1e-9));
    f.tipGlow = f.fraction > 0.01;
    // Follows the progress, not the time: with a progress of 0.5 it stays false even when the bar
    // is full.
    f.finished = progress >= 0.999;
    return f;
}

void UploadingViewModel::refresh()
{
    const Clock &clock = m_clock ? *m_clock : Clock::system();
    const UploadFrame f = m_state ? frameAt(clock.now(), m_state->uploadStartTime(), m_state->uploadDuration(),
                                            m_state->uploadProgress())
                                  : UploadFrame{};
    // The fraction needs no test of its own, since fillWidth is the fraction times a constant.
    if (f.fillWidth == m_frame.fillWidth && f.percent == m_frame.percent && f.finished == m_frame.finished &&
        f.tipGlow == m_frame.tipGlow)
        return;
    m_frame = f;
    emit frameChanged();
}

QString UploadingViewModel::fileName(const char *fallback) const
{
    if (m_state && m_state->droppedFile())
        return visibleText(m_state->droppedFile()->name);
    return QString::fromLatin1(fallback);
}

QString UploadingViewModel::percentText() const
{
    return QCoreApplication::translate("Island", "%lld %").replace(QLatin1String("%lld"), QString::number(m_frame.percent));
}

QString UploadingViewModel::runningText() const
{
    return QCoreApplication::translate("Island", "Uploading %1").arg(fileName("file"));
}

QString UploadingViewModel::finishedText() const
{
    return fill("  %@", fileName("File"));
}
