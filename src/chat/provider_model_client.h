#pragma once

// Lists the models of every chat provider for the model picker: the local
// servers through LocalChat, the keyed providers through their public
// model-list endpoints:
//   Anthropic  GET https://api.anthropic.com/v1/models        (x-api-key, anthropic-version)
//   OpenAI     GET https://api.openai.com/v1/models           (Authorization: Bearer)
//   Google     GET https://generativelanguage.googleapis.com/v1beta/models (x-goog-api-key)
// Pages are followed (Anthropic after_id, Google pageToken) up to a bound.

#include "state/model_lister.h"

#include <QByteArray>
#include <QHash>
#include <QString>

class HttpClient;

class ProviderModelClient : public ModelLister
{
public:
    static constexpr int maxPages = 10;

    explicit ProviderModelClient(HttpClient &http);

    void listLocal(ChatProvider provider, const QString &baseURL, Done done) override;
    void listKeyed(ChatProvider provider, const QString &key, Done done) override;
    QString normaliseURL(const QString &address) const override;

    // The service root of a keyed provider, for tests against a local fake.
    void setBaseURL(ChatProvider provider, const QString &base) { m_bases.insert(provider, base); }
    QString baseURL(ChatProvider provider) const;

    // One page of a listing: its models and the token of the next page ("" at the end).
    struct Page
    {
        QList<ProviderModel> models;
        QString next;
        bool valid = false;
    };
    static Page parsePage(ChatProvider provider, const QByteArray &body);

private:
    void fetchPage(ChatProvider provider, const QString &key, const QString &token,
                   QList<ProviderModel> sofar, int page, Done done);

    HttpClient &m_http;
    QHash<ChatProvider, QString> m_bases;
};
