#include "chat/local_chat.h"

#include "platform/http_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString LocalChat::normaliseURL(const QString &address)
{
    QString s = address.trimmed();
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    if (s.endsWith(QLatin1String("/api")))
        s.chop(4);
    if (s.endsWith(QLatin1String("/v1")))
        s.chop(3);
    return s;
}

bool LocalChat::isChatModel(const QString &id)
{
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
    if (!data.isArray())
        return LocalChatError::shape;
    QList<ProviderModel> models;
    for (const QJsonValue &entry : data.toArray()) {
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
    const auto url = HttpClient::checkedUrl(baseURL + QStringLiteral("/v1/models"));
    if (!url) {
        // Answered later, like every other outcome.
        QMetaObject::invokeMethod(&http, [done] { done(LocalChatError::invalidAddress); },
                                  Qt::QueuedConnection);
        return;
    }
    HttpRequest rq;
    rq.url = *url;
    rq.timeoutMs = listTimeoutMs;
    rq.maxBodyBytes = 2 * 1024 * 1024;
    rq.headers.push_back({"Accept", "application/json"});
    http.send(rq, [done](const HttpResponse &r) {
        if (!r.ok())
            done(r.error == HttpResponse::Error::badAddress ? LocalChatError::invalidAddress
                                                            : LocalChatError::transport);
        else if (r.status != 200)
            done(LocalChatError::status);
        else
            done(parseModels(r.body));
    });
}
