#pragma once

// The surface of every island card: a dark rounded panel, a hair-line
// outline and the wash, a coloured glow rising from below the bottom edge.

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>

#include <optional>

class CardBackgroundPainter : public QQuickPaintedItem
{
    Q_OBJECT
    // "red", "green", "pink", "amber", "cyan", "indigo", "soft", "mint", or empty for none.
    Q_PROPERTY(QString wash READ wash WRITE setWash NOTIFY washChanged)
    Q_PROPERTY(QColor panelColor READ panelColor CONSTANT)

public:
    enum class Wash { red, green, pink, amber, cyan, indigo, soft, mint };

    static constexpr double radius = 20;
    static constexpr double glowRadius = 280;
    static constexpr double glowCenterY = 1.3; // of the panel's height
    static constexpr double glowStop = 0.7;

    explicit CardBackgroundPainter(QQuickItem *parent = nullptr);

    QString wash() const { return m_wash; }
    void setWash(const QString &wash);

    // The panel's fill, uniform inside the outline where no wash glows.
    static QColor panelColor();

    static std::optional<Wash> washFromName(const QString &name);
    // The glow colour of a wash; fully clear for none.
    static QColor washColor(std::optional<Wash> wash);

    void paint(QPainter *painter) override;

signals:
    void washChanged();

private:
    QString m_wash;
};
