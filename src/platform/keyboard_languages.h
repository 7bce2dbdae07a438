#pragma once

// The languages of the keyboard layouts the X server has enabled, read from
// the root window's _XKB_RULES_NAMES and the layout list of xkb-data, as
// language tags in layout order ("en-US", "de-DE").

#include <QString>
#include <QStringList>

QStringList x11KeyboardLanguages();

// Layout codes ("us", "de(nodeadkeys)" is given as "de") to language tags,
// from an xkb rules registry file (evdev.xml).
QStringList keyboardLayoutLanguages(const QStringList &layouts, const QString &registryPath);
