#pragma once

// Transient inputs of the island's pages: what the next chat prompt is about,
// the file dropped on the island, and the rows of a result page.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <optional>

struct PromptContext
{
    enum class Kind { window, file };

    Kind kind = Kind::window;
    // window: the application that owns it, its title, the active tab's
    // address when it is a browser window.
    QString appName;
    QString title;
    std::optional<QString> url;
    // file: the name shown to the user and where the file lies.
    QString name;
    std::optional<QUrl> fileURL;

    static PromptContext window(QString appName, QString title,
                                std::optional<QString> url = std::nullopt)
    {
        PromptContext c;
        c.kind = Kind::window;
        c.appName = std::move(appName);
        c.title = std::move(title);
        c.url = std::move(url);
        return c;
    }
    static PromptContext file(QString name, std::optional<QUrl> fileURL = std::nullopt)
    {
        PromptContext c;
        c.kind = Kind::file;
        c.name = std::move(name);
        c.fileURL = std::move(fileURL);
        return c;
    }

    bool operator==(const PromptContext &) const = default;
};

struct DroppedFile
{
    QUrl url;
    QString name; // shown for it: the last path component of url
    // Why the copy into the inbox failed; empty while it runs and once it
    // has succeeded.
    QString copyFailure;

    bool operator==(const DroppedFile &) const = default;
};

struct ResultItem
{
    QString label;
    QString detail;
    std::optional<QString> url;

    ResultItem() = default;
    ResultItem(QString label, QString detail, std::optional<QString> url = std::nullopt)
        : label(std::move(label)), detail(std::move(detail)), url(std::move(url)) {}
    bool operator==(const ResultItem &) const = default;
};

struct SearchResult
{
    QString title;
    QList<ResultItem> items; // in display order
    std::optional<QString> note;

    SearchResult() = default;
    SearchResult(QString title, QList<ResultItem> items, std::optional<QString> note = std::nullopt)
        : title(std::move(title)), items(std::move(items)), note(std::move(note)) {}
    bool operator==(const SearchResult &) const = default;
};

Q_DECLARE_METATYPE(PromptContext)
Q_DECLARE_METATYPE(DroppedFile)
Q_DECLARE_METATYPE(SearchResult)
