#pragma once

#include <QString>

#include <optional>

// Starting the program when the user logs in: an XDG autostart entry in
// $XDG_CONFIG_HOME/autostart.
class LoginItem
{
public:
    virtual ~LoginItem() = default;
    virtual bool enabled() const = 0;
    // The reason when the entry could not be written or removed.
    virtual std::optional<QString> setEnabled(bool enabled) = 0;
};

class XdgAutostartItem : public LoginItem
{
public:
    // The entry starts this executable; the autostart folder is taken from
    // the environment when empty.
    explicit XdgAutostartItem(QString executable, QString folder = QString());

    bool enabled() const override;
    std::optional<QString> setEnabled(bool enabled) override;

    QString entryPath() const;
    // The entry's text for an executable.
    static QByteArray entryText(const QString &executable);

private:
    QString m_executable;
    QString m_folder;
};

class FakeLoginItem : public LoginItem
{
public:
    bool enabled() const override { return on; }
    std::optional<QString> setEnabled(bool enabled) override
    {
        ++calls;
        if (failure)
            return failure;
        on = enabled;
        return std::nullopt;
    }

    bool on = false;
    int calls = 0;
    std::optional<QString> failure;
};
