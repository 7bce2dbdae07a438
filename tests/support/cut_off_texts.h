#pragma once

// The shown texts of a window that a person cannot read whole: elided or
// truncated, wider than their own box, cut by a clipping ancestor, running
// out of the window, drawn under their check box, or a button's label wider
// than the button.

#include "support/quick_items.h"

#include <QQuickWindow>
#include <QStringList>

namespace cutoff_detail {

inline bool isFlickable(QQuickItem *item)
{
    return item->inherits("QQuickFlickable") || item->inherits("QQuickScrollView");
}

// Whether the item sits in something that scrolls: vertically its text may
// stand past the viewport, a person scrolls to it.
inline bool scrolls(QQuickItem *item)
{
    for (QQuickItem *i = item->parentItem(); i; i = i->parentItem())
        if (isFlickable(i))
            return true;
    return false;
}

// The check box's, switch's or radio button's box that a text is the label
// of, or null.
inline QQuickItem *indicatorOf(QQuickItem *text)
{
    for (QQuickItem *i = text->parentItem(); i; i = i->parentItem())
        if (i->inherits("QQuickAbstractButton")) {
            auto *indicator = i->property("indicator").value<QQuickItem *>();
            return indicator && indicator->isVisible() && indicator != text ? indicator : nullptr;
        }
    return nullptr;
}

// Where a text item draws its glyphs, in its own coordinates: inside its
// padding, placed by its alignment (as mirrored).
inline QRectF glyphRect(QQuickItem *text)
{
    const auto real = [text](const char *name) { return text->property(name).toReal(); };
    const qreal cw = real("contentWidth"), ch = real("contentHeight");
    const qreal w = text->width() - real("leftPadding") - real("rightPadding");
    const qreal h = text->height() - real("topPadding") - real("bottomPadding");
    const int ha = text->property("effectiveHorizontalAlignment").toInt();
    const int va = text->property("verticalAlignment").toInt();
    qreal x = real("leftPadding"), y = real("topPadding");
    if (ha & Qt::AlignRight)
        x += w - cw;
    else if (ha & Qt::AlignHCenter)
        x += (w - cw) / 2;
    if (va & Qt::AlignBottom)
        y += h - ch;
    else if (va & Qt::AlignVCenter)
        y += (h - ch) / 2;
    return QRectF(x, y, cw, ch);
}

inline QString describe(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace cutoff_detail

// One line for each text cut off, naming the text and how.
inline QStringList cutOffTexts(QQuickItem *root, const QQuickWindow &window)
{
    using namespace cutoff_detail;
    constexpr qreal slack = 1.0; // rounding of the text's metrics
    QStringList out;
    const QRectF windowRect(0, 0, window.width(), window.height());
    for (QQuickItem *item : findAll(root, [](QQuickItem *i) { return shown(i); })) {
        const bool isText = item->inherits("QQuickText");
        const bool isInput = item->inherits("QQuickTextInput");
        const bool isButton = item->inherits("QQuickButton");
        if (!isText && !isInput && !isButton)
            continue;
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty() || item->width() <= 0 || item->height() <= 0)
            continue;
        const QString quoted = u'"' + text + u'"';
        if (isButton) {
            const qreal needs = item->property("implicitContentWidth").toReal()
                                + item->property("leftPadding").toReal() + item->property("rightPadding").toReal();
            if (needs > item->width() + slack)
                out << QStringLiteral("button %1 needs %2 but is %3 wide").arg(quoted).arg(needs).arg(item->width());
            continue;
        }
        if (isInput) {
            // Only a read-only field shows a text a person cannot scroll
            // through by typing (a combo box's choice).
            if (item->property("readOnly").toBool()
                && item->property("contentWidth").toReal() > item->width() + slack)
                out << QStringLiteral("%1 is wider than its field (%2 > %3)")
                           .arg(quoted)
                           .arg(item->property("contentWidth").toReal())
                           .arg(item->width());
            continue;
        }
        if (item->property("truncated").toBool()) {
            out << QStringLiteral("%1 is elided or truncated").arg(quoted);
            continue;
        }
        // Where its glyphs are drawn, alignment and padding included.
        const QRectF drawn = item->mapRectToScene(glyphRect(item));
        const bool wraps = item->property("wrapMode").toInt() != 0;
        if (!wraps && item->property("contentWidth").toReal() > item->width() + slack
            && item->property("leftPadding").toReal() + item->property("rightPadding").toReal()
                       + item->property("contentWidth").toReal()
                   > item->width() + slack) {
            out << QStringLiteral("%1 is wider than its box (%2 > %3)")
                       .arg(quoted)
                       .arg(item->property("contentWidth").toReal())
                       .arg(item->width());
            continue;
        }
        // Drawn under its own check box (a mirrored layout whose padding
        // stayed on the left).
        if (QQuickItem *box = indicatorOf(item)) {
            const QRectF under = drawn.intersected(sceneRect(box));
            if (under.width() > slack && under.height() > slack) {
                out << QStringLiteral("%1 at %2 is under its control's box at %3")
                           .arg(quoted, describe(drawn), describe(sceneRect(box)));
                continue;
            }
        }
        const bool inScroller = scrolls(item);
        bool cut = false;
        for (QQuickItem *a = item->parentItem(); a && !cut; a = a->parentItem()) {
            if (!a->clip())
                continue;
            const QRectF box = sceneRect(a);
            const bool vertical = !isFlickable(a);
            if (drawn.left() < box.left() - slack || drawn.right() > box.right() + slack
                || (vertical && (drawn.top() < box.top() - slack || drawn.bottom() > box.bottom() + slack))) {
                out << QStringLiteral("%1 at %2 is cut by %3 at %4")
                           .arg(quoted, describe(drawn), QString::fromLatin1(a->metaObject()->className()),
                                describe(box));
                cut = true;
            }
        }
        if (cut)
            continue;
        if (drawn.left() < windowRect.left() - slack || drawn.right() > windowRect.right() + slack
            || (!inScroller && (drawn.top() < -slack || drawn.bottom() > windowRect.bottom() + slack)))
            out << QStringLiteral("%1 at %2 runs out of the window").arg(quoted, describe(drawn));
    }
    return out;
}
