/*
 * Saves service keys to the keyring, connects the local model servers and fills the lists of n8n
 * workflows and Vercel projects to watch. Keys are edited in member fields and reach the keyring
 * through saveKeys(), whose failures reportSaved() puts in the status line. Network calls are
 * asynchronous: a flag goes up and changed() is emitted, then the reply lowers the flag, stores
 * its result and emits again. Each reply holds the view by QPointer and does nothing once it is
 * gone. The status message is shared, so the latest outcome replaces the one before.
 */
#include "settings/settings_view.h"

#include "model/text_rules.h"
#include "platform/http_client.h"
#include "state/app_state.h"
#include "state/island_notifications.h"
#include "state/keychain_store.h"
#include "state/model_lister.h"
#include "state/sound_engine.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>

namespace {

// The loaders below look for this prefix to tell a failure from other messages. Failure texts that
// are translated whole carry the mark themselves and must keep it at the start.
const QString kFailure = QStringLiteral("\u274C ");
// For each request, not for a whole search: n8n is asked at up to two addresses and can take twice
// as long.
constexpr int kPickerTimeoutMs = 10000;

// What is fixed for a local server; the default address is used when the field is empty.
struct LocalRow
{
    ChatProvider provider;
    const char *name;
    const char *defaultAddress;
};

const LocalRow &localRow(const QString &provider)
{
    // Static, because the caller gets a reference. Any provider name but "ollama" means LM Studio.
    static const LocalRow ollama{ChatProvider::ollama, "Ollama", "http://127.0.0.1:11434"};
    static const LocalRow lmstudio{ChatProvider::lmstudio, "LM Studio", "http://127.0.0.1:1234"};
    return provider == QLatin1String("ollama") ? ollama : lmstudio;
}

// Entries that are not objects or have no text under "name" are passed over, so the result can be
// shorter than the array.
QStringList sortedNames(const QJsonArray &objects)
{
    QStringList names;
    for (const QJsonValue &v : objects) {
        const QJsonValue name = v.toObject().value(QLatin1String("name"));
        if (v.isObject() && name.isString())
            names.append(name.toString());
    }
    std::sort(names.begin(), names.end()); // plain comparison: "Alpha" < "alpha" < "beta"
    return names;
}

// True for an empty array as well. Callers use a list only if it passes, so a single stray string
// among the entries makes the whole list count as empty.
bool allObjects(const QJsonArray &a)
{
    return std::all_of(a.begin(), a.end(), [](const QJsonValue &v) { return v.isObject(); });
}

// Sorted so that the order on screen does not hang on the order of the set.
QStringList sortedList(const TextSet &set)
{
    QStringList out(set.begin(), set.end());
    out.sort();
    return out;
}

} // namespace

// The fields that saveIntegrations() writes. Each name must also have an entry in
// integrationField(), since the pointer it returns is used there without a test.
const QStringList &SettingsView::integrationItems()
{
    static const QStringList items = {
        QStringLiteral("resend-api-key"),   QStringLiteral("resend-from"),     QStringLiteral("n8n-url"),
        QStringLiteral("n8n-api-key"),      QStringLiteral("vercel-token"),    QStringLiteral("stripe-api-key"),
        QStringLiteral("calcom-api-key"),   QStringLiteral("slack-token"),     QStringLiteral("clickup-api-key"),
        QStringLiteral("dropbox-token"),    QStringLiteral("holded-api-key"),  QStringLiteral("hubspot-api-key"),
        QStringLiteral("calendly-api-key"), QStringLiteral("figma-token"),     QStringLiteral("airtable-api-key"),
        QStringLiteral("1password-token"),  QStringLiteral("docusign-api-key"),
    };
    return items;
}

