#pragma once

#include "platform/hot_key_service.h"

#include <QObject>

#include <map>
#include <memory>
#include <set>
#include <utility>

typedef struct xcb_connection_t xcb_connection_t;
typedef struct _XCBKeySymbols xcb_key_symbols_t;
class QSocketNotifier;

// Grabs keys on the root window of the X display named by DISPLAY, with the
// NumLock and CapsLock variants, on a connection of its own. Without a display
// every registration is refused.
class X11HotKeyService final : public QObject, public HotKeyService
{
    Q_OBJECT
public:
    explicit X11HotKeyService(const char *display = nullptr, QObject *parent = nullptr);
    ~X11HotKeyService() override;

    bool connected() const { return m_conn != nullptr; }

    std::optional<Ref> registerHotKey(quint16 keyCode, quint32 carbonModifiers, quint32 signature,
                                      quint32 id) override;
    void unregisterHotKey(Ref ref) override;

private:
    struct Grab
    {
        quint8 keycode;
        quint16 modifiers;
        quint32 signature;
        quint32 id;
    };
    void readEvents();
    void ungrab(const Grab &grab);

    xcb_connection_t *m_conn = nullptr;
    xcb_key_symbols_t *m_symbols = nullptr;
    quint32 m_root = 0;
    quint16 m_numLockMask = 0;
    QSocketNotifier *m_notifier = nullptr;
    Ref m_next = 0;
    std::map<Ref, Grab> m_grabs;
};
