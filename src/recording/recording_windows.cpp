/*
 * Puts a screen recording on the desktop: the monitor list, the camera picture, the tray item, the
 * preview card and the options popover. ScreenRecorder drives the first four, and what the user
 * does comes back through the callbacks it handed over. RecorderUi works the other way round: it
 * watches the recorder and closes its popover when a recording begins. The QML scenes are loaded
 * by makeView, which gives each one a C++ object to talk to. The camera and preview windows are
 * hidden first and deleted later from the event loop, as hiding can be triggered by their own
 * signals.
 */
#include "recording/recording_windows.h"

#include "recording/recording_geometry.h"
#include "recording/recording_preview.h"
#include "recording/screen_recorder.h"

#include "platform/window_shape.h"
#include "platform/x11_window_hints.h"

#include <QCoreApplication>
#include <QCamera>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

constexpr Qt::WindowFlags kFloating = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                      | Qt::WindowDoesNotAcceptFocus;

// The lambda runs on the first call and not again, so makeView and registerRecordingTypes can both
// call this without registering PreviewPicture twice.
void registerItemTypes()
{
    static const bool once = [] {
        qmlRegisterType<PreviewPictureItem>("Pebblo.RecordingKit", 1, 0, "PreviewPicture");
        return true;
    }();
    Q_UNUSED(once);
}

// Loads a scene and exposes context to it under name. The view does not own context, which must
// outlive the scene. A failed load still returns a view, so a caller that cares has to check
// status().
std::unique_ptr<QQuickView> makeView(const QUrl &source, QObject *context, const char *name)
{
    registerItemTypes();
    auto view = std::make_unique<QQuickView>();
    view->engine()->addImportPath(QStringLiteral("qrc:/"));
    // This comes before setSource because the scene's bindings are evaluated as it loads and would
    // otherwise find the name undefined.
    view->rootContext()->setContextProperty(QString::fromLatin1(name), context);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(source);
    return view;
}

} // namespace

// ---- monitor chooser --------------------------------------------------------------------

QtScreenPicker::QtScreenPicker() = default;
QtScreenPicker::~QtScreenPicker() = default;

// Activating just records the state; the window appears in present(). Deactivating hides it
// without telling the observer.
void QtScreenPicker::setActive(bool active)
{
    m_active = active;
    if (!active)
        close();
}

// Rows keep the order of m_displays, so a row's index can go straight to choose(). A 1920 by 1080
// display gets the text "1920 × 1080".
QVariantList QtScreenPicker::monitors() const
{
    QVariantList list;
    for (const CaptureDisplay &d : m_displays) {
        list.append(QVariantMap{{QStringLiteral("name"), d.name},
                                {QStringLiteral("size"), QStringLiteral("%1 × %2").arg(d.geometry.width()).arg(d.geometry.height())}});
    }
    return list;
}

void QtScreenPicker::present(const std::vector<CaptureDisplay> &displays)
{
    m_displays = displays;
    // Opens a new question, which a choice, a cancel or a failed load answers once.
    m_answered = false;
    emit monitorsChanged();
    if (!m_view) {
        m_view = makeView(QUrl(QStringLiteral("qrc:/Pebblo/Recording/MonitorChooserView.qml")), this, "chooser");
        if (m_view->status() != QQuickView::Ready) {
            // Dropping the broken view lets the next present() try the load again. The failure is
            // posted, so the caller is back from present() before its callback runs.
            m_view.reset();
            QTimer::singleShot(0, this, [this] {
                m_answered = true;
                if (m_observer.startDidFail)
                    m_observer.startDidFail(QCoreApplication::translate("Recording", "No se puede abrir el selector de pantalla."));
            });
            return;
        }
        m_view->setTitle(QCoreApplication::translate("Recording", "Grabar pantalla"));
        m_view->setFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
        m_view->installEventFilter(this);
    }
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // A scene without a valid initial size gets 360 by 240. On a 1920 by 1080 area at the
        // origin the centre is (959, 539), so the window's corner lands at (779, 419).
        const QSize size = m_view->initialSize().isValid() ? m_view->initialSize() : QSize(360, 240);
        m_view->setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
    m_view->show();
    m_view->raise();
    m_view->requestActivate();
}

void QtScreenPicker::choose(int index)
{
    if (m_answered || index < 0 || index >= int(m_displays.size()))
        return;
    m_answered = true;
    // Copied, because the observer may call present() again and replace m_displays while it still
    // uses the display.
    const CaptureDisplay chosen = m_displays[std::size_t(index)];
    close();
    if (m_observer.didSelect)
        m_observer.didSelect(chosen);
}

