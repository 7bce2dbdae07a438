#pragma once

#include "desktop/upload_scene.h"
#include "mascot/mascot_frame_item.h"

#include <QPointer>
#include <QUrl>

class AppState;
class QQmlEngine;
class UploadSequenceEngine;

// The upload scene inside the expanded island. While motion is on and a
// sequence runs it asks the engine for a frame on every displayed frame;
// otherwise it shows the still frame of the island's page. The two choose
// buttons are QML areas over the pills; they call ask() and mail().
class UploadCanvasView : public MascotFrameItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *appState READ appStateObject WRITE setAppStateObject NOTIFY appStateChanged)
    Q_PROPERTY(double chooseAlpha READ chooseAlpha NOTIFY chooseAlphaChanged)
    // The dropped file could not be copied: the panel offers no choices.
    Q_PROPERTY(bool copyFailed READ copyFailed NOTIFY copyFailedChanged)

public:
    static constexpr double chooseDelay = 0.22;

    explicit UploadCanvasView(QQuickItem *parent = nullptr);
    ~UploadCanvasView() override;

    QObject *appStateObject() const;
    void setAppStateObject(QObject *state);
    double chooseAlpha() const { return m_frame.chooseAlpha; }
    bool copyFailed() const { return !m_inputs.copyFailure.isEmpty(); }
    const USFrame &currentFrame() const { return m_frame; }
    const UploadSceneInputs &inputs() const { return m_inputs; }

    void setEngine(UploadSequenceEngine *engine);
    UploadSequenceEngine &engine() const;

    bool motionEnabled() const;
    bool running() const override;
    void step() override;
    void paintFrame(QPainter &painter, const QSizeF &size) override;

    // The choose pills: to the prompt or the mail page; the sequence ends
    // once the island has switched. Neither is there for a file whose copy
    // failed.
    Q_INVOKABLE void ask();
    Q_INVOKABLE void mail();

    // The theme's icon for a file, 64 x 64; null when the theme has none.
    static QImage iconFor(const QString &path);

signals:
    void appStateChanged();
    void chooseAlphaChanged();
    void copyFailedChanged();

private:
    void choose(int view);
    void droppedFileChanged();

    QPointer<AppState> m_state;
    UploadSequenceEngine *m_engine = nullptr;
    std::uint64_t m_engineObserver = 0;
    USFrame m_frame;
    double m_wallTime = 0;
    UploadSceneInputs m_inputs;
    QUrl m_iconUrl;
    QList<QMetaObject::Connection> m_connections;
};

// Registers the canvas under "Pebblo.DesktopKit"; once per process.
void registerDesktopTypes(QQmlEngine *engine);
