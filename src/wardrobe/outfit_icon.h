#pragma once

// The small picture of one outfit on a wardrobe tile: a costume's picture
// with its eyes, a mini head wearing an accessory (the auto tile with its
// AUTO badge), or the grey no-outfit sign.

#include "state/outfit.h"

#include <QQuickPaintedItem>
#include <QSizeF>

class QPainter;

void drawOutfitIcon(QPainter &context, const QSizeF &size, const Outfit &outfit,
                    const Outfit &seasonal);

class OutfitIconItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString outfit READ outfit WRITE setOutfit NOTIFY outfitChanged)
    Q_PROPERTY(QString seasonal READ seasonal WRITE setSeasonal NOTIFY seasonalChanged)

public:
    explicit OutfitIconItem(QQuickItem *parent = nullptr);

    QString outfit() const { return m_outfit.rawValue(); }
    void setOutfit(const QString &raw);
    QString seasonal() const { return m_seasonal.rawValue(); }
    void setSeasonal(const QString &raw);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void outfitChanged();
    void seasonalChanged();

private:
    Outfit m_outfit = Outfit::none();
    Outfit m_seasonal = Outfit::none();
};
