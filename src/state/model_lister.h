#pragma once

// How the state asks a chat provider for its models. The chat library
// provides the real one; the state keeps the rules around it.

#include "model/chat_provider.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// One model offered by a chat provider: (id, label).
using ProviderModel = QPair<QString, QString>;

// The models in the server's order, or none when the listing failed; then
// `problem` says why in one sentence ("" when the server was not reached).
struct ModelListing : std::optional<QList<ProviderModel>>
{
    using std::optional<QList<ProviderModel>>::optional;
    ModelListing(std::optional<QList<ProviderModel>> models)
        : std::optional<QList<ProviderModel>>(std::move(models)) {}
    static ModelListing failed(QString why)
    {
        ModelListing out;
        out.problem = std::move(why);
        return out;
    }
    QString problem;
};

class ModelLister
{
public:
    using Done = std::function<void(ModelListing)>;

    virtual ~ModelLister() = default;
    // A local OpenAI-compatible server at a normalised base address.
    virtual void listLocal(ChatProvider provider, const QString &baseURL, Done done) = 0;
    // A provider reached with the user's key.
    virtual void listKeyed(ChatProvider provider, const QString &key, Done done) = 0;
    // The address as the local listing uses it ("" when nothing is left).
    virtual QString normaliseURL(const QString &address) const = 0;
};
