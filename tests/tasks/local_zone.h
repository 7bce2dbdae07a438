#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Local time in a named zone (TZ) for the life of the object.
struct LocalZone
{
    QByteArray old;
    explicit LocalZone(const char *zone)
    {
        old = qgetenv("TZ");
        qputenv("TZ", zone);
        ::tzset();
    }
    ~LocalZone()
    {
        if (old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", old);
        ::tzset();
    }
};
