/*
 * Lists the models of a local server and explains failures in words. A request goes from address
 * check to HTTP call to parseModels, and each path ends in one call of done with either the models
 * or an error kind. ProviderAnswer turns unusable answers into sentences by looking for a message
 * in the body. No state is kept, so callbacks carry what they need by value.
 */
#include "chat/local_chat.h"

#include "model/text_rules.h"
#include "platform/http_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString LocalChat::normaliseURL(const QString &address)
{
    QString s = address.trimmed();
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    // The order decides what is cut: "host/v1/api" becomes "host", but "host/api/v1" becomes
    // "host/api", because "/api" is not looked for again.
    if (s.endsWith(QLatin1String("/api")))
        s.chop(4);
    if (s.endsWith(QLatin1String("/v1")))
        s.chop(3);
    return s;
}

bool LocalChat::isChatModel(const QString &id)
{
    // The words match anywhere in the id and in any case, so "Nomic-Embed-Text" is left out.
    const QString lower = id.toLower();
    for (const char *word : {"embed", "bge-", "all-minilm", "clip", "rerank"}) {
        if (lower.contains(QLatin1String(word)))
            return false;
    }
    return true;
}

LocalChat::Result LocalChat::parseModels(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return LocalChatError::shape;
    const QJsonValue data = doc.object().value(QLatin1String("data"));
    // A missing "data" is not an array either and ends here, while an empty array is a valid
    // listing with no models.
    if (!data.isArray())
        return LocalChatError::shape;
    QList<ProviderModel> models;
    for (const QJsonValue &entry : data.toArray()) {
        // An entry that is not an object rejects the whole body; one without a string id is merely
        // skipped below.
        if (!entry.isObject())
            return LocalChatError::shape;
        const QJsonValue id = entry.toObject().value(QLatin1String("id"));
        if (id.isString() && isChatModel(id.toString()))
            models.append({id.toString(), id.toString()});
    }
    return models;
}

void LocalChat::fetchModelsResult(HttpClient &http, const QString &baseURL,
                                  std::function<void(Result)> done)
{
    // The empty name does no harm, since the sentence it would appear in is dropped.
    fetchModelsExplained(http, baseURL, QString(), [done](Result result, const QString &) { done(std::move(result)); });
}

void LocalChat::fetchModelsExplained(HttpClient &http, const QString &baseURL, const QString &name,
                                     std::function<void(Result, QString)> done)
{
    const auto url = HttpClient::checkedUrl(baseURL + QStringLiteral("/v1/models"));
    // Queuing means done does not run before this function returns. With the client as context,
    // the call is dropped if the client is destroyed first.
    if (!url) {
        // Answered later, like every other outcome.
        QMetaObject::invokeMethod(&http, [done] { done(LocalChatError::invalidAddress, QString()); },
                                  Qt::QueuedConnection);
        return;
    }
    HttpRequest rq;
    rq.url = *url;
    rq.timeoutMs = listTimeoutMs;
    rq.maxBodyBytes = 2 * 1024 * 1024;
    rq.headers.push_back({"Accept", "application/json"});
    http.send(rq, [done, name](const HttpResponse &r) {
        // Checked before the status, which means something only once an answer has arrived.
        if (!r.ok()) {
            done(r.error == HttpResponse::Error::badAddress ? LocalChatError::invalidAddress
                                                            : LocalChatError::transport,
                 QString());
        } else if (r.status != 200) {
            done(LocalChatError::status, ProviderAnswer::statusSentence(name, r.status, r.body));
        } else {
            // The outcome is tested before the move, because the order in which a call's arguments
            // are evaluated is not fixed.
            Result result = parseModels(r.body);
            const bool failed = std::holds_alternative<LocalChatError>(result);
            done(std::move(result), failed ? ProviderAnswer::shapeSentence(name, r.body) : QString());
        }
    });
}

namespace {

constexpr qsizetype kMessageLength = 200; // characters of a provider's message shown

QJsonValue parsedBody(const QByteArray &body, bool *isJson)
{
    // The flag is reported apart from the value so that shapeSentence can tell JSON of the wrong
    // shape from a body that is not JSON.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    *isJson = error.error == QJsonParseError::NoError;
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return QJsonValue();
}

} // namespace

QString ProviderAnswer::errorMessage(const QByteArray &body)
{
    bool json = false;
    // An array or unreadable body converts to an empty object, so the lookups below find nothing
    // and the message stays empty.
    const QJsonObject o = parsedBody(body, &json).toObject();
    QString text;
    const QJsonValue error = o.value(QLatin1String("error"));
    if (error.isString())
        text = error.toString();
    else if (error.toObject().value(QLatin1String("message")).isString())
        text = error.toObject().value(QLatin1String("message")).toString();
    else if (o.value(QLatin1String("message")).isString())
        text = o.value(QLatin1String("message")).toString();
    // One line, as the chat page shows it: every run of white space a space.
    QString flat;
    // A space is written only when another character follows, which drops white space at both
    // ends: "  model\n not found. " becomes "model not found." here.
    bool blank = false;
    for (const char32_t c : text.toUcs4()) {
        if (isWhitespaceOrNewline(c)) {
            blank = true;
            continue;
        }
        if (blank && !flat.isEmpty())
            flat += QLatin1Char(' ');
        blank = false;
        flat += QString::fromUcs4(&c, 1);
    }
    // The sentences built around the message add their own full stop.
    while (flat.endsWith(QLatin1Char('.')))
        flat.chop(1);
    // Counted in graphemes, so a combined character is not split: 199 of them and the ellipsis
    // make up the 200 allowed.
    if (graphemeCount(flat) > kMessageLength)
        flat = graphemePrefix(flat, kMessageLength - 1) + QStringLiteral("\u2026");
    return visibleText(flat);
}

QString ProviderAnswer::statusSentence(const QString &name, int status, const QByteArray &body)
{
    // For the name "Ollama", status 500 and an error of "out of memory.", this gives "Ollama
    // answered 500: out of memory."
    const QString message = errorMessage(body);
    return name + QStringLiteral(" answered ") + QString::number(status)
           + (message.isEmpty() ? QString() : QStringLiteral(": ") + message) + QLatin1Char('.');
}

QString ProviderAnswer::shapeSentence(const QString &name, const QByteArray &body)
{
    bool json = false;
    parsedBody(body, &json);
    // Some servers send an error object with status 200; its message tells the user more than the
    // general sentences below.
    if (const QString message = errorMessage(body); json && !message.isEmpty())
        return name + QStringLiteral(" answered with an error: ") + message + QLatin1Char('.');
    return name + (json ? QStringLiteral(" answered JSON without a list of models.")
                        : QStringLiteral(" answered something that cannot be read (not JSON)."));
}