void QtScreenPicker::cancel()
{
    if (m_answered)
        return;
    // Set before close() and the callback, so a close event or a second cancel that follows finds
    // the question answered.
    m_answered = true;
    close();
    if (m_observer.didCancel)
        m_observer.didCancel();
}

void QtScreenPicker::close()
{
    if (m_view && m_view->isVisible())
        m_view->hide();
}

bool QtScreenPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view.get()) {
        // Closing counts as a cancel, and the event still goes on to the view. Escape is consumed,
        // as cancel() has already hidden the window.
        if (event->type() == QEvent::Close) {
            cancel();
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            cancel();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- camera overlay ---------------------------------------------------------------------

CameraWindow::CameraWindow()
{
    setFlags(kFloating);
    setTitle(QStringLiteral("Cámara"));
}

void CameraWindow::setFrame(QImage image)
{
    m_frame = std::move(image);
    update();
}

void CameraWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Source mode overwrites the old pixels. Blending a transparent colour over them would leave
    // the previous picture in the corners.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(QPoint(), size()), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPainterPath clip;
    const QRect bounds(QPoint(), size());
    // Inset by one pixel so that the 2 pixel outline, centred on this path, stays inside the
    // window.
    clip.addRoundedRect(QRectF(bounds).adjusted(1, 1, -1, -1), 20, 20);
    p.setClipPath(clip);
    if (m_frame.isNull()) {
        p.fillRect(bounds, QColor(0x0E, 0x0F, 0x11));
    } else {
        // Fill the window, cutting what does not fit, as a camera preview does.
        const QSizeF target = QSizeF(m_frame.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        // The scaled picture is at least as large as the window, so the offsets are zero or
        // negative and the excess is cut evenly. A 640 by 480 frame in a 200 by 200 window becomes
        // about 267 by 200 and starts near x = -33.
        const QRectF r(QPointF((width() - target.width()) / 2, (height() - target.height()) / 2), target);
        p.drawImage(r, m_frame);
    }
    // Clipping ends first, or the path would cut off the outer half of its own stroke.
    p.setClipping(false);
    p.setPen(QPen(QColor(0xFF, 0x3B, 0x30), 2));
    p.drawPath(clip);
}

void CameraWindow::mousePressEvent(QMouseEvent *)
{
    startSystemMove();
}

QtCameraOverlay::QtCameraOverlay() = default;
QtCameraOverlay::~QtCameraOverlay() = default;

// Starts the default camera and answers through done: with nothing when the camera becomes active,
// or with a text when there is no device, the camera reports an error or five seconds pass. The
// panel is built at once but shown on success only.
void QtCameraOverlay::show(const CaptureDisplay &display, Done done)
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        QTimer::singleShot(0, this, [done] { done(QCoreApplication::translate("Recording", "No hay una cámara disponible.")); });
        return;
    }
    m_session = std::make_unique<QMediaCaptureSession>();
    m_camera = std::make_unique<QCamera>(device);
    // A medium size: the overlay is small and the screen capture is the work.
    for (const QCameraFormat &format : device.videoFormats()) {
        // The first matching format is taken; without one the camera keeps its default.
        if (format.resolution() == QSize(640, 480)) {
            m_camera->setCameraFormat(format);
            break;
        }
    }
    m_sink = std::make_unique<QVideoSink>();
    m_session->setCamera(m_camera.get());
    m_session->setVideoSink(m_sink.get());
    QScreen *screen = RecordingGeometry::screenFor(display.displayID);
    const QRect frame = RecordingGeometry::cameraOverlayFrame(screen ? screen->geometry() : QRect());
    m_panel = std::make_unique<CameraWindow>();
    m_panel->setGeometry(frame);
    CameraWindow *panel = m_panel.get();
    // The panel is the context object, so the connection ends with it and the raw pointer is not
    // used after that.
    QObject::connect(m_sink.get(), &QVideoSink::videoFrameChanged, panel,
                     [panel](const QVideoFrame &f) { panel->setFrame(f.toImage()); });
    // hide() raises m_generation, so a camera that becomes active after a hide() no longer matches
    // and shows nothing.
    const std::uint64_t generation = ++m_generation;
    // The signal handlers and the timer each hold a copy of settle. The flag is shared between the
    // copies, so the first to run silences the others.
    auto finished = std::make_shared<bool>(false);
    auto settle = [this, generation, finished, done](std::optional<QString> error) {
        if (std::exchange(*finished, true))
            return;
        // Closed while it came up: the stop already ran; nothing is shown.
        if (generation == m_generation && !error && m_panel)
            m_panel->show();
        // This runs even if the overlay was closed meanwhile; ScreenRecorder drops such an answer
        // by its attempt number.
        done(std::move(error));
    };
    QCamera *camera = m_camera.get();
    QObject::connect(camera, &QCamera::activeChanged, this, [settle](bool active) {
        if (active)
            settle(std::nullopt);
    });
    QObject::connect(camera, &QCamera::errorOccurred, this,
                     [settle](QCamera::Error, const QString &) { settle(QCoreApplication::translate("Recording", "La cámara no ha podido iniciarse.")); });
    QTimer::singleShot(5000, this, [settle] { settle(QCoreApplication::translate("Recording", "La cámara no ha podido iniciarse.")); });
    camera->start();
}

