#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QQuickPaintedItem>
#include <QString>

class QQmlEngine;

// What the music views need from C++: colours from hex texts, the symbol
// glyphs and fonts, and the now-playing rules.
class MusicKit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString symbolFamily READ symbolFamily CONSTANT)

public:
    using QObject::QObject;
    static QString fontFamily() { return QStringLiteral("Inter"); }
    static QString symbolFamily();

    Q_INVOKABLE static QColor color(const QString &hex);
    Q_INVOKABLE static QColor colorAlpha(const QString &hex, double alpha);
    // Red, green and blue each raised by the amount (capped), opaque.
    Q_INVOKABLE static QColor lighter(const QColor &c, double amount);
    Q_INVOKABLE static QString glyph(const QString &symbol);
    Q_INVOKABLE static QString format(double seconds);
    Q_INVOKABLE static QString volumeIcon(int volume);
    Q_INVOKABLE static double fraction(double position, double duration);
    Q_INVOKABLE static double knobOffset(double width, double fraction);
    Q_INVOKABLE static int volumeFromFraction(double fraction);
    // The Spotify pill's catalogue subtitle ("Integration" without one).
    Q_INVOKABLE static QString subtitle(const QString &pillId);
    // Which player card the focused task's card shows: "music" while the
    // music player refused control or has a title, "spotify" for Spotify,
    // else "" (the card's plain content).
    Q_INVOKABLE static QString cardFor(const QString &taskId, bool musicDenied, bool musicHasTitle);
};

// A cover picture, scaled to fill its box (cropped, aspect kept).
class MusicArtworkItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
public:
    explicit MusicArtworkItem(QQuickItem *parent = nullptr);
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);
    void paint(QPainter *painter) override;

signals:
    void imageChanged();

private:
    QImage m_image;
};

// Registers "Pebblo.MusicKit": the kit, the artwork item and the two
// controllers' shared instances (SpotifyController, MusicController).
void registerMusicTypes();
