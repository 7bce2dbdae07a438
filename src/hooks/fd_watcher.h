#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// Watches a held descriptor on the main thread and owns it: the handler runs
// when the peer becomes readable (it wrote again or hung up), and cancel()
// stops watching and closes the descriptor exactly once.
class FdWatcher
{
public:
    FdWatcher(int fd, std::function<void()> onReadable);
    ~FdWatcher(); // cancels
    FdWatcher(const FdWatcher &) = delete;
    FdWatcher &operator=(const FdWatcher &) = delete;

    int fd() const { return m_fd; }
    // Stops reporting without closing (a reply is still being written).
    void pause();
    void cancel();

private:
    int m_fd;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_onReadable;
};
