#pragma once

#include "tasks/recap_store.h"

#include <QImage>
#include <QObject>
#include <QQuickPaintedItem>
#include <QString>

#include <memory>
#include <optional>

class QQuickView;
class Scheduler;

// How the recap image leaves the program: the clipboard, a file the user
// picks, and the desktop's opener for a saved file.
class RecapShareActions
{
public:
    virtual ~RecapShareActions() = default;
    virtual void copyImage(const QImage &image) = 0;
    // The path the user chose, none when cancelled.
    virtual std::optional<QString> chooseSavePath(const QString &proposed) = 0;
    virtual bool open(const QString &path) = 0;
    // Where a shared image is saved.
    virtual QString shareFolder() = 0;

    static RecapShareActions &system();
};

// The content of the share panel: the rendered image and its three actions.
class RecapSharePanelModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(QString copyTitle READ copyTitle NOTIFY copiedChanged)
    Q_PROPERTY(QString saveTitle READ saveTitle CONSTANT)
    Q_PROPERTY(QString shareTitle READ shareTitle CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)

public:
    static constexpr qint64 copiedResetMs = 1500;
    static const QString proposedName;

    RecapSharePanelModel(WeeklySummary summary, bool hideProjects, RecapShareActions &actions, Scheduler &scheduler,
                         QObject *parent = nullptr);

    const WeeklySummary &summary() const { return m_summary; }
    bool hideProjects() const { return m_hideProjects; }
    const QImage &image() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }
    bool copied() const { return m_copied; }
    QString copyTitle() const;
    QString saveTitle() const;
    QString shareTitle() const;
    // One line under the buttons: where a file went, or why it did not.
    QString status() const { return m_status; }
    int renderCount() const { return m_renders; }

    Q_INVOKABLE void renderImage();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void save();
    // Saves under a free name in the share folder, copies the image and
    // opens the file with the desktop's opener.
    Q_INVOKABLE void share();

    // Writes the image as PNG; false (and nothing left half-written) on failure.
    static bool writePng(const QImage &image, const QString &path, QString *error);
    // path itself, or the first "<stem>-N.png" beside it that is free.
    static QString freePath(const QString &path);

signals:
    void imageChanged();
    void copiedChanged();
    void statusChanged();

private:
    void setStatus(const QString &status);
    void markCopied();

    WeeklySummary m_summary;
    bool m_hideProjects;
    RecapShareActions &m_actions;
    Scheduler &m_scheduler;
    QImage m_image;
    bool m_copied = false;
    int m_renders = 0;
    QString m_status;
};

// The preview of the panel: the image scaled to fit, rounded corners.
class RecapImageItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *model READ model WRITE setModel NOTIFY modelChanged)
public:
    explicit RecapImageItem(QQuickItem *parent = nullptr);
    QObject *model() const { return m_model; }
    void setModel(QObject *model);
    void paint(QPainter *painter) override;
signals:
    void modelChanged();

private:
    RecapSharePanelModel *m_model = nullptr;
};

// The one share panel window: a new panel per show unless one is open.
class RecapSharePanel
{
public:
    static void show(const WeeklySummary &summary, bool hideProjects);
    static QQuickView *window();
    static RecapSharePanelModel *model();
    // Tests: the actions and scheduler a new panel uses.
    static void setServices(RecapShareActions *actions, Scheduler *scheduler);
    // Closes and releases the panel (also done when the application quits).
    static void reset();
};
