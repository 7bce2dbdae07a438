/*
 * Grabs global hot keys on the X root window and reports their presses through onPressed.
 * Registering turns a macOS key code into a keysym and then into a key code of the current
 * keyboard, and grabs that for each state of the lock modifiers. A socket notifier calls
 * readEvents(), which looks each press up in m_grabs. Grabs are stored without Caps Lock and
 * NumLock, so a press must be stripped of both before the two are compared.
 */
#include "platform/x11_hot_key_service.h"

#include "platform/x11_display.h"

#include <QSocketNotifier>

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <vector>

namespace {

// macOS virtual key codes of the US layout.
const std::map<quint16, quint32> &macKeyTable()
{
    // Also searched backwards by keysym, so a keysym entered twice would only ever give its lowest
    // code.
    static const std::map<quint16, quint32> table = {
        {0, XK_a}, {1, XK_s}, {2, XK_d}, {3, XK_f}, {4, XK_h}, {5, XK_g}, {6, XK_z}, {7, XK_x},
        {8, XK_c}, {9, XK_v}, {11, XK_b}, {12, XK_q}, {13, XK_w}, {14, XK_e}, {15, XK_r},
        {16, XK_y}, {17, XK_t}, {18, XK_1}, {19, XK_2}, {20, XK_3}, {21, XK_4}, {22, XK_6},
        {23, XK_5}, {24, XK_equal}, {25, XK_9}, {26, XK_7}, {27, XK_minus}, {28, XK_8},
        {29, XK_0}, {30, XK_bracketright}, {31, XK_o}, {32, XK_u}, {33, XK_bracketleft},
        {34, XK_i}, {35, XK_p}, {36, XK_Return}, {37, XK_l}, {38, XK_j}, {39, XK_apostrophe},
        {40, XK_k}, {41, XK_semicolon}, {42, XK_backslash}, {43, XK_comma}, {44, XK_slash},
        {45, XK_n}, {46, XK_m}, {47, XK_period}, {48, XK_Tab}, {49, XK_space}, {50, XK_grave},
        {51, XK_BackSpace}, {53, XK_Escape}, {96, XK_F5}, {97, XK_F6}, {98, XK_F7}, {99, XK_F3},
        {100, XK_F8}, {101, XK_F9}, {103, XK_F11}, {105, XK_F13}, {107, XK_F14}, {109, XK_F10},
        {111, XK_F12}, {113, XK_F15}, {115, XK_Home}, {116, XK_Page_Up}, {117, XK_Delete},
        {118, XK_F4}, {119, XK_End}, {120, XK_F2}, {121, XK_Page_Down}, {122, XK_F1},
        {123, XK_Left}, {124, XK_Right}, {125, XK_Down}, {126, XK_Up},
    };
    return table;
}

} // namespace

quint32 keysymForMacKeyCode(quint16 keyCode)
{
    const auto &table = macKeyTable();
    const auto it = table.find(keyCode);
    // 0 is no keysym: registerHotKey() takes it as a key it cannot map.
    return it == table.end() ? 0 : it->second;
}

std::optional<quint16> macKeyCodeForKeysym(quint32 keysym)
{
    // The table holds lower case letters only: XK_A (0x41) becomes XK_a (0x61), which gives code
    // 0.
    if (keysym >= XK_A && keysym <= XK_Z)
        keysym += XK_a - XK_A;
    for (const auto &[code, sym] : macKeyTable())
        if (sym == keysym)
            return code;
    return std::nullopt;
}

