#pragma once

// The program's string tables as the walks over its pages read them: which
// shown texts are still another language's source text, and which texts the
// fonts on this machine draw as boxes.

#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QXmlStreamReader>

// The tables the Language box offers, by file suffix.
inline const QStringList &allStringTables()
{
    static const QStringList list = {
        QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("zh_CN"), QStringLiteral("hi"),
        QStringLiteral("ar"), QStringLiteral("fr"), QStringLiteral("bn"),    QStringLiteral("pt_BR"),
        QStringLiteral("ru"), QStringLiteral("id"),
    };
    return list;
}

class StringTable
{
public:
    explicit StringTable(const QString &language)
    {
        QFile file(QStringLiteral(PEBBLO_SOURCE_DIR "/i18n/pebblo_") + language + QStringLiteral(".ts"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                const QString translation = xml.readElementText();
                if (unfinished) {
                    m_unfinished.insert(source);
                } else {
                    m_translated.insert(source, translation);
                    m_translations.insert(translation);
                }
            }
        }
    }

    qsizetype size() const { return m_translated.size() + m_unfinished.size(); }

    // Why a shown text is not in this table's language, or empty: it is a
    // source text the table translates into something else in every context
    // it has it in. A text the table keeps as it is (a name), or that is one
    // of its own translations, is its language's.
    QString miss(const QString &shown) const
    {
        if (m_translations.contains(shown) || !m_translated.contains(shown) || m_unfinished.contains(shown))
            return {};
        for (const QString &translation : m_translated.values(shown))
            if (translation == shown)
                return {};
        return QStringLiteral("\"%1\" is still its source text (the table says \"%2\")").arg(shown, m_translated.value(shown));
    }
    // The text is one of the table's own translations.
    bool isTranslation(const QString &shown) const { return m_translations.contains(shown); }
    // The table has the text as a source it keeps as it is (a name).
    bool keepsAsIs(const QString &shown) const
    {
        const QList<QString> translations = m_translated.values(shown);
        return translations.contains(shown);
    }
    // A source text the table has not translated yet: shown as it is until
    // the translators fill it in.
    bool unfinished(const QString &shown) const
    {
        return m_unfinished.contains(shown) && !m_translations.contains(shown);
    }

private:
    QMultiHash<QString, QString> m_translated;
    QSet<QString> m_translations;
    QSet<QString> m_unfinished;
};

// Whether some character of the text comes out as a box in that font, with
// the fallback fonts Qt picks for the scripts the font lacks.
inline bool drawsABox(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(1e6);
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return true;
    return false;
}
