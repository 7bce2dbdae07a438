/*
 * Names a macOS key code in two steps: keysymForMacKeyCode() gives the X11 keysym, then two ranges
 * and a table give its name.
 */
#include "platform/desktop_key_bindings.h"

#include "platform/hot_key_service.h"

#include <X11/keysym.h>

#include <map>

QString keysymNameForMacKeyCode(quint16 keyCode)
{
    const quint32 sym = keysymForMacKeyCode(keyCode);
    // Keysyms of these letters and digits equal their character codes, so XK_a (0x61) becomes "a"
    // by a plain cast.
    if ((sym >= XK_a && sym <= XK_z) || (sym >= XK_0 && sym <= XK_9))
        return QString(QChar(char16_t(sym)));
    // The function keysyms are consecutive: for XK_F5 the difference is 4, plus 1 gives "F5".
    if (sym >= XK_F1 && sym <= XK_F15)
        return QStringLiteral("F%1").arg(sym - XK_F1 + 1);
    static const std::map<quint32, const char *> names = {
        {XK_equal, "equal"},         {XK_minus, "minus"},       {XK_bracketright, "bracketright"},
        {XK_bracketleft, "bracketleft"}, {XK_apostrophe, "apostrophe"}, {XK_semicolon, "semicolon"},
        {XK_backslash, "backslash"}, {XK_comma, "comma"},       {XK_slash, "slash"},
        {XK_period, "period"},       {XK_grave, "grave"},       {XK_space, "space"},
        {XK_Return, "Return"},       {XK_Tab, "Tab"},           {XK_BackSpace, "BackSpace"},
        {XK_Escape, "Escape"},       {XK_Home, "Home"},         {XK_End, "End"},
        {XK_Page_Up, "Page_Up"},     {XK_Page_Down, "Page_Down"}, {XK_Delete, "Delete"},
        {XK_Left, "Left"},           {XK_Right, "Right"},       {XK_Up, "Up"},
        {XK_Down, "Down"},
    };
    // A keysym in neither range nor table gives an empty string, which GnomeKeyBindings::apply()
    // takes as a key to skip.
    const auto it = names.find(sym);
    return it == names.end() ? QString() : QString::fromLatin1(it->second);
}
