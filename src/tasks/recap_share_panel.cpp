/*
 * Offers the weekly recap picture for copying, saving and sharing from a small preview window.
 * Showing the panel creates a model and a Qt Quick window that sees it as "panel"; the model draws
 * the picture once asked, and the preview item repaints when the image changes. Copy, save and
 * share use that same stored image and do nothing until it exists. Clipboard, dialogs and opening
 * files go through a replaceable actions object, and delays through a scheduler. Window and model
 * are held globally, so there is one panel at a time.
 */
#include "tasks/recap_share_panel.h"

#include "platform/app_log.h"
#include "platform/clock.h"
#include "tasks/recap_share_image_view.h"
#include "tasks/task_types.h"
#include "tasks/weekly_recap_text.h"

#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

const QString RecapSharePanelModel::proposedName = QStringLiteral("pebblo-weekly-recap.png");

namespace {

const QString kLog = QStringLiteral("recap.log");

// The default actions, working on the real desktop; used when setServices() has given no others.
class SystemShareActions final : public RecapShareActions
{
public:
    void copyImage(const QImage &image) override
    {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setImage(image);
    }
    std::optional<QString> chooseSavePath(const QString &proposed) override
    {
        // An empty path means the user cancelled. The dialog itself asks before an existing file
        // is replaced, so save() can write to the chosen path as it is.
        const QString path = QFileDialog::getSaveFileName(nullptr, QStringLiteral(QT_TRANSLATE_NOOP("Recap", "Save…")), proposed,
                                                          QStringLiteral("PNG image (*.png)"));
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }
    // fromLocalFile escapes characters such as "#" or "%" that would otherwise be read as parts of
    // a URL.
    bool open(const QString &path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    QString shareFolder() override
    {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        // Falls back to the home folder where the platform names no pictures folder.
        return pictures.isEmpty() ? QDir::homePath() : pictures;
    }
};

// Neither service is owned here. The model keeps references to them, so they must outlive the
// panel that was shown with them.
RecapShareActions *g_actions = nullptr;
Scheduler *g_scheduler = nullptr;
std::unique_ptr<QQuickView> g_window;
std::unique_ptr<RecapSharePanelModel> g_model;

} // namespace

RecapShareActions &RecapShareActions::system()
{
    // Created on first use and shared from then on, so the reference stays valid while the program
    // runs.
    static SystemShareActions actions;
    return actions;
}

// ---- Model -------------------------------------------------------------------------

RecapSharePanelModel::RecapSharePanelModel(WeeklySummary summary, bool hideProjects, RecapShareActions &actions,
                                           Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_summary(std::move(summary)), m_hideProjects(hideProjects), m_actions(actions),
      m_scheduler(scheduler)
{
}

QString RecapSharePanelModel::copyTitle() const
{
    // The title follows the copied flag, so it changes back when the scheduled reset clears it.
    return WeeklyRecapText::localized(m_copied ? QStringLiteral(QT_TRANSLATE_NOOP("Recap", "Copied!")) : QStringLiteral(QT_TRANSLATE_NOOP("Recap", "Copy image")));
}

QString RecapSharePanelModel::saveTitle() const
{
    return WeeklyRecapText::localized(QStringLiteral(QT_TRANSLATE_NOOP("Recap", "Save…")));
}

QString RecapSharePanelModel::shareTitle() const
{
    return WeeklyRecapText::localized(QStringLiteral(QT_TRANSLATE_NOOP("Recap", "Share…")));
}

void RecapSharePanelModel::setStatus(const QString &status)
{
    m_status = status;
    emit statusChanged();
}

void RecapSharePanelModel::markCopied()
{
    m_copied = true;
    emit copiedChanged();
    // Each press has its own reset; a later press does not put it off.
    m_scheduler.after(copiedResetMs, [this] {
        m_copied = false;
        emit copiedChanged();
    });
}

void RecapSharePanelModel::renderImage()
{
    ++m_renders;
    // The picture is drawn in full on the calling thread and then kept, so what the user copies or
    // saves is exactly what the preview shows.
    m_image = RecapShareImageView(m_summary, m_hideProjects).render();
    emit imageChanged();
}

void RecapSharePanelModel::copy()
{
    if (m_image.isNull())
        return;
    m_actions.copyImage(m_image);
    markCopied();
}

// Encodes to memory first, so an encoding failure never touches the disk. The error text is
// written on failure alone, but the pointer must be valid in every case.
bool RecapSharePanelModel::writePng(const QImage &image, const QString &path, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        *error = QStringLiteral("the image could not be encoded");
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit. Until then a picture
    // already at that path stays whole.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    // Flushing here brings out errors such as a full disk while the write can still be cancelled.
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        *error = out.errorString();
        out.cancelWriting();
        return false;
    }
    // The file appears under its real name only now, so a failure here still means nothing was
    // saved.
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

QString RecapSharePanelModel::freePath(const QString &path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    // completeBaseName drops just the last suffix: "a.b.png" gives the stem "a.b". The candidates
    // always end in ".png".
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    // Counting starts at 2, the second file of that name: with "pebblo-weekly-recap.png" taken the
    // result is "pebblo-weekly-recap-2.png", then "-3" and so on.
    for (int n = 2;; ++n) {
        const QString candidate = stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".png");
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

void RecapSharePanelModel::save()
{
    if (m_image.isNull())
        return;
    const auto path = m_actions.chooseSavePath(m_actions.shareFolder() + QLatin1Char('/') + proposedName);
    // Cancelling leaves the last status text in place.
    if (!path)
        return;
    QString error;
    if (!writePng(m_image, *path, &error)) {
        // The log gets the path and the reason, while the status shown to the user has the reason
        // alone.
        appendAppLog(kLog, QStringLiteral("cannot save the recap image to %1: %2").arg(*path, error));
        setStatus(QStringLiteral("Not saved: %1").arg(error));
        return;
    }
    setStatus(QStringLiteral("Saved to %1").arg(*path));
}

void RecapSharePanelModel::share()
{
    if (m_image.isNull())
        return;
    const QString folder = m_actions.shareFolder();
    // The result is not checked: if the folder cannot be made, writePng() fails to open the file
    // and reports that.
    QDir().mkpath(folder);
    // No dialog is shown here, so a free name is looked for instead of replacing a picture shared
    // earlier.
    const QString path = freePath(folder + QLatin1Char('/') + proposedName);
    QString error;
    if (!writePng(m_image, path, &error)) {
        appendAppLog(kLog, QStringLiteral("cannot save the recap image to %1: %2").arg(path, error));
        setStatus(QStringLiteral("Not saved: %1").arg(error));
        return;
    }
    // Copied after the file is written, so a failed save leaves the clipboard and the button's
    // title as they were.
    m_actions.copyImage(m_image);
    markCopied();
    // A file that no program opens is still saved and copied; the status just says so.
    if (m_actions.open(path))
        setStatus(QStringLiteral("Saved to %1 and copied").arg(path));
    else
        setStatus(QStringLiteral("Saved to %1 and copied; no program opened it").arg(path));
}

// ---- Preview -----------------------------------------------------------------------

RecapImageItem::RecapImageItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RecapImageItem::setModel(QObject *model)
{
    // An object of another type casts to null and so clears the model, just as passing null does.
    auto *m = qobject_cast<RecapSharePanelModel *>(model);
    if (m == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = m;
    if (m_model)
        connect(m_model, &RecapSharePanelModel::imageChanged, this, [this] { update(); });
    emit modelChanged();
    update();
}

void RecapImageItem::paint(QPainter *painter)
{
    // Before the first render nothing is painted and the item stays blank.
    if (!m_model || m_model->image().isNull())
        return;
    const QImage &image = m_model->image();
    // Scales to fit and centres the rest: a 1080 × 1920 picture in an item of 400 × 480 becomes
    // 270 × 480, placed at x 65.
    const QSizeF fitted = QSizeF(image.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                        fitted.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(target, 12, 12);
    painter->setClipPath(clip);
    painter->drawImage(target, image);
}

// ---- Window ------------------------------------------------------------------------

void RecapSharePanel::setServices(RecapShareActions *actions, Scheduler *scheduler)
{
    // Takes effect at the next panel that show() builds; a model already made keeps the services
    // it was given.
    g_actions = actions;
    g_scheduler = scheduler;
}

QQuickView *RecapSharePanel::window()
{
    return g_window.get();
}

RecapSharePanelModel *RecapSharePanel::model()
{
    return g_model.get();
}

void RecapSharePanel::reset()
{
    // The window goes first because its QML refers to the model through the context property.
    g_window.reset();
    g_model.reset();
}

void RecapSharePanel::show(const WeeklySummary &summary, bool hideProjects)
{
    // A visible panel is brought forward with its old content, and the new summary is not used. A
    // closed window is merely hidden, so it passes this test and is replaced below.
    if (g_window && g_window->isVisible()) {
        g_window->raise();
        g_window->requestActivate();
        return;
    }
    // The last panel is replaced; its content goes with it.
    g_window.reset();
    // A static initialiser runs once, so repeated calls do not add further connections to the quit
    // signal.
    static const bool releasedAtQuit = [] {
        // Windows must go before the application object does.
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, [] { RecapSharePanel::reset(); });
        return true;
    }();
    Q_UNUSED(releasedAtQuit);
    g_model = std::make_unique<RecapSharePanelModel>(summary, hideProjects,
                                                     g_actions ? *g_actions : RecapShareActions::system(),
                                                     g_scheduler ? *g_scheduler : Scheduler::main());
    g_window = std::make_unique<QQuickView>();
    // The types and the "panel" property must both be in place before setSource(), which loads the
    // QML and evaluates its bindings at once.
    registerTaskTypes(g_window->engine());
    g_window->setTitle(WeeklyRecapText::localized(QStringLiteral("recap.title")));
    g_window->setResizeMode(QQuickView::SizeRootObjectToView);
    g_window->setColor(QColor(0x1C, 0x1D, 0x21));
    // Equal minimum and maximum sizes keep the window from being resized.
    g_window->setMinimumSize(QSize(440, 540));
    g_window->setMaximumSize(QSize(440, 540));
    g_window->resize(440, 540);
    g_window->rootContext()->setContextProperty(QStringLiteral("panel"), g_model.get());
    g_window->setSource(QUrl(QStringLiteral("qrc:/Pebblo/Tasks/RecapSharePanelView.qml")));
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The offset is half of 440 × 540. A free area of 1920 × 1040 at the origin has its centre
        // at (959, 519), which puts the window at (739, 249).
        g_window->setPosition(area.center() - QPoint(220, 270));
    }
    g_window->show();
    g_window->raise();
    g_window->requestActivate();
}