void QtCameraOverlay::hide()
{
    ++m_generation;
    if (m_panel) {
        m_panel->hide();
        // release() empties the pointer at once, so isShown() turns false, while the object lives
        // on until the event loop deletes it. An object that is emitting the signal that led here
        // must not be destroyed under it.
        m_panel.release()->deleteLater();
    }
    if (m_camera) {
        m_camera->stop();
        m_camera.release()->deleteLater();
    }
    if (m_session)
        m_session.release()->deleteLater();
    if (m_sink)
        m_sink.release()->deleteLater();
}

bool QtCameraOverlay::isShown() const
{
    return m_panel && m_panel->isVisible();
}

void QtCameraOverlay::drain(std::function<void()> done)
{
    // Qt's camera starts and stops on this thread, in order: what was asked
    // before has been asked of the driver once the deletions above ran.
    QTimer::singleShot(0, this, [done] {
        if (done)
            done();
    });
}

// ---- tray indicator ----------------------------------------------------------------------

TrayRecordingIndicator::TrayRecordingIndicator() = default;
TrayRecordingIndicator::~TrayRecordingIndicator() = default;

QImage TrayRecordingIndicator::iconImage()
{
    QImage image(96, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("JetBrains Mono"));
    font.setStyleHint(QFont::Monospace);
    // The size is in pixels, to fit the 32 pixel height of the image whatever the screen's
    // resolution.
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xFF, 0x3B, 0x30));
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("● REC"));
    return image;
}

void TrayRecordingIndicator::show(std::function<void()> onStop)
{
    // The latest callback replaces the earlier one. The menu is built once and its action reads
    // m_onStop when triggered, so it stops the current recording.
    m_onStop = std::move(onStop);
    if (!m_tray) {
        m_tray = std::make_unique<QSystemTrayIcon>();
        m_menu = std::make_unique<QMenu>();
        QAction *stop = m_menu->addAction(QCoreApplication::translate("Recording", "Detener y guardar grabación"));
        QObject::connect(stop, &QAction::triggered, m_menu.get(), [this] {
            if (m_onStop)
                m_onStop();
        });
        // The tray icon does not take ownership of the menu; m_menu keeps it alive.
        m_tray->setContextMenu(m_menu.get());
        m_tray->setIcon(QIcon(QPixmap::fromImage(iconImage())));
        m_tray->setToolTip(QCoreApplication::translate("Recording", "Pebblo está grabando la pantalla"));
    }
    m_tray->show();
}

void TrayRecordingIndicator::hide()
{
    if (m_tray)
        m_tray->hide();
}

bool TrayRecordingIndicator::isShown() const
{
    return m_tray && m_tray->isVisible();
}

// ---- preview card -----------------------------------------------------------------------

PreviewPictureItem::PreviewPictureItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PreviewPictureItem::setModel(QObject *model)
{
    if (m_model == model)
        return;
    // Without this the old model's frames would go on repainting the item. An object of another
    // type is stored but connects to nothing, and paint() then draws nothing.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (auto *m = qobject_cast<RecordingPreviewModel *>(model))
        connect(m, &RecordingPreviewModel::frameChanged, this, [this] { update(); });
    emit modelChanged();
    update();
}

