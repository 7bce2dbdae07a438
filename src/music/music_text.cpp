/*
 * Shortens titles and artists by cutting at fixed markers, and falls back to the full text
 * whenever a cut would leave nothing.
 */
#include "music/music_text.h"

namespace {

// Spaces, tabs and the other Unicode space separators; not line breaks.
bool isBlank(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

QString trimBlanks(const QString &s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && isBlank(s.at(from)))
        ++from;
    while (to > from && isBlank(s.at(to - 1)))
        --to;
    return s.mid(from, to - from);
}

} // namespace

QString MusicText::shortTitle(const QString &s)
{
    if (s.isEmpty())
        return s;
    QString t = s;
    const qsizetype dash = t.indexOf(QLatin1String(" - "));
    if (dash >= 0)
        t = t.left(dash);
    // Each round drops one closing bracket group from the end: "Song (Live) [Remix]" becomes "Song
    // (Live)", then "Song". A title that is all brackets, such as "(Intro)", stays whole because
    // nothing would be left before it.
    for (;;) {
        const QString u = trimBlanks(t);
        if (u.isEmpty())
            break;
        const QChar last = u.back();
        if (last != QLatin1Char(')') && last != QLatin1Char(']'))
            break;
        const qsizetype open = u.lastIndexOf(last == QLatin1Char(')') ? QLatin1Char('(') : QLatin1Char('['));
        if (open < 0)
            break;
        const QString c = trimBlanks(u.left(open));
        if (c.isEmpty())
            break;
        t = c;
    }
    const QString r = trimBlanks(t);
    return r.isEmpty() ? s : r;
}

QString MusicText::shortArtist(const QString &s)
{
    if (s.isEmpty())
        return s;
    for (const char *marker : {" feat.", " ft."}) {
        // The marker's leading space keeps a name that merely ends in "ft." from being cut. "A
        // Feat. B" gives "A".
        const qsizetype at = s.indexOf(QLatin1String(marker), 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        const QString c = trimBlanks(s.left(at));
        return c.isEmpty() ? s : c;
    }
    return s;
}
