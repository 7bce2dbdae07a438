/*
 * Prepares the delegate's dependencies with short waits and with callbacks that count or record
 * instead of showing alerts, relaunching or quitting. A test adjusts `deps`, calls `make` or
 * `started`, and then compares two sources: the notices and alerts collected in memory, and the
 * report file whose path goes out through the environment.
 */
#pragma once

#include "workspace/fenwa_delegate.h"

#include "support/wait_for.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

// The fixture workspace project of this folder, run by the real node with
// the host's own start-up; what the server saw is read back from its report.
struct FenwaFixture
{
    explicit FenwaFixture(const QString &mode = QStringLiteral("ok"))
    {
        reportPath = dir.path() + QStringLiteral("/report.jsonl");
        // The environment belongs to the whole process: a second fixture replaces both values, and
        // they have to be set before the server starts.
        qputenv("FIXTURE_MODE", mode.toUtf8());
        qputenv("FIXTURE_REPORT", reportPath.toUtf8());
        deps.projectRoot = QStringLiteral(PEBBLO_SOURCE_DIR "/tests/workspace/fixtures/project");
        deps.probeAttempts = 15;
        deps.probeIntervalMs = 100;
        deps.stopAttempts = 15;
        deps.stopIntervalMs = 50;
        deps.shutdownGraceMs = 500;
        deps.restartLimit = 1;
        deps.restartDelayMs = 50;
        // These callbacks capture `this`, so the fixture must outlive the delegates made from it.
        deps.alert = [this](const QString &title, const QString &text) { alerts.append({title, text}); };
        deps.relaunch = [this](QString *) {
            ++relaunches;
            // Read at the moment of the call, so a test can change the outcome after `make`.
            return relaunchSucceeds;
        };
        deps.quit = [this] { ++quits; };
    }

    QList<QJsonObject> report(const QString &kind = QString()) const
    {
        QList<QJsonObject> entries;
        QFile file(reportPath);
        // No file yet means nothing was reported, not a failure.
        if (!file.open(QIODevice::ReadOnly))
            return entries;
        for (const QByteArray &line : file.readAll().split('\n')) {
            // The empty piece after the last newline, or a line still being written, parses to an
            // empty object and is skipped.
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            if (!entry.isEmpty() && (kind.isEmpty() || entry.value(QStringLiteral("kind")).toString() == kind))
                entries.append(entry);
        }
        return entries;
    }

    int requestsTo(const QString &path) const
    {
        int n = 0;
        for (const QJsonObject &entry : report(QStringLiteral("request")))
            n += entry.value(QStringLiteral("path")).toString() == path;
        return n;
    }

    // The delegate with these dependencies, listening for its notices.
    std::unique_ptr<FenwaDelegate> make()
    {
        auto delegate = std::make_unique<FenwaDelegate>(deps);
        QObject::connect(delegate.get(), &FenwaDelegate::eventSent, delegate.get(),
                         [this](const QJsonObject &notice) { events.append(notice); });
        return delegate;
    }

    // Starts the server and waits until the page address is known.
    std::unique_ptr<FenwaDelegate> started()
    {
        auto delegate = make();
        delegate->startServer();
        // A function that returns a value can't use ASSERT, so after a timeout the caller still
        // receives the delegate, unverified.
        EXPECT_TRUE(waitFor([&] { return delegate->serverVerified(); }, 15000)) << "server never answered";
        return delegate;
    }

    QList<QJsonObject> eventsNamed(const QString &name) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &e : events)
            if (e.value(QStringLiteral("event")).toString() == name)
                found.append(e);
        return found;
    }

    QTemporaryDir dir;
    QString reportPath;
    FenwaDelegate::Dependencies deps;
    QList<std::pair<QString, QString>> alerts;
    QList<QJsonObject> events;
    int relaunches = 0;
    bool relaunchSucceeds = true;
    int quits = 0;
};
