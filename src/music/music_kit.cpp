/*
 * Gives QML its helpers for the music views: static functions that turn hex texts into colours,
 * symbol names into glyphs and playback numbers into texts and positions, mostly by forwarding to
 * NowPlayingRules, SymbolTable and PillCatalog. It also paints cover pictures, where a new image
 * triggers a repaint that crops it to the item's box. registerMusicTypes must run before QML that
 * imports the module is loaded. The two controllers are handed to QML as the shared C++ instances,
 * so views and C++ code work on the same state.
 */
#include "music/music_kit.h"

#include "model/pill_catalog.h"
#include "model/rgba_color.h"
#include "model/symbol_table.h"
#include "music/music_controller.h"
#include "music/now_playing_rules.h"
#include "music/spotify_controller.h"

#include <QFontDatabase>
#include <QPainter>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include <algorithm>

QString MusicKit::symbolFamily()
{
    // The initialiser runs once, on the first call, so the font is looked up and added at most
    // once per process. It needs the QGuiApplication to exist by then.
    static const bool loaded = [] {
        if (!QFontDatabase::hasFamily(SymbolTable::fontFamily()))
            QFontDatabase::addApplicationFont(SymbolTable::fontPath());
        return true;
    }();
    Q_UNUSED(loaded);
    return SymbolTable::fontFamily();
}

QColor MusicKit::color(const QString &hex)
{
    const RgbaColor c = colorFromHex(hex);
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), 1);
}

QColor MusicKit::colorAlpha(const QString &hex, double alpha)
{
    QColor c = color(hex);
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

QColor MusicKit::lighter(const QColor &c, double amount)
{
    // Converts first, so a colour given as HSV, for example, is raised by its red, green and blue
    // parts. An invalid colour comes back unchanged. With an amount of 0.2, a part of 0.9 stops at
    // 1.
    const QColor s = c.toRgb();
    if (!s.isValid())
        return c;
    auto up = [amount](float v) { return float(std::min(1.0, double(v) + amount)); };
    return QColor::fromRgbF(up(s.redF()), up(s.greenF()), up(s.blueF()), 1);
}

QString MusicKit::glyph(const QString &symbol)
{
    return SymbolTable::glyph(symbol);
}

QString MusicKit::format(double seconds)
{
    return NowPlayingRules::format(seconds);
}

QString MusicKit::volumeIcon(int volume)
{
    return NowPlayingRules::volumeIcon(volume);
}

double MusicKit::fraction(double position, double duration)
{
    return NowPlayingRules::fraction(position, duration);
}

double MusicKit::knobOffset(double width, double fraction)
{
    return NowPlayingRules::knobOffset(width, fraction);
}

int MusicKit::volumeFromFraction(double fraction)
{
    return NowPlayingRules::volumeFromFraction(fraction);
}

QString MusicKit::subtitle(const QString &pillId)
{
    const auto def = PillCatalog::definition(pillId);
    return def ? def->subtitle : QStringLiteral("Integration");
}

QString MusicKit::cardFor(const QString &taskId, bool musicDenied, bool musicHasTitle)
{
    // A refusal is enough to show the music card even without a title.
    if (taskId == MusicController::pillId)
        return musicDenied || musicHasTitle ? QStringLiteral("music") : QString();
    if (taskId == SpotifyController::pillId)
        return QStringLiteral("spotify");
    return QString();
}

MusicArtworkItem::MusicArtworkItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void MusicArtworkItem::setImage(const QImage &image)
{
    m_image = image;
    emit imageChanged();
    update();
}

void MusicArtworkItem::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    // Fill the box, keeping the aspect ratio; the overflow is cut.
    const QSizeF box(width(), height());
    // Expanding makes the shorter fit cover the box: a 400x200 image in a 100x100 box scales to
    // 200x100, and the target then starts at x = -50, so 50 is cut from each side.
    QSizeF scaled = QSizeF(m_image.size()).scaled(box, Qt::KeepAspectRatioByExpanding);
    const QRectF target((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled.width(),
                        scaled.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipRect(QRectF(QPointF(0, 0), box));
    painter->drawImage(target, m_image);
}

void registerMusicTypes()
{
    // Later calls return here, so the types are registered once.
    static bool done = false;
    if (done)
        return;
    done = true;
    const char *uri = "Pebblo.MusicKit";
    qmlRegisterSingletonType<MusicKit>(uri, 1, 0, "MusicKit",
                                       [](QQmlEngine *, QJSEngine *) -> QObject * { return new MusicKit; });
    qmlRegisterType<MusicArtworkItem>(uri, 1, 0, "MusicArtwork");
    qmlRegisterSingletonType<SpotifyController>(uri, 1, 0, "SpotifyController", [](QQmlEngine *, QJSEngine *) -> QObject * {
        // The callback runs when an engine first needs the singleton, not at registration. C++
        // ownership keeps the engine from deleting the shared controller, which the rest of the
        // program still uses; the MusicKit object above is new and belongs to the engine.
        QObject *c = &SpotifyController::shared();
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
        return c;
    });
    qmlRegisterSingletonType<MusicController>(uri, 1, 0, "MusicController", [](QQmlEngine *, QJSEngine *) -> QObject * {
        QObject *c = &MusicController::shared();
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
        return c;
    });
}
