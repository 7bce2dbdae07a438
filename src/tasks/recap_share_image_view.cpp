/*
 * Turns a weekly summary into a fixed-size portrait picture. The constructor runs the layout once,
 * which measures the texts and records a flat list of named, positioned elements; painting walks
 * that list and takes no layout decisions of its own. List order is drawing order, so a background
 * has to be added before the text that lies on it. An element without text is drawn as a filled
 * shape, except the mascot, which is recognised by its name.
 */
#include "tasks/recap_share_image_view.h"

#include "mascot/bot_engine.h"
#include "model/rgba_color.h"
#include "tasks/weekly_recap_text.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

// The project's public source address, given at build time; none by default,
// so that the picture never names a repository that is not ours.
#ifndef PEBBLO_SOURCE_URL
#define PEBBLO_SOURCE_URL ""
#endif
const QString RecapShareImageView::footerAddress = QStringLiteral(PEBBLO_SOURCE_URL);

namespace {

constexpr qreal W = RecapShareImageView::width;
constexpr qreal H = RecapShareImageView::height;

QColor hex(const char *text, qreal alpha = 1)
{
    const RgbaColor c = colorFromHex(QString::fromLatin1(text));
    // The opacity comes from the argument alone, not from the parsed colour.
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(alpha));
}

QFont font(qreal size, QFont::Weight weight, bool mono = false, qreal spacing = 0)
{
    QFont f(mono ? QStringLiteral("JetBrains Mono") : QStringLiteral("Inter"));
    // Qt refuses pixel sizes of zero or less, so at least 1 is kept. Fractions are dropped: 32.5
    // becomes 32.
    f.setPixelSize(std::max(1, int(size)));
    f.setWeight(weight);
    if (spacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

qreal lineHeight(const QFont &f)
{
    // Ascent plus descent without the leading; this one height is used both for the rectangles and
    // for moving down the column.
    return QFontMetricsF(f).height();
}

qreal textWidth(const QFont &f, const QString &text)
{
    return QFontMetricsF(f).horizontalAdvance(text);
}

// The largest size from size down to size × least at which the text fits.
QFont shrunkToFit(qreal size, QFont::Weight weight, const QString &text, qreal room, qreal least)
{
    QFont f = font(size, weight);
    // Tries whole steps downwards: size 64 with least 0.5 goes 64, 63 and so on to 32. If even the
    // smallest is too wide it is returned anyway, so a caller cannot rely on the text fitting.
    for (qreal s = size; s >= size * least; s -= 1) {
        f = font(s, weight);
        if (textWidth(f, text) <= room)
            return f;
    }
    return font(size * least, weight);
}

// The week's busiest day is kept by its English name; shown in the chosen
// language.
QString dayName(const QString &english)
{
    static const char *names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    // The table starts on Monday because QLocale numbers the days 1 for Monday to 7 for Sunday. A
    // name not in the table is returned unchanged.
    for (int i = 0; i < 7; ++i)
        if (english == QLatin1String(names[i]))
            return QLocale().standaloneDayName(i + 1, QLocale::LongFormat);
    return english;
}

} // namespace

RecapShareImageView::RecapShareImageView(WeeklySummary summary, bool hideProjects)
    : m_summary(std::move(summary)), m_hideProjects(hideProjects)
{
    layout();
}

const RecapShareImageView::Element *RecapShareImageView::element(const QString &name) const
{
    // Returns the first match, or null for a part the summary left out, such as "count.commands"
    // when no command was run. The pointer refers into this view's own list and must not outlive
    // it.
    for (const Element &e : m_elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

void RecapShareImageView::layout()
{
    const WeeklySummary &s = m_summary;
    const QColor primary = hex("#F1F2F4"), secondary = hex("#8E939C");
    QList<Element> column; // laid out at y from 0, moved down once the spacers are known
    qreal y = 0;
    // Places one line at the current y and returns its height without moving y, so callers must
    // add the result themselves. The colour and the font are copied into the element, which keeps
    // paint() independent of these locals.
    auto text = [&](const QString &name, const QString &t, const QFont &f, const QColor &c, qreal x, qreal w,
                    Qt::Alignment align = Qt::AlignHCenter | Qt::AlignVCenter) {
        column.append({name, t, QRectF(x, y, w, lineHeight(f)), f, c, align, f.letterSpacing()});
        return lineHeight(f);
    };

    // The text is left empty because paint() finds the mascot by its name.
    column.append({QStringLiteral("mascot"), {}, QRectF((W - 200) / 2, y, 200, 200), {}, {}, Qt::AlignCenter});
    y += 200 + 20;
    y += text(QStringLiteral("title"), WeeklyRecapText::localized(QStringLiteral("Pebblo")), font(52, QFont::Black),
              primary, 0, W);
    y += 6;
    y += text(QStringLiteral("subtitle"), WeeklyRecapText::localized(QStringLiteral("recap.title")),
              font(30, QFont::Medium), secondary, 0, W);
    y += 14;
    y += text(QStringLiteral("weekRange"), WeeklyRecapText::weekRangeLabel(s), font(24, QFont::Normal),
              hex("#818CF8"), 0, W);
    y += 80;

    const QString time = WeeklyRecapText::formatDuration(s.totalMinutes);
    // A long duration may shrink from 100 down to 40 to stay on one line; the row takes the height
    // of the size finally chosen.
    y += text(QStringLiteral("time"), time, shrunkToFit(100, QFont::Black, time, W, 0.4), primary, 0, W);
    y += 6;
    y += text(QStringLiteral("timeCaption"), WeeklyRecapText::localized(QStringLiteral("recap.image.time-coding")),
              font(22, QFont::DemiBold, false, 3), secondary, 0, W);
    y += 56;

    // Count row: blocks share the width left by the margins and dividers.
    struct Block
    {
        QString name, value, key;
    };
    QList<Block> blocks = {{QStringLiteral("sessions"), QString::number(s.sessionCount), QStringLiteral("recap.image.sessions")},
                           {QStringLiteral("files"), QString::number(s.filesChanged), QStringLiteral("recap.image.files")}};
    // Without commands the block is left out altogether, and the other two become wider.
    if (s.commandsRun > 0)
        blocks.append({QStringLiteral("commands"), QString::number(s.commandsRun), QStringLiteral("recap.image.commands")});
    const qreal rowWidth = W - 80;
    // The row has margins of 40 and dividers 1 wide. Two blocks get (1000 - 1) / 2 = 499.5 each,
    // three get (1000 - 2) / 3, about 332.7.
    const qreal blockWidth = (rowWidth - (blocks.size() - 1)) / blocks.size();
    const QFont caption = font(18, QFont::DemiBold, false, 2);
    qreal blockHeight = 0;
    // Values may shrink to different sizes, so the tallest block sets the row's height. The
    // fitting arguments must match those used when the blocks are placed below, or the height
    // would be measured for another font.
    for (const Block &b : blocks)
        blockHeight = std::max(blockHeight, lineHeight(shrunkToFit(64, QFont::Black, b.value, blockWidth, 0.5)) + 8
                                                + lineHeight(caption));
    // At least 80, the height of a divider, so centring a divider never gives a negative offset.
    const qreal rowHeight = std::max<qreal>(80, blockHeight);
    qreal x = 40;
    for (int i = 0; i < blocks.size(); ++i) {
        if (i > 0) {
            column.append({QStringLiteral("divider%1").arg(i), {}, QRectF(x, y + (rowHeight - 80) / 2, 1, 80), {},
                           Qt::white, Qt::AlignCenter});
            column.last().color.setAlphaF(0.08f);
            x += 1;
        }
        const QFont valueFont = shrunkToFit(64, QFont::Black, blocks[i].value, blockWidth, 0.5);
        // Centres value and caption as a pair, so a block with a shrunken value still sits in the
        // middle of the row.
        const qreal top = y + (rowHeight - (lineHeight(valueFont) + 8 + lineHeight(caption))) / 2;
        column.append({QStringLiteral("count.") + blocks[i].name, blocks[i].value,
                       QRectF(x, top, blockWidth, lineHeight(valueFont)), valueFont, primary, Qt::AlignCenter});
        column.append({QStringLiteral("count.") + blocks[i].name + QStringLiteral(".caption"),
                       WeeklyRecapText::localized(blocks[i].key),
                       QRectF(x, top + lineHeight(valueFont) + 8, blockWidth, lineHeight(caption)), caption, secondary,
                       Qt::AlignCenter, 2});
        x += blockWidth;
    }
    y += rowHeight;

    // One changed line is enough to show both figures: 120 added and none removed reads "+120" and
    // "−0".
    if (s.linesAdded + s.linesRemoved >= 1) {
        y += 24;
        const QFont mono = font(28, QFont::DemiBold, true);
        const QString added = QStringLiteral("+%1").arg(s.linesAdded);
        const QString removed = QStringLiteral("\u2212%1").arg(s.linesRemoved);
        const qreal wa = textWidth(mono, added), wr = textWidth(mono, removed);
        // Centres the two texts as one group with a gap of 24. Widths of 200 and 100 give a left
        // edge of (1080 - 324) / 2 = 378.
        const qreal left = (W - (wa + 24 + wr)) / 2;
        column.append({QStringLiteral("linesAdded"), added, QRectF(left, y, wa, lineHeight(mono)), mono,
                       hex("#4ADE80"), Qt::AlignCenter});
        column.append({QStringLiteral("linesRemoved"), removed, QRectF(left + wa + 24, y, wr, lineHeight(mono)), mono,
                       hex("#F87171"), Qt::AlignCenter});
        y += lineHeight(mono);
    }

    y += 56;
    const QFont label = font(24, QFont::Normal), value = font(24, QFont::DemiBold);
    const qreal badgeHeight = 18 + std::max(lineHeight(label), lineHeight(value)) + 18;
    // Draws at the current y without advancing it, which lets two badges stand side by side in one
    // row. The caller adds badgeHeight afterwards.
    auto badge = [&](const QString &name, const QString &key, const QString &v, qreal bx, qreal bw) {
        // The background goes in first so that the label and the value are painted over it.
        column.append({QStringLiteral("badge.") + name, {}, QRectF(bx, y, bw, badgeHeight), {}, Qt::white,
                       Qt::AlignCenter});
        column.last().color.setAlphaF(0.05f);
        const QString l = WeeklyRecapText::localized(key);
        const qreal lw = textWidth(label, l);
        const qreal inner = bw - 64;
        // What is left for the value after padding of 32 on each side, the label and a gap of 16.
        // A full badge of 960 with a label of 200 leaves 680; a label that fills the badge leaves
        // 0, not a negative width.
        const qreal room = std::max<qreal>(0, inner - lw - 16);
        // A long value, such as a project name, is cut with an ellipsis at the right instead of
        // running into the label.
        const QString shown = QFontMetricsF(value).elidedText(v, Qt::ElideRight, room);
        const qreal vw = std::min(room, textWidth(value, shown));
        const qreal ty = y + 18;
        column.append({QStringLiteral("badge.") + name + QStringLiteral(".label"), l,
                       QRectF(bx + 32, ty, lw, lineHeight(label)), label, secondary, Qt::AlignLeft | Qt::AlignVCenter});
        column.append({QStringLiteral("badge.") + name + QStringLiteral(".value"), shown,
                       QRectF(bx + bw - 32 - vw, ty, vw, lineHeight(value)), value, primary,
                       Qt::AlignRight | Qt::AlignVCenter});
    };
    const qreal bx = 60, bw = W - 120;
    bool firstBadge = true;
    // Adds the gap of 16 between rows but not above the first one, whichever badge that turns out
    // to be.
    auto nextRow = [&] {
        if (!firstBadge)
            y += 16;
        firstBadge = false;
    };
    if (s.topAgent) {
        nextRow();
        badge(QStringLiteral("top-agent"), QStringLiteral("recap.image.top-agent"), *s.topAgent, bx, bw);
        y += badgeHeight;
    }
    // The project's name enters the picture here alone, so this test is what keeps it out when
    // projects are hidden.
    if (!m_hideProjects && s.topProject) {
        nextRow();
        badge(QStringLiteral("top-project"), QStringLiteral("recap.image.top-project"), *s.topProject, bx, bw);
        y += badgeHeight;
    }
    if (s.busiestDay) {
        nextRow();
        badge(QStringLiteral("busiest-day"), QStringLiteral("recap.image.busiest-day"), dayName(*s.busiestDay), bx, bw);
        y += badgeHeight;
    }
    if (s.longestSessionMinutes >= 2) {
        nextRow();
        badge(QStringLiteral("longest-session"), QStringLiteral("recap.image.longest-session"),
              WeeklyRecapText::formatDuration(s.longestSessionMinutes), bx, bw);
        y += badgeHeight;
    }
    if (s.permissionsAllowed + s.permissionsDenied >= 1) {
        nextRow();
        // Two halves of (960 - 16) / 2 = 472: the second starts at 548 and ends at 1020, flush
        // with the full badges. Both are shown even if one count is zero.
        const qreal half = (bw - 16) / 2;
        badge(QStringLiteral("approved"), QStringLiteral("recap.image.approved"), QString::number(s.permissionsAllowed),
              bx, half);
        badge(QStringLiteral("denied"), QStringLiteral("recap.image.denied"), QString::number(s.permissionsDenied),
              bx + half + 16, half);
        y += badgeHeight;
    }

    // The footer sits 60 above the bottom; the two spacers share what is left.
    const QFont footerFont = font(20, QFont::Medium, true);
    const qreal footerHeight = lineHeight(footerFont);
    // If the column ends at 1500 and the footer is 24 high, 336 is spare and everything moves down
    // by 168. A column too tall for the space gives 0 and starts at the top edge.
    const qreal spare = std::max<qreal>(0, H - 60 - footerHeight - y);
    const qreal top = spare / 2;
    // Must run before the footer is added, because the footer already has its final position.
    for (Element &e : column)
        e.rect.translate(0, top);
    QColor footerColor = secondary;
    footerColor.setAlphaF(0.6f);
    const QString footer = footerAddress.isEmpty()
                               ? QStringLiteral("Pebblo")
                               : WeeklyRecapText::localized(QStringLiteral("Pebblo · ")) + footerAddress;
    column.append({QStringLiteral("footer"), footer,
                   QRectF(0, H - 60 - footerHeight, W, footerHeight), footerFont, footerColor, Qt::AlignCenter});
    m_elements = column;
}

void RecapShareImageView::paint(QPainter &p) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(0, 0, W, H), hex("#0B0C0E"));
    // The glow is centred at (540, 1440) and is fully clear from 0.65 × 900 = 585 outwards. The
    // outer stops keep the same hue with no opacity, so the fade does not change colour.
    QRadialGradient glow(QPointF(W * 0.5, H * 0.75), 900);
    glow.setColorAt(0, hex("#6366F1", 0.3));
    glow.setColorAt(0.65, hex("#6366F1", 0));
    glow.setColorAt(1, hex("#6366F1", 0));
    p.fillRect(QRectF(0, 0, W, H), glow);

    for (const Element &e : m_elements) {
        // Tested before the empty-text case, which the mascot would also meet and be drawn as a
        // plain rectangle.
        if (e.name == QLatin1String("mascot")) {
            // A new engine, never stepped: the idle pose without an outfit.
            BotEngine engine;
            p.save();
            // The engine is given a size but no position, so the painter's origin is moved to the
            // mascot's corner and restored afterwards.
            p.translate(e.rect.topLeft());
            const QSizeF size = e.rect.size();
            engine.drawBodyLayers(p, size);
            engine.drawHandsAndExtras(p, size);
            p.restore();
        } else if (e.text.isEmpty()) {
            p.setPen(Qt::NoPen);
            p.setBrush(e.color);
            // Badge backgrounds get round corners. Dividers stay square, and the badges' labels
            // and values have text and so take the branch below.
            const qreal radius = e.name.startsWith(QLatin1String("badge.")) ? 18 : 0;
            p.drawRoundedRect(e.rect, radius, radius);
        } else {
            p.setFont(e.font);
            p.setPen(e.color);
            p.drawText(e.rect, int(e.align) | Qt::TextSingleLine, e.text);
        }
    }
    p.restore();
}

QImage RecapShareImageView::render() const
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    // The painter has to let go of the image before it is handed to the caller.
    painter.end();
    return image;
}
