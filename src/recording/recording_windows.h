#pragma once

#include "recording/recorder_platform.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRasterWindow>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QMenu;
class QQuickView;
class QSystemTrayIcon;
class QTimer;
class QVideoSink;
class ScreenRecorder;

// Our monitor chooser: a small window listing the monitors, one of which the
// user picks, or cancels (the button, Escape, or closing the window).
class QtScreenPicker final : public QObject, public ScreenPicker
{
    Q_OBJECT
    Q_PROPERTY(QVariantList monitors READ monitors NOTIFY monitorsChanged)
public:
    QtScreenPicker();
    ~QtScreenPicker() override;
    void setObserver(Observer observer) override { m_observer = std::move(observer); }
    void removeObserver() override { m_observer = {}; }
    void setActive(bool active) override;
    bool isActive() const override { return m_active; }
    void present(const std::vector<CaptureDisplay> &displays) override;

    QVariantList monitors() const;
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void cancel();
    QQuickView *window() const { return m_view.get(); }

signals:
    void monitorsChanged();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void close();

    Observer m_observer;
    bool m_active = false;
    bool m_answered = true;
    std::vector<CaptureDisplay> m_displays;
    std::unique_ptr<QQuickView> m_view;
};

// The camera's picture, rounded with a red outline, dragged by its background.
class CameraWindow final : public QRasterWindow
{
    Q_OBJECT
public:
    CameraWindow();
    void setFrame(QImage image);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_frame;
};

class QtCameraOverlay final : public QObject, public CameraOverlay
{
    Q_OBJECT
public:
    QtCameraOverlay();
    ~QtCameraOverlay() override;
    void show(const CaptureDisplay &display, Done done) override;
    void hide() override;
    bool isShown() const override;
    void drain(std::function<void()> done) override;
    CameraWindow *window() const { return m_panel.get(); }

private:
    std::unique_ptr<CameraWindow> m_panel;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QVideoSink> m_sink;
    std::uint64_t m_generation = 0;
};

// The tray's "● REC" item: the text drawn into its icon, since tray hosts
// show pictures, not titles.
class TrayRecordingIndicator final : public RecordingIndicator
{
public:
    TrayRecordingIndicator();
    ~TrayRecordingIndicator() override;
    void show(std::function<void()> onStop) override;
    void hide() override;
    bool isShown() const override;
    static QImage iconImage();
    QMenu *menu() const { return m_menu.get(); }

private:
    std::unique_ptr<QSystemTrayIcon> m_tray;
    std::unique_ptr<QMenu> m_menu;
    std::function<void()> m_onStop;
};

// The picture of the preview model, fitted into the item with its aspect.
class PreviewPictureItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *model READ model WRITE setModel NOTIFY modelChanged)
public:
    explicit PreviewPictureItem(QQuickItem *parent = nullptr);
    QObject *model() const { return m_model; }
    void setModel(QObject *model);
    void paint(QPainter *painter) override;

signals:
    void modelChanged();

private:
    QPointer<QObject> m_model;
};

// What the card's QML needs beyond the model: the start time, the stop
// action and the texts worked out in C++.
class RecordingPreviewCard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *model READ model CONSTANT)
    Q_PROPERTY(double startedAtMs READ startedAtMs CONSTANT)
public:
    RecordingPreviewCard(QObject *model, QDateTime startedAt, std::function<void()> onStop, QObject *parent = nullptr);
    QObject *model() const { return m_model; }
    double startedAtMs() const { return double(m_startedAt.toMSecsSinceEpoch()); }
    Q_INVOKABLE QString elapsed(double seconds) const;
    Q_INVOKABLE bool barLit(int index, double level) const;
    Q_INVOKABLE void stop();

private:
    QPointer<QObject> m_model;
    QDateTime m_startedAt;
    std::function<void()> m_onStop;
};

class WindowHints;

// The card floats at the top right of the recorded screen; without a
// compositor its window is cut to the card's rounded shape.
class QtRecordingPreviewPanel final : public RecordingPreviewPanel
{
public:
    // Without hints the panel asks the X display itself.
    explicit QtRecordingPreviewPanel(WindowHints *hints = nullptr);
    ~QtRecordingPreviewPanel() override;
    void show(RecordingPreviewModel *model, std::optional<std::uint32_t> displayID, const QDateTime &startedAt,
              std::function<void()> onStop) override;
    void hide() override;
    bool isShown() const override { return bool(m_panel); }
    QQuickView *window() const { return m_panel.get(); }

private:
    WindowHints &hints();

    WindowHints *m_hints = nullptr;
    std::unique_ptr<WindowHints> m_ownHints;
    std::unique_ptr<QQuickView> m_panel;
    std::unique_ptr<RecordingPreviewCard> m_card;
};

// The recorder card's options, shown like a popover below its button. It
// holds the pointer and the keyboard while open, so a press anywhere else,
// Escape, the gear again or the start of a recording closes it.
class RecorderUi : public QObject
{
    Q_OBJECT
public:
    explicit RecorderUi(ScreenRecorder &recorder, QObject *parent = nullptr);
    ~RecorderUi() override;
    // Global position of the popover's top left corner; closes it when open.
    Q_INVOKABLE void openOptions(int x, int y);
    Q_INVOKABLE void closeOptions();
    bool optionsOpen() const;
    Q_INVOKABLE void openSaved();
    QQuickView *optionsWindow() const { return m_options.get(); }

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void grabInput();

    ScreenRecorder &m_recorder;
    std::unique_ptr<QQuickView> m_options;
    bool m_pointerGrabbed = false;
    bool m_keyboardGrabbed = false;
    int m_grabTries = 0;
    bool m_recorderActive = false;
};

// Closes the options of the registered recorder UI, if open: the island
// calls it when it collapses.
void closeRecorderOptions();

// Registers the module's C++ types ("Pebblo.RecordingKit": Recorder,
// RecorderUi, PreviewPicture) and the import path of "Pebblo.Recording".
void registerRecordingTypes(QQmlEngine *engine, ScreenRecorder *recorder);
