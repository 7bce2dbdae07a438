#pragma once

// Where the island is shown, and its stored text form: "notch", "menuBar",
// "followMouse" or "display:" followed by a display identifier.

#include <QMetaType>
#include <QString>

class IslandDisplayChoice
{
public:
    enum class Kind { display, notch, menuBar, followMouse };

    IslandDisplayChoice() = default; // notch
    static IslandDisplayChoice display(QString uuid) { return {Kind::display, std::move(uuid)}; }
    static IslandDisplayChoice notch() { return {Kind::notch, {}}; }
    static IslandDisplayChoice menuBar() { return {Kind::menuBar, {}}; }
    static IslandDisplayChoice followMouse() { return {Kind::followMouse, {}}; }

    // Never fails: a text that names no choice (and "display:" with nothing
    // after it) gives notch. Exact and case-sensitive.
    static IslandDisplayChoice fromStorageValue(const QString &text)
    {
        if (text == QLatin1String("menuBar"))
            return menuBar();
        if (text == QLatin1String("followMouse"))
            return followMouse();
        if (text.startsWith(displayPrefix()) && text.size() > displayPrefix().size())
            return display(text.mid(displayPrefix().size()));
        return notch();
    }

    QString storageValue() const
    {
        switch (m_kind) {
        case Kind::display:
            return displayPrefix() + m_uuid;
        case Kind::menuBar:
            return QStringLiteral("menuBar");
        case Kind::followMouse:
            return QStringLiteral("followMouse");
        case Kind::notch:
            break;
        }
        return QStringLiteral("notch");
    }

    Kind kind() const { return m_kind; }
    // The display identifier of a display choice; empty for the others.
    const QString &uuid() const { return m_uuid; }

    bool operator==(const IslandDisplayChoice &) const = default;

private:
    IslandDisplayChoice(Kind kind, QString uuid) : m_kind(kind), m_uuid(std::move(uuid)) {}
    static QLatin1String displayPrefix() { return QLatin1String("display:"); }

    Kind m_kind = Kind::notch;
    QString m_uuid;
};

inline size_t qHash(const IslandDisplayChoice &choice, size_t seed = 0) noexcept
{
    return qHash(choice.storageValue(), seed);
}

Q_DECLARE_METATYPE(IslandDisplayChoice)
