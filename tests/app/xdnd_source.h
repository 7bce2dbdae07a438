#pragma once
// A drag source of the test's own that speaks XDND (version 5) to one
// target window on an X display: enter, positions, then a drop or a leave,
// serving the dragged text/uri-list when the target asks for it.

#include <QByteArray>
#include <QElapsedTimer>
#include <QPoint>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

class XdndSource
{
public:
    XdndSource(const QByteArray &display, QByteArray uriList)
        : m_uris(std::move(uriList))
    {
        m_c = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(m_c))
            return;
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_root = screen->root;
        m_window = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        for (const char *name : {"XdndAware", "XdndEnter", "XdndPosition", "XdndStatus", "XdndLeave", "XdndDrop",
                                 "XdndFinished", "XdndSelection", "XdndActionCopy", "text/uri-list"})
            atom(name);
        xcb_flush(m_c);
        m_ok = true;
    }
    ~XdndSource()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    bool ok() const { return m_ok; }

    // Whether the target answered the last position with "accepted".
    bool accepted() const { return m_accepted; }
    QString log() const { return m_log; }

    // Enters the target and moves over it along the points (root
    // coordinates), waiting for the target's status after each.
    bool enterAndMove(xcb_window_t target, const QList<QPoint> &points)
    {
        m_target = target;
        xcb_set_selection_owner(m_c, m_window, atom("XdndSelection"), XCB_CURRENT_TIME);
        send("XdndEnter", {m_window, 5u << 24, atom("text/uri-list"), 0, 0});
        for (const QPoint &p : points) {
            send("XdndPosition", {m_window, 0, quint32(p.x() << 16 | (p.y() & 0xffff)), XCB_CURRENT_TIME,
                                  atom("XdndActionCopy")});
            if (!waitFor("XdndStatus", 5000))
                return false;
        }
        return true;
    }

    // Drops and serves the data until the target says it has finished.
    bool drop()
    {
        send("XdndDrop", {m_window, 0, XCB_CURRENT_TIME, 0, 0});
        return waitFor("XdndFinished", 8000);
    }

    void leave() { send("XdndLeave", {m_window, 0, 0, 0, 0}); }

    // How often the target read the dragged data.
    int served() const { return m_served; }

private:
    xcb_atom_t atom(const char *name)
    {
        const auto it = m_atoms.find(name);
        if (it != m_atoms.end())
            return it->second;
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
        std::free(r);
        m_atoms[name] = a;
        return a;
    }

    void send(const char *type, std::initializer_list<quint32> data)
    {
        xcb_client_message_event_t ev;
        std::memset(&ev, 0, sizeof ev);
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = m_target;
        ev.type = atom(type);
        int i = 0;
        for (quint32 d : data)
            ev.data.data32[i++] = d;
        xcb_send_event(m_c, 0, m_target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
        xcb_flush(m_c);
    }

    // Handles events until a client message of the type arrives.
    bool waitFor(const char *type, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            xcb_generic_event_t *e = xcb_poll_for_event(m_c);
            if (!e) {
                if (xcb_connection_has_error(m_c))
                    return false;
                usleep(2000);
                continue;
            }
            const int kind = e->response_type & 0x7f;
            bool done = false;
            if (kind == XCB_CLIENT_MESSAGE) {
                auto *cm = reinterpret_cast<xcb_client_message_event_t *>(e);
                if (cm->type == atom("XdndStatus"))
                    m_accepted = cm->data.data32[1] & 1;
                m_log += QStringLiteral("message %1; ").arg(cm->type);
                done = cm->type == atom(type);
            } else if (kind == XCB_SELECTION_REQUEST) {
                serve(reinterpret_cast<xcb_selection_request_event_t *>(e));
            }
            std::free(e);
            if (done)
                return true;
        }
        m_log += QStringLiteral("timed out waiting for %1; ").arg(QString::fromLatin1(type));
        return false;
    }

    void serve(const xcb_selection_request_event_t *req)
    {
        xcb_selection_notify_event_t n;
        std::memset(&n, 0, sizeof n);
        n.response_type = XCB_SELECTION_NOTIFY;
        n.time = req->time;
        n.requestor = req->requestor;
        n.selection = req->selection;
        n.target = req->target;
        n.property = XCB_ATOM_NONE;
        if (req->target == atom("text/uri-list") && req->property != XCB_ATOM_NONE) {
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, req->requestor, req->property, req->target, 8,
                                m_uris.size(), m_uris.constData());
            n.property = req->property;
            ++m_served;
        }
        xcb_send_event(m_c, 0, req->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&n));
        xcb_flush(m_c);
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
    xcb_window_t m_target = 0;
    QByteArray m_uris;
    std::map<std::string, xcb_atom_t> m_atoms;
    bool m_ok = false;
    bool m_accepted = false;
    int m_served = 0;
    QString m_log;
};
