/*
 * Connects the upload scene to the application state and the sequence engine. Changes in either
 * end in refresh(), and step() then picks the frame: the engine's while running() holds, otherwise
 * a still one built from the state's view and progress. paintFrame() draws what step() stored and
 * computes no frame of its own. The dropped file reaches the painting through m_inputs, which
 * droppedFileChanged() fills.
 */
#include "desktop/upload_canvas_view.h"

#include "desktop/upload_sequence_engine.h"
#include "model/text_rules.h"
#include "platform/clock.h"
#include "state/app_state.h"

#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <QQmlEngine>

UploadCanvasView::UploadCanvasView(QQuickItem *parent)
    : MascotFrameItem(parent)
{
    setEngine(nullptr);
}

UploadCanvasView::~UploadCanvasView()
{
    engine().removeActiveObserver(m_engineObserver);
}

void UploadCanvasView::setEngine(UploadSequenceEngine *e)
{
    // The old observer must go before m_engine changes, because engine() resolves through that
    // pointer. An id of 0 means nothing is registered yet, as on the constructor's call.
    if (m_engineObserver)
        engine().removeActiveObserver(m_engineObserver);
    m_engine = e;
    m_engineObserver = engine().addActiveObserver([this](bool) {
        runningMaybeChanged();
        refresh();
    });
}

QObject *UploadCanvasView::appStateObject() const
{
    return m_state.data();
}

void UploadCanvasView::setAppStateObject(QObject *object)
{
    auto *state = qobject_cast<AppState *>(object);
    if (state == m_state)
        return;
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_state = state;
    if (state) {
        auto changed = [this] {
            runningMaybeChanged();
            refresh();
        };
        m_connections << connect(state, &AppState::viewChanged, this, changed)
                      << connect(state, &AppState::uploadProgressChanged, this, changed)
                      << connect(state, &AppState::animationsEnabledChanged, this, changed)
                      << connect(state, &AppState::droppedFileChanged, this, &UploadCanvasView::droppedFileChanged);
    }
    // The new state may already hold a file, and a null state must clear the old name and failure,
    // so this runs without waiting for a signal.
    droppedFileChanged();
    emit appStateChanged();
    runningMaybeChanged();
    refresh();
}

UploadSequenceEngine &UploadCanvasView::engine() const
{
    return m_engine ? *m_engine : UploadSequenceEngine::shared();
}

bool UploadCanvasView::motionEnabled() const
{
    return m_state && m_state->animationsEnabled() && !reduceMotion();
}

bool UploadCanvasView::running() const
{
    return motionEnabled() && engine().isActive();
}

void UploadCanvasView::step()
{
    const double before = m_frame.chooseAlpha;
    if (running()) {
        m_wallTime = engine().now();
        m_frame = engine().frame(m_wallTime);
    } else {
        // Time 0 keeps the dashed border at one fixed offset in still frames.
        m_wallTime = 0;
        m_frame = UploadScene::stillFrame(m_state ? m_state->view() : IslandView::upload,
                                          m_state ? m_state->uploadProgress() : 0);
    }
    if (before != m_frame.chooseAlpha)
        emit chooseAlphaChanged();
    // The sequence may have been deactivated: fall back to still frames.
    runningMaybeChanged();
}

void UploadCanvasView::paintFrame(QPainter &painter, const QSizeF &size)
{
    painter.save();
    // The axes scale separately, so the scene fills the item even when the proportions differ.
    painter.scale(size.width() / USC::W, size.height() / USC::ISL_H);
    UploadScene::drawScene(painter, m_frame, m_wallTime, m_inputs);
    painter.restore();
}

void UploadCanvasView::ask()
{
    choose(int(IslandView::prompt));
}

void UploadCanvasView::mail()
{
    choose(int(IslandView::mail));
}

void UploadCanvasView::choose(int view)
{
    // Clicks count only once the pills are more than half faded in; at exactly 0.5 they are still
    // ignored.
    if (!m_state || m_frame.chooseAlpha <= 0.5 || copyFailed())
        return;
    m_state->setView(IslandView(view));
    // The callback, due after 220 ms, captures the engine and not the view, so it does not need
    // the view to exist by then.
    UploadSequenceEngine *engine = &this->engine();
    scheduler().after(std::llround(chooseDelay * 1000), [engine] { engine->deactivate(); });
}

void UploadCanvasView::droppedFileChanged()
{
    const OptionalDroppedFile &file = m_state ? m_state->droppedFile() : OptionalDroppedFile();
    // A file's name is anybody's text: its controls are shown, not obeyed.
    m_inputs.fileName = file ? visibleText(file->name) : QString();
    // Read before the next assignment, since copyFailed() looks at the very field that changes.
    const bool wasFailed = copyFailed();
    m_inputs.copyFailure = file ? visibleText(file->copyFailure) : QString();
    if (wasFailed != copyFailed())
        emit copyFailedChanged();
    if (!file) {
        refresh(); // the last icon stays until another file comes
        return;
    }
    if (file->url != m_iconUrl) {
        m_iconUrl = file->url;
        m_inputs.fileIcon = iconFor(file->url.toLocalFile());
    }
    refresh();
}

QImage UploadCanvasView::iconFor(const QString &path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        return QImage();
    return icon.pixmap(64, 64).toImage();
}

void registerDesktopTypes(QQmlEngine *)
{
    static const bool registered = [] {
        qmlRegisterType<UploadCanvasView>("Pebblo.DesktopKit", 1, 0, "UploadCanvasView");
        return true;
    }();
    Q_UNUSED(registered);
}
