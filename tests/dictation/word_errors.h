#pragma once

// Word errors of a recognised text against what was said: substitutions,
// deletions and insertions (word-level edit distance); case and punctuation
// are ignored.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

inline int wordErrors(const QString &said, const QString &heard)
{
    const QRegularExpression gap(QStringLiteral("[^\\w']+"));
    const QStringList a = said.toLower().split(gap, Qt::SkipEmptyParts);
    const QStringList b = heard.toLower().split(gap, Qt::SkipEmptyParts);
    std::vector<int> row(size_t(b.size()) + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[size_t(j)] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diag = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int up = row[size_t(j)];
            row[size_t(j)] = std::min({up + 1, row[size_t(j - 1)] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[size_t(b.size())];
}
