#pragma once

#include <QString>

// User-perceived characters (grapheme clusters) of outside text.
qsizetype hookGraphemeCount(const QString &text);
// The first n user-perceived characters of text.
QString hookTextPrefix(const QString &text, qsizetype n);
