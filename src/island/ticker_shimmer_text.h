#pragma once

#include <QFont>
#include <QQuickPaintedItem>
#include <QTimer>

// The shimmering text of a current ticker line: grey glyphs with a light
// band sweeping across them once every 2.2 s, placed by the wall clock so
// that every line on screen sweeps in step.
class TickerShimmerText : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY textChanged)

public:
    explicit TickerShimmerText(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void textChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void updateTimer();

    QString m_text;
    QFont m_font;
    QTimer m_frames;
};
