#include "platform/keyboard_languages.h"

#include "platform/x11_display.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>

#include <xcb/xcb.h>

#include <memory>

namespace {

struct LayoutInfo
{
    QString language; // ISO 639-2 ("deu", "eng")
    QString country;  // ISO 3166 ("DE")
};

// Top-level layouts only: their first language and first country.
QHash<QString, LayoutInfo> readRegistry(const QString &path)
{
    QHash<QString, LayoutInfo> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    int depthInLayout = -1;
    int depth = 0;
    QString name;
    LayoutInfo info;
    bool inVariants = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const auto tag = xml.name();
            if (tag == QLatin1String("layout")) {
                depthInLayout = depth;
                name.clear();
                info = {};
            } else if (depthInLayout >= 0 && tag == QLatin1String("variantList")) {
                inVariants = true;
            } else if (depthInLayout >= 0 && !inVariants) {
                if (tag == QLatin1String("name") && name.isEmpty())
                    name = xml.readElementText().trimmed(), --depth;
                else if (tag == QLatin1String("iso639Id") && info.language.isEmpty())
                    info.language = xml.readElementText().trimmed(), --depth;
                else if (tag == QLatin1String("iso3166Id") && info.country.isEmpty())
                    info.country = xml.readElementText().trimmed(), --depth;
            }
        } else if (xml.isEndElement()) {
            const auto tag = xml.name();
            if (tag == QLatin1String("variantList"))
                inVariants = false;
            if (tag == QLatin1String("layout") && depth == depthInLayout) {
                if (!name.isEmpty() && !info.language.isEmpty())
                    out.insert(name, info);
                depthInLayout = -1;
            }
            --depth;
        }
    }
    return out;
}

QString tagFor(const LayoutInfo &info)
{
    QLocale::Language lang = QLocale::codeToLanguage(info.language, QLocale::ISO639Part2T);
    if (lang == QLocale::AnyLanguage)
        lang = QLocale::codeToLanguage(info.language, QLocale::ISO639Part2B);
    if (lang == QLocale::AnyLanguage || lang == QLocale::C)
        return {};
    QString tag = QLocale::languageToCode(lang, QLocale::ISO639Part1);
    if (tag.isEmpty())
        tag = QLocale::languageToCode(lang);
    if (!info.country.isEmpty())
        tag += QLatin1Char('-') + info.country.toUpper();
    return tag;
}

QString xkbLayouts()
{
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> conn(openX11Connection(nullptr),
                                                                         [](xcb_connection_t *c) {
                                                                             if (c)
                                                                                 xcb_disconnect(c);
                                                                         });
    if (!conn)
        return {};
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(conn.get())).data;
    if (!screen)
        return {};
    const char atomName[] = "_XKB_RULES_NAMES";
    auto atomReply = xcb_intern_atom_reply(conn.get(), xcb_intern_atom(conn.get(), 1, sizeof atomName - 1, atomName),
                                           nullptr);
    if (!atomReply)
        return {};
    const xcb_atom_t atom = atomReply->atom;
    free(atomReply);
    if (atom == XCB_ATOM_NONE)
        return {};
    auto reply = xcb_get_property_reply(
        conn.get(), xcb_get_property(conn.get(), 0, screen->root, atom, XCB_ATOM_STRING, 0, 1024), nullptr);
    if (!reply)
        return {};
    // Five NUL-separated strings: rules, model, layouts, variants, options.
    const QByteArray value(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    free(reply);
    const QList<QByteArray> fields = value.split('\0');
    return fields.size() > 2 ? QString::fromLatin1(fields[2]) : QString();
}

} // namespace

QStringList keyboardLayoutLanguages(const QStringList &layouts, const QString &registryPath)
{
    const QHash<QString, LayoutInfo> registry = readRegistry(registryPath);
    QStringList out;
    for (QString layout : layouts) {
        layout = layout.section(QLatin1Char('('), 0, 0).trimmed();
        const auto it = registry.constFind(layout);
        if (it == registry.constEnd())
            continue;
        const QString tag = tagFor(*it);
        if (!tag.isEmpty())
            out << tag;
    }
    return out;
}

QStringList x11KeyboardLanguages()
{
    const QString layouts = xkbLayouts();
    if (layouts.isEmpty())
        return {};
    return keyboardLayoutLanguages(layouts.split(QLatin1Char(','), Qt::SkipEmptyParts),
                                   QStringLiteral("/usr/share/X11/xkb/rules/evdev.xml"));
}
