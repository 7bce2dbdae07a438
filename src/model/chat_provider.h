#pragma once

// The chat back ends of the model picker, with every fixed fact other parts
// need about them. JSON form: the raw text alone ("google").

#include "model/json_record.h"
#include "model/raw_enum.h"

#include <QHashFunctions>
#include <QObject>
#include <QString>

#include <optional>

namespace ChatProviders {
Q_NAMESPACE

enum class ChatProvider {
    anthropic,
    google,
    openai,
    ollama,
    lmstudio,
};
Q_ENUM_NS(ChatProvider)

inline size_t qHash(ChatProvider v, size_t seed = 0) noexcept { return ::qHash(int(v), seed); }

} // namespace ChatProviders

using ChatProvider = ChatProviders::ChatProvider;

PEBBLO_RAW_ENUM_TRAITS(ChatProvider, true, "anthropic", "google", "openai", "ollama", "lmstudio")

// Name in the model picker.
QString displayName(ChatProvider provider);
// Accent colour, "#RRGGBB" in upper case.
QString accentHex(ChatProvider provider);
// Model used until the user picks one.
QString defaultModel(ChatProvider provider);
// Secret-store item that holds the provider's key; empty for local servers.
QString keychainKey(ChatProvider provider);
// True for the local OpenAI-compatible servers (Ollama, LM Studio).
bool isLocal(ChatProvider provider);
// Id of the provider's pill in the pill catalogue.
QString pillID(ChatProvider provider);
// The provider whose pill has this id, exactly; none for any other id.
std::optional<ChatProvider> chatProviderFromPillID(QStringView pillId);
