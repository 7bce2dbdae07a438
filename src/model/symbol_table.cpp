/*
 * Turns a system symbol name into a one-character string for the icon font. The glyph text comes
 * from a lookup through a hash of row positions, and that hash points into one constant table, so
 * the table stays the single source for both. Table and hash are built on first use and do not
 * change afterwards. An unknown name gives no entry from the lookup and an empty string as glyph
 * text.
 */
#include "model/symbol_table.h"

#include <QHash>

const QList<SymbolGlyph> &SymbolTable::entries()
{
    // The symbol name is the key and should stand in one row only, while several symbols may share
    // a glyph: "gearshape" and "gearshape.fill" both give 0xe8b8. Lookup does not need the rows
    // sorted.
    static const QList<SymbolGlyph> table = {
        {"arrow.branch", "call_split", 0xe0b6},
        {"arrow.clockwise", "refresh", 0xe5d5},
        {"arrow.triangle.pull", "merge_type", 0xe252},
        {"arrow.up.and.down.and.arrow.left.and.right", "open_with", 0xe89f},
        {"arrow.up.right", "north_east", 0xf1e1},
        {"backward.fill", "fast_rewind", 0xe020},
        {"bubble.left.and.bubble.right.fill", "forum", 0xe0bf},
        {"bubble.left.fill", "chat_bubble", 0xe0ca},
        {"checklist", "checklist", 0xe6b1},
        {"checkmark", "check", 0xe5ca},
        {"checkmark.circle.fill", "check_circle", 0xe86c},
        {"checkmark.seal.fill", "verified", 0xef76},
        {"chevron.left", "chevron_left", 0xe5cb},
        {"chevron.right", "chevron_right", 0xe5cc},
        {"chevron.up", "expand_less", 0xe5ce},
        {"circle.fill", "circle", 0xef4a},
        {"circle.hexagongrid.fill", "grain", 0xe3ea},
        {"ellipsis", "more_horiz", 0xe5d3},
        {"envelope.badge", "mark_email_unread", 0xf18a},
        {"envelope.fill", "email", 0xe0be},
        {"exclamationmark", "priority_high", 0xe645},
        {"exclamationmark.triangle.fill", "warning", 0xe002},
        {"eye", "visibility", 0xe8f4},
        {"eye.slash", "visibility_off", 0xe8f5},
        {"forward.fill", "fast_forward", 0xe01f},
        {"gearshape", "settings", 0xe8b8},
        {"gearshape.fill", "settings", 0xe8b8},
        {"house.fill", "home", 0xe88a},
        {"keyboard.fill", "keyboard", 0xe312},
        {"mic.slash", "mic_off", 0xe02b},
        {"minus", "remove", 0xe15b},
        {"music.note", "music_note", 0xe405},
        {"note.text", "description", 0xe873},
        {"pause.fill", "pause", 0xe034},
        {"person.fill", "person", 0xe7fd},
        {"play.fill", "play_arrow", 0xe037},
        {"plus", "add", 0xe145},
        {"puzzlepiece.extension.fill", "extension", 0xe87b},
        {"repeat", "repeat", 0xe040},
        {"shuffle", "shuffle", 0xe043},
        {"speaker.slash", "volume_off", 0xe04f},
        {"speaker.slash.fill", "volume_off", 0xe04f},
        {"speaker.wave.1.fill", "volume_down", 0xe04d},
        {"speaker.wave.2", "volume_up", 0xe050},
        {"speaker.wave.2.fill", "volume_up", 0xe050},
        {"speaker.wave.3.fill", "volume_up", 0xe050},
        {"square.grid.2x2.fill", "grid_view", 0xe9b0},
        {"square.stack.fill", "layers", 0xe53b},
        {"star.fill", "star", 0xe838},
        {"terminal.fill", "terminal", 0xeb8e},
        {"text.bubble.fill", "textsms", 0xe0d8},
        {"timer", "timer", 0xe425},
        {"xmark", "close", 0xe5cd},
        {"xmark.octagon.fill", "dangerous", 0xe99a},
    };
    return table;
}

std::optional<SymbolGlyph> SymbolTable::lookup(const QString &symbol)
{
    // Holds row positions, so a lookup needs no scan of the table; they stay valid because the
    // table is constant. If two rows had the same symbol, the later insert would replace the
    // earlier one and the last row would win.
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> h;
        const auto &all = entries();
        for (qsizetype i = 0; i < all.size(); ++i)
            h.insert(all[i].symbol, i);
        return h;
    }();
    const auto it = index.constFind(symbol);
    if (it == index.constEnd())
        return std::nullopt;
    return entries().at(*it);
}

QString SymbolTable::glyph(const QString &symbol)
{
    const auto entry = lookup(symbol);
    if (!entry)
        return {};
    const char32_t cp = entry->codepoint;
    // The length 1 is required: cp has no terminating zero, and without a length fromUcs4 would
    // read on past it. For "house.fill" the result is the single character U+E88A.
    return QString::fromUcs4(&cp, 1);
}

QString SymbolTable::fontPath()
{
    // A fixed path, returned without checking that the file exists.
    return QStringLiteral(
        "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
}
