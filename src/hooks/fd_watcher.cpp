#include "hooks/fd_watcher.h"

#include <QSocketNotifier>

#include <unistd.h>

FdWatcher::FdWatcher(int fd, std::function<void()> onReadable)
    : m_fd(fd)
    , m_notifier(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read))
    , m_onReadable(std::move(onReadable))
{
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] {
        // Level-triggered: stop before the handler so a peer that stays
        // readable is reported once.
        m_notifier->setEnabled(false);
        // The handler may cancel or destroy this watcher: run a copy and
        // touch nothing afterwards.
        auto handler = m_onReadable;
        if (handler)
            handler();
    });
}

FdWatcher::~FdWatcher()
{
    cancel();
}

void FdWatcher::pause()
{
    if (m_notifier)
        m_notifier->setEnabled(false);
}

void FdWatcher::cancel()
{
    if (m_notifier) {
        m_notifier->setEnabled(false);
        // May be called from the notifier's own signal.
        m_notifier.release()->deleteLater();
    }
    m_onReadable = nullptr;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}
