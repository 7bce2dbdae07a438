/*
 * Fetches model lists for the picker and reduces each provider's JSON to pairs of id and label. A
 * local listing is one call to LocalChat; a keyed one enters fetchPage, which sends a request,
 * lets parsePage read the answer and calls itself with the next token until there is none or the
 * page bound is reached. The models gathered so far travel along as arguments, so listings running
 * side by side share just the HTTP client and the base addresses. The outcome reaches the done
 * callback once the last page is read, and a failure on a later page drops the models of the
 * earlier ones.
 */
#include "chat/provider_model_client.h"

#include "chat/local_chat.h"
#include "platform/http_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

// A missing field and one of another JSON type both give an empty string, so callers need a single
// isEmpty() test.
QString text(const QJsonObject &o, const char *name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    return v.isString() ? v.toString() : QString();
}

// OpenAI's list holds every model of the account; the picker wants the ones
// that chat.
bool isOpenAIChatModel(const QString &id)
{
    if (!LocalChat::isChatModel(id))
        return false;
    const QString lower = id.toLower();
    // Matched anywhere in the lowercased id, so "gpt-4o-audio-preview" is dropped because of
    // "audio".
    for (const char *word : {"whisper", "tts", "dall-e", "moderation", "davinci", "babbage",
                             "audio", "realtime", "transcribe", "image", "sora"}) {
        if (lower.contains(QLatin1String(word)))
            return false;
    }
    return true;
}

} // namespace

ProviderModelClient::ProviderModelClient(HttpClient &http) : m_http(http) {}

QString ProviderModelClient::baseURL(ChatProvider provider) const
{
    // An address set through setBaseURL wins over the built-in one. A provider with neither gives
    // an empty string.
    if (const auto it = m_bases.constFind(provider); it != m_bases.cend())
        return *it;
    switch (provider) {
    case ChatProvider::anthropic: return QStringLiteral("https://api.anthropic.com");
    case ChatProvider::openai: return QStringLiteral("https://api.openai.com");
    case ChatProvider::google: return QStringLiteral("https://generativelanguage.googleapis.com");
    default: return {};
    }
}

QString ProviderModelClient::normaliseURL(const QString &address) const
{
    return LocalChat::normaliseURL(address);
}

void ProviderModelClient::listLocal(ChatProvider provider, const QString &baseURL, Done done)
{
    LocalChat::fetchModelsExplained(m_http, baseURL, displayName(provider),
                                    [done](LocalChat::Result result, const QString &problem) {
        if (const auto *models = std::get_if<QList<ProviderModel>>(&result))
            done(*models);
        else
            done(ModelListing::failed(problem));
    });
}

void ProviderModelClient::listKeyed(ChatProvider provider, const QString &key, Done done)
{
    fetchPage(provider, key, QString(), {}, 0, std::move(done));
}

ProviderModelClient::Page ProviderModelClient::parsePage(ChatProvider provider, const QByteArray &body)
{
    Page page;
    // A body that is not JSON parses to a null document, which fails isObject() and leaves the
    // page invalid.
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return page;
    const QJsonObject root = doc.object();
    const char *listName = provider == ChatProvider::google ? "models" : "data";
    const QJsonValue list = root.value(QLatin1String(listName));
    if (!list.isArray())
        return page;
    // From here on the page counts as valid even if no entry survives. fetchPage relies on this to
    // tell an empty list from an answer it cannot read.
    page.valid = true;
    for (const QJsonValue &v : list.toArray()) {
        // An entry that is not an object turns into an empty one, has no id and is skipped.
        const QJsonObject o = v.toObject();
        switch (provider) {
        case ChatProvider::anthropic: {
            const QString id = text(o, "id");
            const QString label = text(o, "display_name");
            if (!id.isEmpty())
                page.models.append({id, label.isEmpty() ? id : label});
            break;
        }
        case ChatProvider::openai: {
            const QString id = text(o, "id");
            if (!id.isEmpty() && isOpenAIChatModel(id))
                page.models.append({id, id});
            break;
        }
        case ChatProvider::google: {
            QString id = text(o, "name");
            // The prefix is seven characters long: "models/gemini-pro" becomes "gemini-pro", while
            // a name without it stays whole.
            if (id.startsWith(QLatin1String("models/")))
                id = id.mid(7);
            const QJsonArray methods = o.value(QLatin1String("supportedGenerationMethods")).toArray();
            // This break leaves the switch, not the loop, so the next entry is still read.
            if (id.isEmpty() || !methods.contains(QJsonValue(QStringLiteral("generateContent"))))
                break;
            const QString label = text(o, "displayName");
            page.models.append({id, label.isEmpty() ? id : label});
            break;
        }
        default: break;
        }
    }
    // A last_id alone does not mean that more follows, so it is taken only when has_more is true.
    // OpenAI sets no token at all, which ends its listing after one request.
    if (provider == ChatProvider::anthropic && root.value(QLatin1String("has_more")).toBool())
        page.next = text(root, "last_id");
    if (provider == ChatProvider::google)
        page.next = text(root, "nextPageToken");
    return page;
}