// Goes by the key's place, not by what the layout puts on it: X key code 38 less 8 is 30, which
// gives 0, whatever letter that key types.
std::optional<quint16> macKeyCodeForX11Keycode(quint32 x11Keycode)
{
    // evdev key number (the X key code less 8) to the macOS key at that place.
    static const std::map<quint32, quint16> table = {
        {30, 0},   {31, 1},   {32, 2},   {33, 3},   {35, 4},   {34, 5},   {44, 6},   {45, 7},   {46, 8},
        {47, 9},   {48, 11},  {16, 12},  {17, 13},  {18, 14},  {19, 15},  {21, 16},  {20, 17},  {2, 18},
        {3, 19},   {4, 20},   {5, 21},   {7, 22},   {6, 23},   {13, 24},  {10, 25},  {8, 26},   {12, 27},
        {9, 28},   {11, 29},  {27, 30},  {24, 31},  {22, 32},  {26, 33},  {23, 34},  {25, 35},  {28, 36},
        {38, 37},  {36, 38},  {40, 39},  {37, 40},  {39, 41},  {43, 42},  {51, 43},  {53, 44},  {49, 45},
        {50, 46},  {52, 47},  {15, 48},  {57, 49},  {41, 50},  {14, 51},  {1, 53},   {63, 96},  {64, 97},
        {65, 98},  {61, 99},  {66, 100}, {67, 101}, {87, 103}, {68, 109}, {88, 111}, {102, 115}, {104, 116},
        {111, 117}, {62, 118}, {107, 119}, {60, 120}, {109, 121}, {59, 122}, {105, 123}, {106, 124},
        {108, 125}, {103, 126},
    };
    // The subtraction below is unsigned and would wrap for smaller codes.
    if (x11Keycode < 8)
        return std::nullopt;
    const auto it = table.find(x11Keycode - 8);
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

// Option becomes Mod1 (usually Alt) and Command Mod4 (usually Super). Other bits are dropped, so
// masks that differ only in those are the same hot key to registerHotKey().
quint16 x11ModifiersForCarbon(quint32 carbon)
{
    quint16 mods = 0;
    if (carbon & HotKeyService::carbonShift)
        mods |= XCB_MOD_MASK_SHIFT;
    if (carbon & HotKeyService::carbonControl)
        mods |= XCB_MOD_MASK_CONTROL;
    if (carbon & HotKeyService::carbonOption)
        mods |= XCB_MOD_MASK_1;
    if (carbon & HotKeyService::carbonCmd)
        mods |= XCB_MOD_MASK_4;
    return mods;
}

X11HotKeyService::X11HotKeyService(const char *display, QObject *parent)
    : QObject(parent)
{
    xcb_connection_t *conn = openX11Connection(display);
    if (!conn)
        return;
    m_conn = conn;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
    m_symbols = xcb_key_symbols_alloc(conn);

    // NumLock sits on a different modifier on each keyboard map: find it, so
    // that a grab works whether NumLock is on or not.
    std::unique_ptr<xcb_get_modifier_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_modifier_mapping_reply(conn, xcb_get_modifier_mapping(conn), nullptr), &std::free);
    if (map && m_symbols) {
        // A list ended by 0 that we have to free; null when no key gives NumLock.
        xcb_keycode_t *numLock = xcb_key_symbols_get_keycode(m_symbols, XK_Num_Lock);
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(map.get());
        const int per = map->keycodes_per_modifier;
        // The mapping has eight rows, Shift to Mod5, of `per` key codes each. With 4 in a row,
        // index 17 is in row 4 (Mod2), so the mask is 1 << 4 = 16.
        for (int mod = 0; numLock && mod < 8; ++mod)
            for (int k = 0; k < per; ++k)
                for (xcb_keycode_t *n = numLock; *n; ++n)
                    if (codes[mod * per + k] == *n)
                        m_numLockMask = static_cast<quint16>(1u << mod);
        std::free(numLock);
    }

    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(conn), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11HotKeyService::readEvents);
}

X11HotKeyService::~X11HotKeyService()
{
    if (!m_conn)
        return;
    for (const auto &[ref, grab] : m_grabs)
        ungrab(grab);
    xcb_flush(m_conn);
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
    xcb_disconnect(m_conn);
}