QString *SettingsView::integrationField(const QString &item)
{
    // Built on each call and not static, because the pointers lead into this very object. They
    // stay good as long as the view does.
    const std::pair<const char *, QString *> fields[] = {
        {"resend-api-key", &m_resendKey},     {"resend-from", &m_resendFrom},
        {"n8n-url", &m_n8nUrl},               {"n8n-api-key", &m_n8nKey},
        {"vercel-token", &m_vercelToken},     {"stripe-api-key", &m_stripeKey},
        {"calcom-api-key", &m_calcomKey},     {"slack-token", &m_slackToken},
        {"clickup-api-key", &m_clickupKey},   {"dropbox-token", &m_dropboxToken},
        {"holded-api-key", &m_holdedKey},     {"hubspot-api-key", &m_hubspotKey},
        {"calendly-api-key", &m_calendlyKey}, {"figma-token", &m_figmaToken},
        {"airtable-api-key", &m_airtableKey}, {"1password-token", &m_onePasswordToken},
        {"docusign-api-key", &m_docusignKey},
    };
    for (const auto &[name, field] : fields)
        if (item == QLatin1String(name))
            return field;
    return nullptr;
}

// Writes the pairs one by one and returns the names that could not be written. A refusal does not
// stop the rest. Without a store, every name given comes back as failed.
QStringList SettingsView::saveKeys(const QList<QPair<QString, QString>> &items)
{
    QStringList failed;
    KeychainStore *store = m_deps.secrets;
    for (const auto &[name, value] : items) {
        bool ok = false;
        if (store) {
            // An empty field asks for the key to be removed, not for an empty value to be stored.
            if (value.isEmpty())
                // Nothing cached means nothing was stored: no keyring call.
                ok = !store->get(name).has_value() || store->remove(name);
            else
                ok = store->set(name, value);
        }
        if (!ok)
            failed.append(name);
    }
    return failed;
}

void SettingsView::reportSaved(const QStringList &failed, const QString &doneKey)
{
    // A write the keyring refused must never read as saved.
    if (failed.isEmpty())
        m_statusMessage = text(doneKey);
    else
        m_statusMessage = kFailure + text(QStringLiteral("status.keyring-failed %@")).replace(
                                         QLatin1String("%@"), failed.join(QStringLiteral(", ")));
    Q_EMIT changed();
}

void SettingsView::saveIntegrations()
{
    QList<QPair<QString, QString>> items;
    // These go to saveKeys() on every save, edited or not. The GitHub token below joins them only
    // when it has been edited.
    for (const QString &name : integrationItems())
        items.append({name, *integrationField(name)});
    const QString github = QStringLiteral("github-token");
    // Compared with the last value known to be saved, so that an untouched token is neither
    // written again nor announced as changed.
    const bool githubEdited = m_githubToken != m_githubTokenSaved;
    if (githubEdited)
        items.append({github, m_githubToken.trimmed()});
    const QStringList failed = saveKeys(items);
    // Only a write that worked moves the saved copy along. After " abc " is stored, both copies
    // hold "abc" and the next save sees no edit; after a refusal they still differ, so the next
    // save tries again.
    if (githubEdited && !failed.contains(github)) {
        m_githubToken = m_githubTokenSaved = m_githubToken.trimmed();
        if (m_deps.githubTokenChanged)
            m_deps.githubTokenChanged();
    }
    reportSaved(failed, QStringLiteral("status.integrations-saved"));
}

void SettingsView::saveChatKeys()
{
    reportSaved(saveKeys({{QStringLiteral("anthropic-api-key"), m_apiKey},
                          {QStringLiteral("google-api-key"), m_googleKey},
                          {QStringLiteral("openai-api-key"), m_openAIKey}}),
                QStringLiteral("status.chat-keys-saved"));
}

// ---- Local model servers ---------------------------------------------------------------

