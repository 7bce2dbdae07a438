/*
 * Keeps the fixed facts about each chat provider in one table, which the accessors read through
 * row(). chatProviderFromPillID() searches the same table in the other direction, so both
 * directions agree.
 */
#include "model/chat_provider.h"

namespace {

// The texts are read as Latin-1, so new entries must stay within that set.
struct ProviderRow
{
    const char *displayName;
    const char *accentHex;
    const char *defaultModel;
    const char *keychainKey;
    bool isLocal;
    const char *pillID;
};

// In declaration order of ChatProvider.
constexpr ProviderRow kRows[] = {
    {"Anthropic", "#E07950", "claude-sonnet-4-6", "anthropic-api-key", false, "ai_anthropic"},
    {"Google", "#4285F4", "gemini-2.0-flash", "google-api-key", false, "ai_google"},
    {"OpenAI", "#10A37F", "gpt-4o", "openai-api-key", false, "ai_openai"},
    {"Ollama", "#FACC15", "llama3.2", "", true, "ai_ollama"},
    {"LM Studio", "#A3E635", "local-model", "", true, "ai_lmstudio"},
};

// The enumerator's value is the index, without a range check: adding or moving a ChatProvider
// needs the same change in kRows.
const ProviderRow &row(ChatProvider provider)
{
    return kRows[static_cast<int>(provider)];
}

} // namespace

QString displayName(ChatProvider provider)
{
    return QString::fromLatin1(row(provider).displayName);
}

QString accentHex(ChatProvider provider)
{
    return QString::fromLatin1(row(provider).accentHex);
}

QString defaultModel(ChatProvider provider)
{
    return QString::fromLatin1(row(provider).defaultModel);
}

QString keychainKey(ChatProvider provider)
{
    return QString::fromLatin1(row(provider).keychainKey);
}

bool isLocal(ChatProvider provider)
{
    return row(provider).isLocal;
}

QString pillID(ChatProvider provider)
{
    return QString::fromLatin1(row(provider).pillID);
}

std::optional<ChatProvider> chatProviderFromPillID(QStringView pillId)
{
    // A linear search with exact comparison: "ai_google" finds google, "AI_Google" finds none.
    for (ChatProvider provider : allCases<ChatProvider>()) {
        if (pillId == QLatin1String(row(provider).pillID))
            return provider;
    }
    return std::nullopt;
}