void PreviewPictureItem::paint(QPainter *painter)
{
    auto *m = qobject_cast<RecordingPreviewModel *>(m_model.data());
    if (!m || m->frame().isNull())
        return;
    const QImage &image = m->frame();
    const QSizeF fitted = QSizeF(image.size()).scaled(QSizeF(width(), height()), Qt::KeepAspectRatio);
    // The whole picture is shown, centred. A 1920 by 1080 frame in a 320 by 200 item becomes 320
    // by 180 and starts at y = 10; the rounded clip follows this rectangle, not the item.
    const QRectF r(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    QPainterPath clip;
    clip.addRoundedRect(r, 12, 12);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    painter->drawImage(r, image);
}

RecordingPreviewCard::RecordingPreviewCard(QObject *model, QDateTime startedAt, std::function<void()> onStop,
                                           QObject *parent)
    : QObject(parent), m_model(model), m_startedAt(std::move(startedAt)), m_onStop(std::move(onStop))
{
}

QString RecordingPreviewCard::elapsed(double seconds) const
{
    return RecordingGeometry::elapsed(seconds);
}

bool RecordingPreviewCard::barLit(int index, double level) const
{
    return RecordingGeometry::micBarLit(index, level);
}

void RecordingPreviewCard::stop()
{
    if (m_onStop)
        m_onStop();
}

QtRecordingPreviewPanel::QtRecordingPreviewPanel(WindowHints *hints) : m_hints(hints) {}
QtRecordingPreviewPanel::~QtRecordingPreviewPanel() = default;

// Builds the X11 hints on first need. Hints given to the constructor are used as they are and stay
// the caller's to delete.
WindowHints &QtRecordingPreviewPanel::hints()
{
    if (!m_hints) {
        m_ownHints = std::make_unique<X11WindowHints>();
        m_hints = m_ownHints.get();
    }
    return *m_hints;
}

void QtRecordingPreviewPanel::show(RecordingPreviewModel *model, std::optional<std::uint32_t> displayID,
                                   const QDateTime &startedAt, std::function<void()> onStop)
{
    hide();
    QScreen *screen = RecordingGeometry::screenFor(displayID);
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // Made before the view, because the scene binds to it under the name "card" while loading.
    m_card = std::make_unique<RecordingPreviewCard>(model, startedAt, std::move(onStop));
    m_panel = makeView(QUrl(QStringLiteral("qrc:/Pebblo/Recording/RecordingPreviewView.qml")), m_card.get(), "card");
    m_panel->setFlags(kFloating);
    m_panel->setColor(Qt::transparent);
    m_panel->setTitle(QCoreApplication::translate("Recording", "Grabación"));
    m_panel->setGeometry(RecordingGeometry::previewCardFrame(area));
    // Creates the native window without showing it, so the shape is already cut when the card
    // first appears.
    m_panel->create();
    if (!hints().hasCompositor()) {
        // The card's rounded rectangle (RecordingPreviewView.qml, radius 18):
        // its clear corners would show black.
        const qreal dpr = m_panel->devicePixelRatio();
        // The mask is sized in device pixels but painted in logical ones. At a ratio of 2 a 300 by
        // 100 window gets a 600 by 200 image, and the drawing below still uses a radius of 18.
        QImage card(m_panel->size() * dpr, QImage::Format_ARGB32_Premultiplied);
        card.setDevicePixelRatio(dpr);
        card.fill(Qt::transparent);
        QPainter p(&card);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(QPointF(), QSizeF(m_panel->size())), 18, 18);
        p.end();
        WindowShape::cutTo(*m_panel, card);
    }
    m_panel->show();
    // X11 cannot leave a window out of a screen capture: the card is recorded too.
    recorderLog(QStringLiteral("preview shown sharingType=none"));
}

void QtRecordingPreviewPanel::hide()
{
    if (m_panel) {
        m_panel->hide();
        // The view's deletion is queued before the card's, so the scene goes before the object its
        // bindings read.
        m_panel.release()->deleteLater();
    }
    if (m_card)
        m_card.release()->deleteLater();
}

// ---- options popover ---------------------------------------------------------------------

namespace {
// The instance closeRecorderOptions() acts on. Its destructor sets this back to null.
RecorderUi *registeredUi = nullptr;
}

RecorderUi::RecorderUi(ScreenRecorder &recorder, QObject *parent) : QObject(parent), m_recorder(recorder)
{
    // Taken from the recorder so that a UI created during a recording does not mistake the next
    // signal for a start.
    m_recorderActive = recorder.isBusy() || recorder.recording();
    connect(&recorder, &ScreenRecorder::changed, this, [this] {
        const bool active = m_recorder.isBusy() || m_recorder.recording();
        // Just the step from idle to active closes the popover. The recorder also emits changed
        // when the microphone or camera option is switched, and closing then would shut the
        // popover while it is in use.
        const bool was = std::exchange(m_recorderActive, active);
        // The chooser and the recording take the screen: the options go.
        if (active && !was)
            closeOptions();
    });
}