void SettingsView::connectLocal(const QString &provider)
{
    // The address and the model reach the state only when the server has listed at least one
    // model. With any other outcome the earlier settings stay in force.
    const LocalRow &row = localRow(provider);
    const bool ollama = row.provider == ChatProvider::ollama;
    ModelLister *lister = m_deps.models;
    QString address = ollama ? m_ollamaURL : m_lmstudioURL;
    if (address.isEmpty())
        address = QString::fromLatin1(row.defaultAddress);
    if (!lister) {
        m_statusMessage = kFailure + text(QStringLiteral("status.local.no-lister"));
        Q_EMIT changed();
        return;
    }
    const QString base = lister->normaliseURL(address);
    // An address that has no http or https scheme after normalising is turned away before anything
    // is sent.
    if (!base.startsWith(QLatin1String("http://")) && !base.startsWith(QLatin1String("https://"))) {
        m_statusMessage = text(QStringLiteral("status.local.url-invalid"));
        Q_EMIT changed();
        return;
    }
    (ollama ? m_connectingOllama : m_connectingLMStudio) = true;
    m_statusMessage.clear();
    Q_EMIT changed();
    // The window may close before the server answers; then the answer is dropped.
    QPointer<SettingsView> self(this);
    const QString name = QString::fromLatin1(row.name);
    // Everything the reply needs is captured by value, `row` included, as this function has
    // returned long before the answer comes.
    lister->listLocal(row.provider, base, [self, ollama, base, name, row](ModelListing models) {
        if (!self)
            return;
        (ollama ? self->m_connectingOllama : self->m_connectingLMStudio) = false;
        // Three outcomes are told apart before success: an answer with a problem text, no list and
        // no reason, and a list with nothing in it.
        if (!models && !models.problem.isEmpty()) {
            self->m_statusMessage = kFailure + models.problem; // it answered, but not with a list
        } else if (!models) {
            // The placeholders are numbered, so a translation may name the address before the
            // server.
            self->m_statusMessage = text(QStringLiteral("status.local.unreachable %1$@ %2$@"))
                                        .replace(QLatin1String("%1$@"), name)
                                        .replace(QLatin1String("%2$@"), base);
        } else if (models->isEmpty()) {
            self->m_statusMessage = text(QStringLiteral("status.local.no-models %@")).replace(QLatin1String("%@"), name);
        } else {
            AppState &state = *self->m_deps.state;
            QVariantList offered;
            // The id goes back to the server as it came; the label is shown.
            bool listed = false;
            // Read before the selection is written. With "b" chosen, a server that lists a and b
            // keeps "b", while one that lists a and c changes the choice to "a".
            const QString current = state.selectedModel(row.provider);
            for (const ProviderModel &m : *models) {
                offered.append(QVariantMap{{QStringLiteral("id"), m.first}, {QStringLiteral("label"), visibleText(m.second)}});
                listed = listed || m.first == current;
            }
            // The box shows the chosen model when the server has it, else the
            // server's first one: that is the model the chat is to ask for.
            state.setSelectedModel(row.provider, listed ? current : models->first().first);
            // The field gets the normalised address too, so it shows what is really in use, also
            // when it was empty and the default was taken.
            if (ollama) {
                state.setOllamaServerURL(base);
                self->m_ollamaURL = base;
                self->m_ollamaModels = offered;
            } else {
                state.setLmstudioServerURL(base);
                self->m_lmstudioURL = base;
                self->m_lmstudioModels = offered;
            }
            // The chat's picker lists again from the new address when it next asks.
            ProviderModelMap fetched = state.fetchedProviderModels();
            // Only this provider's entry goes; lists fetched for the others stay. Its old error is
            // dropped below for the same reason: both belong to the address used before.
            fetched.remove(row.provider);
            state.setFetchedProviderModels(fetched);
            ProviderErrorMap errors = state.providerModelFetchError();
            errors.remove(row.provider);
            state.setProviderModelFetchError(errors);
            self->m_statusMessage = countText(QStringLiteral("status.local.connected %n"), models->size());
        }
        // Reached by each outcome, since the connecting flag has changed in all of them.
        Q_EMIT self->changed();
    });
}

void SettingsView::chooseLocalModel(const QString &provider, const QString &id)
{
    const ChatProvider p = localRow(provider).provider;
    // Choosing the current model again is no change, so it brings no sound and no emote.
    if (id.isEmpty() || id == m_deps.state->selectedModel(p))
        return;
    m_deps.state->setSelectedModel(p, id);
    m_deps.sound->play(QStringLiteral("blip"));
    NotificationCenter::defaultCenter().post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::happy));
    Q_EMIT changed();
}

QString SettingsView::ollamaChatModel() const
{
    return m_deps.state->selectedModel(ChatProvider::ollama);
}

