#pragma once

// Names a service, a player or an agent may send that try to hide or
// disguise what a view shows, each with the text the view must show.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

struct HostileName
{
    const char *what;
    QString raw;
    QString shown;
};

inline QList<HostileName> hostileNames()
{
    const QString longRun(3000, QLatin1Char('x'));
    return {
        {"override, escapes, bell, mark and newline",
         QStringLiteral("m000001\u202Egnp.exe\x1b[2J\a\u200F\n"),
         QStringLiteral("m000001\u27E8U+202E\u27E9gnp.exe\u27E8U+001B\u27E9[2J\u27E8U+0007\u27E9\u27E8U+200F\u27E9"
                        "\u27E8U+000A\u27E9")},
        {"embedding and pop", QStringLiteral("a\u202Ab\u202Cc"), QStringLiteral("a\u27E8U+202A\u27E9b\u27E8U+202C\u27E9c")},
        {"isolates", QStringLiteral("a\u2066b\u2069"), QStringLiteral("a\u27E8U+2066\u27E9b\u27E8U+2069\u27E9")},
        {"zero-width", QStringLiteral("pay\u200Bpal\u2060\uFEFF"),
         QStringLiteral("pay\u27E8U+200B\u27E9pal\u27E8U+2060\u27E9\u27E8U+FEFF\u27E9")},
        {"terminal colours", QStringLiteral("\x1b[31mred\x1b[0m"),
         QStringLiteral("\u27E8U+001B\u27E9[31mred\u27E8U+001B\u27E9[0m")},
        {"carriage return", QStringLiteral("safe\rrm -rf"), QStringLiteral("safe\u27E8U+000D\u27E9rm -rf")},
        {"tab", QStringLiteral("a\tb"), QStringLiteral("a\u27E8U+0009\u27E9b")},
        {"NUL", QString::fromUtf16(u"a\0b", 3), QStringLiteral("a\u27E8U+0000\u27E9b")},
        {"C1 control", QStringLiteral("a\u009Bb"), QStringLiteral("a\u27E8U+009B\u27E9b")},
        {"a very long name", longRun + QStringLiteral("\u202E"), longRun + QStringLiteral("\u27E8U+202E\u27E9")},
        {"plain letters stay", QStringLiteral("caf\u00E9 \U0001F3B5 \u05E9\u05DC\u05D5\u05DD"),
         QStringLiteral("caf\u00E9 \U0001F3B5 \u05E9\u05DC\u05D5\u05DD")},
    };
}

// A JSON array of objects {"<key>": name} for every hostile name, in order.
inline QByteArray hostileNamesJson(const char *key)
{
    QJsonArray list;
    for (const HostileName &n : hostileNames())
        list.append(QJsonObject{{QLatin1String(key), n.raw}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}
