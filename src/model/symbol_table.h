#pragma once

// System symbol names as the views name them, drawn with glyphs of the
// Material Icons font. One table for every view; an unknown name draws
// nothing rather than a wrong picture.

#include <QList>
#include <QString>

#include <optional>

struct SymbolGlyph
{
    QString symbol;       // the system symbol name, e.g. "house.fill"
    QString materialName; // the icon font's own name, e.g. "home"
    char32_t codepoint = 0;
};

class SymbolTable
{
public:
    SymbolTable() = delete;

    static const QList<SymbolGlyph> &entries();
    static std::optional<SymbolGlyph> lookup(const QString &symbol);
    // The glyph as text for the icon font; empty for an unknown name.
    static QString glyph(const QString &symbol);

    static QString fontFamily() { return QStringLiteral("Material Icons"); }
    // Where Debian's fonts-material-design-icons-iconfont puts the font.
    static QString fontPath();
};