QString SettingsView::lmstudioChatModel() const
{
    return m_deps.state->selectedModel(ChatProvider::lmstudio);
}

void SettingsView::applyCustomModel(const QString &model)
{
    const QString name = model.trimmed();
    // Blank text is ignored, so emptying the field does not clear the model in use.
    if (!name.isEmpty())
        m_deps.state->setClaudeModel(name);
}

// ---- Pickers ---------------------------------------------------------------------------

void SettingsView::loadN8nWorkflows()
{
    // What the card shows is what is asked with, saved or not; without both
    // the address and the key nothing is sent.
    const QString key = m_n8nKey.trimmed();
    const QString url = m_n8nUrl.trimmed();
    if (key.isEmpty() || url.isEmpty()) {
        m_statusMessage = QCoreApplication::translate("Settings", "\u274C Type the n8n URL and API key first.");
        Q_EMIT changed();
        return;
    }
    m_loadingN8n = true;
    if (m_statusMessage.startsWith(kFailure))
        m_statusMessage.clear(); // an earlier refusal no longer holds
    Q_EMIT changed();
    QString base = url;
    // Slashes go from both ends, because the paths below bring their own: an address ending in
    // "//" would otherwise give three in a row.
    while (base.startsWith(QLatin1Char('/')))
        base.remove(0, 1);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Tried in this order: the versioned API path first, the other one only if that fails.
    fetchN8nWorkflows({base + QStringLiteral("/api/v1/workflows?limit=100"),
                       base + QStringLiteral("/rest/workflows?limit=100")},
                      key, 0);
}

// Asks one address at a time and calls itself with `idx` + 1 from the reply until one answers 200
// with a body. Two addresses that both fail give the steps 0, 1 and 2, and step 2, past the end,
// reports that nothing was found. An address that checkedUrl() refuses ends the search at once.
void SettingsView::fetchN8nWorkflows(QStringList urls, QString apiKey, int idx)
{
    // An address without an explicit http or https scheme never gets the key.
    const auto url = idx < urls.size() ? HttpClient::checkedUrl(urls.at(idx)) : std::nullopt;
    if (!url) {
        m_loadingN8n = false;
        m_statusMessage = QCoreApplication::translate("Settings", "\u274C No n8n workflows found.");
        Q_EMIT changed();
        return;
    }
    HttpRequest request;
    request.url = *url;
    request.timeoutMs = kPickerTimeoutMs;
    request.secretHeaders.append({QByteArrayLiteral("X-N8N-API-KEY"), apiKey.toUtf8()});
    QPointer<SettingsView> self(this);
    HttpClient &http = m_deps.http ? *m_deps.http : HttpClient::shared();
    // The list and the key travel along by value, for the next attempt may need them.
    http.send(std::move(request), [self, urls, apiKey, idx](const HttpResponse &r) {
        if (!self)
            return;
        if (!r.ok() || r.status != 200 || r.body.isEmpty()) {
            self->fetchN8nWorkflows(urls, apiKey, idx + 1);
            return;
        }
        const QJsonDocument doc = QJsonDocument::fromJson(r.body);
        QJsonArray objects;
        // Two shapes are accepted: an object with the list under "data", or a bare array. Anything
        // else leaves `objects` empty; the other address is not tried then, as this one has
        // answered.
        const QJsonValue data = doc.object().value(QLatin1String("data"));
        if (doc.isObject() && data.isArray() && allObjects(data.toArray()))
            objects = data.toArray();
        else if (doc.isArray() && allObjects(doc.array()))
            objects = doc.array();
        // Replaces the earlier list even with an empty one, so names from another server or key do
        // not linger.
        self->m_n8nWorkflows = sortedNames(objects);
        self->m_loadingN8n = false;
        if (self->m_n8nWorkflows.isEmpty())
            self->m_statusMessage = QCoreApplication::translate("Settings", "\u274C No n8n workflows found.");
        Q_EMIT self->changed();
    });
}

