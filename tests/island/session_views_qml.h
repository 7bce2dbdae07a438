#pragma once

// Loads one session view into an offscreen window on the test bench, finds
// its controls by object name, clicks them and saves pictures of it.

#include "state/island_notifications.h"
#include "island/island_kit.h"
#include "island/session_view_types.h"
#include "session_views_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

struct SessionViewHost : SessionBench
{
    NotificationCenter center;
    std::unique_ptr<QQuickView> view;
    QTemporaryDir m_dir;

    SessionViewHost() { SessionViewServices::install(state.get(), &actions, &center, &time); }
    ~SessionViewHost()
    {
        view.reset();
        SessionViewServices::install(nullptr, nullptr);
    }

    // The view `type` of the island module, sized width × height.
    QQuickItem *load(const QString &type, int width = 620, int height = 98, const QString &props = QString())
    {
        registerSessionViewTypes();
        view = std::make_unique<QQuickView>();
        registerIslandTypes(view->engine());
        view->setColor(Qt::black);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        const QByteArray qml = "import QtQuick\nimport Pebblo.Island\n" + type.toUtf8() + " { " + props.toUtf8() + " }\n";
        const QString file = m_dir.filePath(type + QStringLiteral("Host.qml"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(qml) != qml.size()) {
            ADD_FAILURE() << "cannot write " << file.toStdString();
            return nullptr;
        }
        out.close();
        view->setSource(QUrl::fromLocalFile(file));
        if (view->status() != QQuickView::Ready) {
            for (const auto &e : view->errors())
                ADD_FAILURE() << e.toString().toStdString();
            return nullptr;
        }
        QQuickItem *item = view->rootObject();
        view->resize(width, height);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            ADD_FAILURE() << "window not exposed";
        settle();
        return item;
    }

    QQuickItem *root() const { return view ? view->rootObject() : nullptr; }

    // Items of the visual tree with this name, depth first (repeaters'
    // items are not QObject children, so the visual tree is walked).
    static void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
    {
        if (item->objectName() == name)
            out << item;
        for (QQuickItem *child : item->childItems())
            collect(child, name, out);
    }

    QQuickItem *find(const QString &name) const
    {
        QList<QQuickItem *> all;
        if (root())
            collect(root(), name, all);
        return all.value(0);
    }

    static bool shown(QQuickItem *item)
    {
        for (QQuickItem *i = item; i; i = i->parentItem())
            if (!i->isVisible())
                return false;
        return true;
    }

    // The items with this name that are on screen.
    QList<QQuickItem *> findAll(const QString &name) const
    {
        QList<QQuickItem *> all, out;
        if (root())
            collect(root(), name, all);
        for (QQuickItem *i : all)
            if (shown(i))
                out << i;
        return out;
    }

    void click(QQuickItem *item)
    {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        settle();
    }

    void click(const QString &name)
    {
        QQuickItem *item = findAll(name).value(0);
        ASSERT_NE(item, nullptr) << name.toStdString();
        click(item);
    }

    // A few frames, so that bindings, polish and the drawn-request report run.
    void settle(int frames = 4)
    {
        for (int i = 0; i < frames; ++i) {
            if (view)
                view->update();
            QTest::qWait(20);
        }
    }

    // Saves the window to artifacts/island/<name>.png; the image.
    QImage shot(const QString &name)
    {
        settle();
        const QImage image = view->grabWindow();
        const QString dir = QStringLiteral(PEBBLO_BINARY_DIR) + QStringLiteral("/artifacts/island");
        QDir().mkpath(dir);
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        return image;
    }
};
