#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

// Key bindings of the desktop's own (GNOME's custom keyboard shortcuts,
// sway's bindsym), for desktops where no program can take a key itself.
// Each binding runs a command; ours are told apart from the user's own and
// only ours are ever changed or removed.
class DesktopKeyBindings
{
public:
    struct Binding
    {
        QString id;      // unique among ours, letters and digits
        QString name;    // what the desktop's settings show
        QStringList argv; // the program and its arguments
        quint16 keyCode = 0;        // macOS virtual key code, as stored
        quint32 carbonModifiers = 0;
    };

    virtual ~DesktopKeyBindings() = default;

    // "GNOME", "sway": for the sentence that asks the user.
    virtual QString desktopName() const = 0;
    // Makes ours exactly `bindings`: adds, changes and takes away only
    // ours. False with a reason when the desktop did not take them.
    virtual bool apply(const QList<Binding> &bindings, QString *error) = 0;
    // Takes away every binding of ours.
    virtual bool removeAll(QString *error) = 0;
};

// The X11 keysym name of a macOS key code ("a", "bracketright", "Return"),
// the name both GNOME's and sway's bindings take, or empty.
QString keysymNameForMacKeyCode(quint16 keyCode);