void ProviderModelClient::fetchPage(ChatProvider provider, const QString &key, const QString &token,
                                    QList<ProviderModel> sofar, int page, Done done)
{
    QUrl url(baseURL(provider));
    QUrlQuery query;
    HttpRequest rq;
    switch (provider) {
    case ChatProvider::anthropic:
        // Appended to the path of the base address, so a base with a path of its own keeps it.
        url.setPath(url.path() + QStringLiteral("/v1/models"));
        query.addQueryItem(QStringLiteral("limit"), QStringLiteral("100"));
        if (!token.isEmpty())
            query.addQueryItem(QStringLiteral("after_id"), token);
        rq.headers.push_back({"anthropic-version", "2023-06-01"});
        rq.secretHeaders.push_back({"x-api-key", key.toUtf8()});
        break;
    case ChatProvider::openai:
        url.setPath(url.path() + QStringLiteral("/v1/models"));
        rq.secretHeaders.push_back({"Authorization", "Bearer " + key.toUtf8()});
        break;
    case ChatProvider::google:
        url.setPath(url.path() + QStringLiteral("/v1beta/models"));
        query.addQueryItem(QStringLiteral("pageSize"), QStringLiteral("1000"));
        if (!token.isEmpty())
            query.addQueryItem(QStringLiteral("pageToken"), token);
        rq.secretHeaders.push_back({"x-goog-api-key", key.toUtf8()});
        break;
    default:
        done(std::nullopt);
        return;
    }
    url.setQuery(query);
    rq.url = url;
    rq.timeoutMs = 15000;
    // The limits hold for one request, not for the listing: ten pages may bring 10 × 2 MiB = 20
    // MiB.
    rq.maxBodyBytes = 2 * 1024 * 1024;
    rq.headers.push_back({"Accept", "application/json"});
    // The callback uses this, so the client has to outlive the request. It is mutable because
    // sofar is extended and then moved on.
    m_http.send(rq, [this, provider, key, sofar, page, done](const HttpResponse &r) mutable {
        if (!r.isSuccess()) {
            QString why = r.ok() ? ProviderAnswer::statusSentence(displayName(provider), r.status, r.body) : QString();
            // Replacing an empty string would insert "[key]" around every character of the
            // sentence, hence the test.
            if (!key.isEmpty())
                why.replace(key, QStringLiteral("[key]")); // a provider may quote the key back
            done(ModelListing::failed(why));
            return;
        }
        const Page got = parsePage(provider, r.body);
        if (!got.valid) {
            done(ModelListing::failed(ProviderAnswer::shapeSentence(displayName(provider), r.body)));
            return;
        }
        sofar += got.models;
        // Pages count from 0: after page 8, 9 < 10 allows one more, and after page 9 the listing
        // ends. A list cut off there is delivered as a success.
        if (!got.next.isEmpty() && page + 1 < maxPages)
            fetchPage(provider, key, got.next, std::move(sofar), page + 1, std::move(done));
        else
            done(std::move(sofar));
    });
}