void SettingsView::loadVercelProjects()
{
    const QString token = m_vercelToken.trimmed();
    if (token.isEmpty()) {
        m_statusMessage = QCoreApplication::translate("Settings", "\u274C Type the Vercel token first.");
        Q_EMIT changed();
        return;
    }
    m_loadingVercel = true;
    if (m_statusMessage.startsWith(kFailure))
        m_statusMessage.clear(); // an earlier refusal no longer holds
    Q_EMIT changed();
    HttpRequest request;
    // The base comes from `m_deps`, so the same code can be pointed at another server.
    request.url = QUrl(m_deps.vercelApi + QStringLiteral("/v9/projects?limit=100"));
    request.timeoutMs = kPickerTimeoutMs;
    request.secretHeaders.append({QByteArrayLiteral("Authorization"), "Bearer " + token.toUtf8()});
    QPointer<SettingsView> self(this);
    HttpClient &http = m_deps.http ? *m_deps.http : HttpClient::shared();
    http.send(std::move(request), [self](const HttpResponse &r) {
        if (!self)
            return;
        const QJsonDocument doc = QJsonDocument::fromJson(r.body);
        const QJsonValue projects = doc.object().value(QLatin1String("projects"));
        QStringList names;
        // A failed request, a body that is not JSON and a reply without a proper "projects" list
        // all leave `names` empty and end in the same message.
        if (r.ok() && doc.isObject() && projects.isArray() && allObjects(projects.toArray()))
            names = sortedNames(projects.toArray());
        self->m_vercelProjects = names;
        self->m_loadingVercel = false;
        if (names.isEmpty())
            self->m_statusMessage = QCoreApplication::translate("Settings", "\u274C No Vercel projects found.");
        Q_EMIT self->changed();
    });
}

namespace {

// Cleans names for display only. Number and order are kept, so label i belongs to entry i of the
// raw list, and it is the raw name that the filters store.
QStringList shownNames(const QStringList &names)
{
    QStringList out;
    out.reserve(names.size());
    for (const QString &name : names)
        out.append(visibleText(name));
    return out;
}

} // namespace

QStringList SettingsView::n8nWorkflowLabels() const
{
    return shownNames(m_n8nWorkflows);
}

QStringList SettingsView::vercelProjectLabels() const
{
    return shownNames(m_vercelProjects);
}

QStringList SettingsView::n8nFilter() const
{
    return sortedList(m_deps.state->n8nWorkflowFilter());
}

QStringList SettingsView::vercelFilter() const
{
    return sortedList(m_deps.state->vercelProjectFilter());
}

bool SettingsView::isWatched(const QString &kind, const QString &name) const
{
    const TextSet &set = kind == QLatin1String("n8n") ? m_deps.state->n8nWorkflowFilter()
                                                      : m_deps.state->vercelProjectFilter();
    // An empty filter means no restriction: everything is watched until the first name is taken
    // out. Any kind but "n8n" is read as Vercel.
    return set.isEmpty() || set.contains(name);
}

void SettingsView::setWatched(const QString &kind, const QString &name, bool watched)
{
    const bool n8n = kind == QLatin1String("n8n");
    AppState &state = *m_deps.state;
    // A copy is edited and set back whole. With A, B and C listed and an empty filter, unticking B
    // stores A and C. The filter is a list of names from then on, so a workflow D that appears
    // later is not watched until it is ticked.
    TextSet set = n8n ? state.n8nWorkflowFilter() : state.vercelProjectFilter();
    if (watched) {
        set.insert(name);
    } else if (set.isEmpty()) {
        // Everything was watched: now everything listed but this one.
        for (const QString &item : n8n ? m_n8nWorkflows : m_vercelProjects)
            if (item != name)
                set.insert(item);
    } else {
        set.remove(name);
    }
    n8n ? state.setN8nWorkflowFilter(set) : state.setVercelProjectFilter(set);
    Q_EMIT changed();
}

void SettingsView::clearWatched(const QString &kind)
{
    // An empty filter is the state in which isWatched() says yes to every name.
    kind == QLatin1String("n8n") ? m_deps.state->setN8nWorkflowFilter({}) : m_deps.state->setVercelProjectFilter({});
    Q_EMIT changed();
}
