#pragma once

// A line of text filled with a fixed grey-white-grey gradient across its
// width, in the caller's font. An empty text draws nothing.

#include <QFont>
#include <QQuickPaintedItem>
#include <QString>

class ShimmeringTextItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY textChanged)

public:
    explicit ShimmeringTextItem(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);

    void paint(QPainter *painter) override;

signals:
    void textChanged();

private:
    void measure();

    QString m_text;
    QFont m_font;
};