RecorderUi::~RecorderUi()
{
    if (registeredUi == this)
        registeredUi = nullptr;
}

void RecorderUi::openOptions(int x, int y)
{
    if (optionsOpen()) {
        closeOptions();
        return;
    }
    if (!m_options) {
        m_options = makeView(QUrl(QStringLiteral("qrc:/Pebblo/Recording/RecorderOptionsPopover.qml")), &m_recorder,
                             "recorderObject");
        m_options->setFlags(Qt::Popup | Qt::FramelessWindowHint);
        m_options->setColor(Qt::transparent);
        // Here the scene sets the window's size, the reverse of what makeView chose. eventFilter
        // relies on that size to tell inside from outside.
        m_options->setResizeMode(QQuickView::SizeViewToRootObject);
        m_options->setTitle(QCoreApplication::translate("Recording", "Opciones de grabación"));
        m_options->installEventFilter(this);
    }
    m_options->setPosition(x, y);
    m_options->show();
    m_options->requestActivate();
    // The window may not be exposed yet, in which case this returns and the expose event calls it
    // again.
    grabInput();
}

bool RecorderUi::optionsOpen() const
{
    return m_options && m_options->isVisible();
}

void RecorderUi::closeOptions()
{
    if (!m_options)
        return;
    // The next opening begins with a full set of tries. A retry still pending finds the window
    // hidden and returns.
    m_grabTries = 0;
    if (m_pointerGrabbed)
        m_options->setMouseGrabEnabled(false);
    if (m_keyboardGrabbed)
        m_options->setKeyboardGrabEnabled(false);
    m_pointerGrabbed = m_keyboardGrabbed = false;
    if (m_options->isVisible())
        m_options->hide();
}

void RecorderUi::grabInput()
{
    // X only lets a mapped window grab: this runs again on its first expose.
    if (!m_options->isVisible() || !m_options->isExposed())
        return;
    // The grabs are independent: one already held is kept while the other is retried.
    if (!m_pointerGrabbed)
        m_pointerGrabbed = m_options->setMouseGrabEnabled(true);
    if (!m_keyboardGrabbed)
        m_keyboardGrabbed = m_options->setKeyboardGrabEnabled(true);
    if (m_pointerGrabbed && m_keyboardGrabbed)
        return;
    // Another client holds a grab for a moment (a window manager's key,
    // say): ask again for two seconds.
    if (++m_grabTries <= 40) {
        // Forty tries of 50 ms make the two seconds, though an expose event in between uses up a
        // try too. After the last one the popover stays open with whatever it holds.
        QTimer::singleShot(50, this, [this] { grabInput(); });
        return;
    }
    recorderLog(QStringLiteral("options grab pointer=%1 keyboard=%2")
                    .arg(m_pointerGrabbed ? QStringLiteral("true") : QStringLiteral("false"),
                         m_keyboardGrabbed ? QStringLiteral("true") : QStringLiteral("false")));
}

bool RecorderUi::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_options.get())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Expose:
        if (m_options->isVisible())
            grabInput();
        break;
    case QEvent::MouseButtonPress: {
        // Under the grab a press anywhere on the screen comes here.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        // The position is relative to the popover, so a press above it or to its left has negative
        // coordinates and falls outside. That press is consumed.
        if (!QRect(QPoint(), m_options->size()).contains(at)) {
            closeOptions();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            closeOptions();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void RecorderUi::openSaved()
{
    if (const QUrl url = m_recorder.savedURL(); url.isValid())
        QDesktopServices::openUrl(url);
}

void closeRecorderOptions()
{
    if (registeredUi)
        registeredUi->closeOptions();
}

// The static initialiser ties the module to the recorder of the first call. Later calls ignore
// their recorder and just add the import path; a null engine skips that step.
void registerRecordingTypes(QQmlEngine *engine, ScreenRecorder *recorder)
{
    static const bool registered = [recorder] {
        const char *uri = "Pebblo.RecordingKit";
        registerItemTypes();
        qmlRegisterSingletonInstance(uri, 1, 0, "Recorder", recorder);
        // The recorder is the parent and deletes it.
        registeredUi = new RecorderUi(*recorder, recorder);
        qmlRegisterSingletonInstance(uri, 1, 0, "RecorderUi", registeredUi);
        return true;
    }();
    Q_UNUSED(registered);
    if (engine)
        engine->addImportPath(QStringLiteral("qrc:/"));
}