std::optional<HotKeyService::Ref> X11HotKeyService::registerHotKey(quint16 keyCode, quint32 carbonModifiers,
                                                                   quint32 signature, quint32 id)
{
    if (!m_conn || !m_symbols)
        return std::nullopt;
    const quint32 keysym = keysymForMacKeyCode(keyCode);
    if (!keysym)
        return std::nullopt;
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
    if (!codes || !codes[0]) {
        std::free(codes);
        return std::nullopt;
    }
    // When several keys give the keysym, only the first is grabbed.
    const xcb_keycode_t keycode = codes[0];
    std::free(codes);
    const quint16 mods = x11ModifiersForCarbon(carbonModifiers);

    // The server lets a client grab a combination twice; a second action on
    // the same keys is a conflict all the same.
    for (const auto &[ref, grab] : m_grabs)
        if (grab.keycode == keycode && grab.modifiers == mods)
            return std::nullopt;

    // A grab fires only on the exact modifier state, so each lock state needs its own. For Shift
    // and Mod4 (65) with NumLock on Mod2 (16), the grabs are 65, 67, 81 and 83.
    const quint16 variants[] = {0, XCB_MOD_MASK_LOCK, m_numLockMask,
                                static_cast<quint16>(m_numLockMask | XCB_MOD_MASK_LOCK)};
    std::vector<xcb_void_cookie_t> cookies;
    for (quint16 extra : variants) {
        // Without a NumLock modifier the third variant repeats the first and is skipped; the test
        // for cookies keeps the first itself from being skipped.
        if (extra == m_numLockMask && m_numLockMask == 0 && !cookies.empty())
            continue;
        cookies.push_back(xcb_grab_key_checked(m_conn, 1, m_root, mods | extra, keycode, XCB_GRAB_MODE_ASYNC,
                                               XCB_GRAB_MODE_ASYNC));
    }
    bool refused = false;
    // Goes on after a refusal, since each request may have an error of its own to collect and
    // free.
    for (auto cookie : cookies) {
        if (xcb_generic_error_t *error = xcb_request_check(m_conn, cookie)) {
            refused = true;
            std::free(error);
        }
    }
    const Grab grab{keycode, mods, signature, id};
    if (refused) {
        // Another program holds the keys: release the variants we did get.
        ungrab(grab);
        xcb_flush(m_conn);
        return std::nullopt;
    }
    const Ref ref = ++m_next;
    m_grabs.emplace(ref, grab);
    return ref;
}

void X11HotKeyService::ungrab(const Grab &grab)
{
    // Must cover the variants registerHotKey() grabs, or a key would stay taken in some lock
    // state. Ungrabbing one we do not hold has no effect.
    const quint16 variants[] = {0, XCB_MOD_MASK_LOCK, m_numLockMask,
                                static_cast<quint16>(m_numLockMask | XCB_MOD_MASK_LOCK)};
    for (quint16 extra : variants)
        xcb_ungrab_key(m_conn, grab.keycode, m_root, grab.modifiers | extra);
}

void X11HotKeyService::unregisterHotKey(Ref ref)
{
    const auto it = m_grabs.find(ref);
    if (it == m_grabs.end() || !m_conn)
        return;
    ungrab(it->second);
    // xcb only buffers requests: without the flush, other programs could find the keys still
    // taken.
    xcb_flush(m_conn);
    m_grabs.erase(it);
}

void X11HotKeyService::readEvents()
{
    // Reads until nothing is left: one signal may stand for several events, and those xcb has
    // already buffered do not make the socket readable again.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_conn)) {
        // The top bit only marks an event sent by another client.
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
            const auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
            // The state also holds mouse buttons, from 0x100 up, which 0xff removes. With NumLock
            // on Mod2, a press with Mod4 has state 0x50 and is compared as 0x40.
            const quint16 mods = press->state & ~(XCB_MOD_MASK_LOCK | m_numLockMask) & 0xff;
            for (const auto &[ref, grab] : m_grabs) {
                if (grab.keycode == press->detail && grab.modifiers == mods) {
                    if (onPressed)
                        onPressed(grab.signature, grab.id);
                    // Registering keeps combinations unique, so no second match can follow.
                    // Leaving at once also means the loop does not step on through m_grabs after a
                    // callback that changed it.
                    break;
                }
            }
        }
        std::free(event);
    }
    // A closed socket stays readable, so the notifier would otherwise fire without end.
    if (xcb_connection_has_error(m_conn))
        m_notifier->setEnabled(false);
}
