#pragma once

#include "state/shortcut_action.h"
#include "state/shortcut_logic.h"

#include <QObject>
#include <QVariantList>

#include <functional>
#include <map>
#include <set>

class DesktopShortcutBinder;
class SettingsStore;

// The shortcuts pane: its copy of every action's switch and combination,
// and the two kinds of marks. Every edit is stored at once and the one
// action re-registered.
class ShortcutsSettingsView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantList islandRows READ islandRows CONSTANT)
    Q_PROPERTY(QVariantList taskRows READ taskRows CONSTANT)
    // The offer of the desktop's own key bindings: the desktop's name, empty
    // where there is none to offer.
    Q_PROPERTY(QString bindingDesktop READ bindingDesktop CONSTANT)
    Q_PROPERTY(bool desktopBindingsOn READ desktopBindingsOn NOTIFY changed)
    // What the button will change, or what was changed.
    Q_PROPERTY(QString desktopBindingsText READ desktopBindingsText NOTIFY changed)
    Q_PROPERTY(QString desktopBindingsButton READ desktopBindingsButton NOTIFY changed)
    Q_PROPERTY(QString desktopBindingsError READ desktopBindingsError NOTIFY changed)

public:
    struct Dependencies
    {
        SettingsStore *settings = nullptr;
        std::function<void(ShortcutAction)> reregister;
        std::function<std::set<ShortcutAction>()> conflicts;
        DesktopShortcutBinder *desktopBindings = nullptr;
    };

    explicit ShortcutsSettingsView(Dependencies deps, QObject *parent = nullptr);

    // {action, title, flags, code, enabled, tag: "system" | "duplicate" | "",
    // tagText: what the mark says, naming the action that holds a duplicate}.
    QVariantList rows() const;
    QVariantList islandRows() const;
    QVariantList taskRows() const;

    Q_INVOKABLE void reload();
    Q_INVOKABLE void toggleAction(const QString &action, bool enabled);
    // One recording: flags and key code together.
    Q_INVOKABLE void record(const QString &action, qulonglong flags, int code);
    Q_INVOKABLE void resetAll();
    // The button: adds the bindings with the user's consent, or takes them away.
    Q_INVOKABLE void toggleDesktopBindings();

    QString bindingDesktop() const;
    bool desktopBindingsOn() const;
    QString desktopBindingsText() const;
    QString desktopBindingsButton() const;
    QString desktopBindingsError() const { return m_bindingError; }

    const std::set<ShortcutAction> &systemConflicts() const { return m_systemConflicts; }
    const std::set<ShortcutAction> &internalDups() const { return m_internalDups; }
    bool effectiveEnabled(ShortcutAction action) const;
    ShortcutSpec effectiveSpec(ShortcutAction action) const;

Q_SIGNALS:
    void changed();

private:
    void specChanged(ShortcutAction action);
    void applied(ShortcutAction action);
    void updateInternalDups();
    void updateDesktopBindings();
    void refreshConflicts();
    // The titles of the other enabled actions stored with this one's combination.
    QStringList holdersOf(ShortcutAction action) const;

    Dependencies m_deps;
    std::set<ShortcutAction> m_systemConflicts;
    std::set<ShortcutAction> m_internalDups;
    std::map<ShortcutAction, bool> m_enabled;
    std::map<ShortcutAction, ShortcutSpec> m_specs;
    QString m_bindingError;
};
