#pragma once

// The local OpenAI-compatible model servers (Ollama, LM Studio).

#include "state/model_lister.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <variant>

class HttpClient;

enum class LocalChatError { invalidAddress, transport, status, shape };

class LocalChat
{
public:
    using Result = std::variant<QList<ProviderModel>, LocalChatError>;

    static constexpr int listTimeoutMs = 5000;

    // Trimmed, every trailing "/" removed, then one trailing "/api", then
    // one trailing "/v1" (slashes are not stripped again after those).
    static QString normaliseURL(const QString &address);

    // GET base + "/v1/models". No Authorization header goes out: the local
    // servers need none, and the program has no key of its own to send.
    static void fetchModelsResult(HttpClient &http, const QString &baseURL,
                                  std::function<void(Result)> done);
    // The same, with the reason of a failure in one sentence naming the
    // server `name` ("" when it could not be reached).
    static void fetchModelsExplained(HttpClient &http, const QString &baseURL, const QString &name,
                                     std::function<void(Result, QString)> done);

    // The (id, id) pairs of a listing body in its order, embedding, reranking
    // and image-text models left out; an error when the body has another shape.
    static Result parseModels(const QByteArray &body);
    // False for ids that name embedding, reranking or CLIP models.
    static bool isChatModel(const QString &id);
};

// What a provider's answer that could not be used means, as one sentence
// for the user: the status with the message of a JSON error, never the
// body's markup.
namespace ProviderAnswer {
// "<name> answered 501." or "<name> answered 500: <message>."
QString statusSentence(const QString &name, int status, const QByteArray &body);
// An answer with status 200 that is not the list asked for.
QString shapeSentence(const QString &name, const QByteArray &body);
// The message of a JSON error body ("error", "error.message" or
// "message"), on one line, hidden characters shown; "" when none.
QString errorMessage(const QByteArray &body);
} // namespace ProviderAnswer
