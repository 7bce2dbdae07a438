#pragma once

// Shows one island QML page in a view of its own: a one-line host file that
// imports the island module and places the page, load errors reported as
// test failures. Needs the island library.

#include "island/island_kit.h"

#include <QByteArray>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

struct IslandQmlHost
{
    QQuickView view;
    QTemporaryDir qmlDir;

    // `page` is the QML text after the imports, e.g. "MailView { width: 620 }".
    // Null when the page did not load.
    QQuickItem *loadPage(const QByteArray &page)
    {
        registerIslandTypes(view.engine());
        view.setColor(Qt::black);
        const QString file = qmlDir.filePath(QStringLiteral("Host.qml"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("import QtQuick\nimport Pebblo.Island\n" + page + "\n");
        out.close();
        view.setSource(QUrl::fromLocalFile(file));
        for (const auto &e : view.errors())
            ADD_FAILURE() << e.toString().toStdString();
        return view.rootObject();
    }
    // Sizes the view and waits until it is on screen.
    void show(int width, int height)
    {
        view.resize(width, height);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    static QPoint centre(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    void click(QQuickItem *item) { QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, centre(item)); }
};
