#pragma once

// Entry point of the island's views.
//
//   registerIslandTypes(&engine);
//   component: "qrc:/Pebblo/Island/IslandRoot.qml", or `import Pebblo.Island`
//   and IslandRoot { appState: <the AppState object> }
//
// registerIslandTypes() registers the C++ side under "Pebblo.IslandKit"
// (IslandFrameModel, PlanCardModel, IslandShape, CardSurface,
// ShimmeringTextItem, IncomingMailView and the Kit singleton), the mascot's
// canvases and the session pages' types and adds the import path of the
// "Pebblo.Island" QML module; the symbol font is looked up when a view first
// asks for it. Call it once per engine before loading the root.

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

class QQmlEngine;
class QQuickWindow;

void registerIslandTypes(QQmlEngine *engine);

// Compiles the open island's views (its pages, the header and its controls)
// in the background on the engine, and looks up the symbol font, so that
// the island's first opening shows them at once. For after the compact
// island's first frame; the components live as long as the engine.
void prepareOpenIslandViews(QQmlEngine &engine);

// Colours, fonts, symbols and animation curves for the island's QML, as the
// singleton "Kit".
class IslandKit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString monoFamily READ monoFamily CONSTANT)
    Q_PROPERTY(QString emojiFamily READ emojiFamily CONSTANT)
    Q_PROPERTY(QString symbolFamily READ symbolFamily CONSTANT)

public:
    explicit IslandKit(QObject *parent = nullptr) : QObject(parent) {}

    // The model's colour rules: "#RRGGBB", black for a text that does not read.
    Q_INVOKABLE static QColor color(const QString &hex);
    Q_INVOKABLE static QColor colorAlpha(const QString &hex, double alpha);
    Q_INVOKABLE static QColor white(double alpha) { return QColor::fromRgbF(1, 1, 1, alpha); }
    Q_INVOKABLE static QColor black(double alpha) { return QColor::fromRgbF(0, 0, 0, alpha); }
    // Each of red, green and blue raised by `amount`, capped at 1; opaque.
    Q_INVOKABLE static QColor lighter(const QColor &c, double amount);

    // The glyph of a system symbol name in the symbol font; empty when unknown.
    Q_INVOKABLE static QString glyph(const QString &symbol);
    Q_INVOKABLE static bool hasSymbol(const QString &symbol);

    // Springs (response, damping fraction) and cubic curves for animations.
    Q_INVOKABLE static QVariant spring(double response, double dampingFraction);
    Q_INVOKABLE static int springDuration(double response, double dampingFraction);
    Q_INVOKABLE static QVariant cubic(double x1, double y1, double x2, double y2);
    // Completes a just started QML animation `durationMs` from now, on the
    // wall clock: the animation timer's ticks do not fall on the animation's
    // end, and left alone it ends at the first tick past it, up to a frame late.
    Q_INVOKABLE static void endOnTime(QObject *animation, int durationMs);
    // Draws `window`'s next frame on the event loop's next turn rather than
    // at its next update slot; the asks of one turn draw once.
    static void drawNow(QQuickWindow *window);

    // Outside text for a code block, with hidden characters made visible.
    Q_INVOKABLE static QString visibleText(const QString &text);

    // Fixed captions through the string table, the caption as its key.
    Q_INVOKABLE static QString tr(const QString &key);

    static QString fontFamily() { return QStringLiteral("Inter"); }
    static QString monoFamily() { return QStringLiteral("JetBrains Mono"); }
    static QString emojiFamily() { return QStringLiteral("Noto Color Emoji"); }
    static QString symbolFamily();

    // Loads the symbol font from its Debian location when fontconfig lacks
    // it; true when the family is available afterwards.
    static bool loadFonts();
};
