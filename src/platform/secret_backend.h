#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Where secrets are kept: one item per name (a generic password with the
// attributes service and account = name). Implementations never prompt the
// user and never fall back to plain files; without a keyring, reads give
// nothing and writes fail. Calls may come from any thread.
class SecretBackend
{
public:
    virtual ~SecretBackend() = default;

    // Every listed name whose item can be read right now, in one pass. Locked
    // or unreadable items are left out.
    virtual QHash<QString, QString> loadAll(const QStringList &names) = 0;
    // Adds the item or replaces its value. False when it was not stored.
    virtual bool save(const QString &name, const QString &value) = 0;
    // Deletes the item. True when no item of that name is left (also when
    // there was none); false when the keyring could not be reached or the item
    // could not be deleted (for example because it is locked).
    virtual bool remove(const QString &name) = 0;
    // Whether a keyring is there that new items could be saved into now.
    virtual bool canStore() = 0;
};
