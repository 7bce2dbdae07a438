/*
 * Pins the chat provider enumeration to literal values: its order, texts, model names, key names
 * and pill ids. One table drives the lookups in both directions, from case to text and from text
 * back to case. The tests after it feed in near misses, which must give no value instead of a best
 * guess. The JSON tests then go through encodeJson, decodeJson and requiredField and check both
 * the value and the kind of error.
 */
#include "model/chat_provider.h"
#include "qt_print.h"

#include <gtest/gtest.h>

TEST(ChatProvider, CatalogueTable)
{
    // One expected record per provider. The first string is the stored raw text, the second the
    // one shown to people, and the two may differ by more than case, as in "lmstudio" and "LM
    // Studio".
    struct Row
    {
        ChatProvider provider;
        const char *raw, *name, *accent, *model, *key;
        bool local;
        const char *pill;
    };
    // The rows must stand in the declaration order of the enumeration, because the loop pairs row
    // i with case i of allCases.
    const Row rows[] = {
        {ChatProvider::anthropic, "anthropic", "Anthropic", "#E07950", "claude-sonnet-4-6",
         "anthropic-api-key", false, "ai_anthropic"},
        {ChatProvider::google, "google", "Google", "#4285F4", "gemini-2.0-flash",
         "google-api-key", false, "ai_google"},
        {ChatProvider::openai, "openai", "OpenAI", "#10A37F", "gpt-4o", "openai-api-key", false,
         "ai_openai"},
        {ChatProvider::ollama, "ollama", "Ollama", "#FACC15", "llama3.2", "", true, "ai_ollama"},
        {ChatProvider::lmstudio, "lmstudio", "LM Studio", "#A3E635", "local-model", "", true,
         "ai_lmstudio"},
    };
    const QList<ChatProvider> all = allCases<ChatProvider>();
    // This has to stop the test on a mismatch, since a sixth case would make the loop read past
    // the end of rows.
    ASSERT_EQ(all.size(), 5);
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Row &r = rows[i];
        SCOPED_TRACE(r.raw);
        EXPECT_EQ(all.at(i), r.provider);
        EXPECT_EQ(rawValue(r.provider), QString::fromLatin1(r.raw));
        EXPECT_EQ(fromRawValue<ChatProvider>(QString::fromLatin1(r.raw)), r.provider);
        EXPECT_EQ(displayName(r.provider), QString::fromLatin1(r.name));
        EXPECT_EQ(accentHex(r.provider), QString::fromLatin1(r.accent));
        EXPECT_EQ(defaultModel(r.provider), QString::fromLatin1(r.model));
        EXPECT_EQ(keychainKey(r.provider), QString::fromLatin1(r.key));
        EXPECT_EQ(isLocal(r.provider), r.local);
        EXPECT_EQ(pillID(r.provider), QString::fromLatin1(r.pill));
        EXPECT_EQ(chatProviderFromPillID(QString::fromLatin1(r.pill)), r.provider);
    }
}

TEST(ChatProvider, CreationFromTextIsExact)
{
    EXPECT_EQ(fromRawValue<ChatProvider>(u"lmstudio"), ChatProvider::lmstudio);
    // The near misses are the display name, other capitals, a space on either side, the empty text
    // and another provider's display name.
    for (const char *text : {"LM Studio", "LMStudio", "lmStudio", "Lmstudio", "LMSTUDIO",
                             " lmstudio", "lmstudio ", "", "Anthropic"})
        EXPECT_EQ(fromRawValue<ChatProvider>(QString::fromLatin1(text)), std::nullopt) << text;
}

TEST(ChatProvider, PillIdLookupIsExact)
{
    EXPECT_EQ(chatProviderFromPillID(u"ai_lmstudio"), ChatProvider::lmstudio);
    EXPECT_EQ(chatProviderFromPillID(u"lmstudio"), std::nullopt);
    EXPECT_EQ(chatProviderFromPillID(u"integration_claude"), std::nullopt);
    EXPECT_EQ(chatProviderFromPillID(u"AI_OPENAI"), std::nullopt);
    EXPECT_EQ(chatProviderFromPillID(u""), std::nullopt);
}

TEST(ChatProvider, LocalProvidersHaveEmptyKeychainKeyNotAbsent)
{
    // A null QString and an empty one compare equal in Qt, so the table test can't tell them
    // apart. Only isNull shows that a local provider returns a real but empty key.
    EXPECT_TRUE(keychainKey(ChatProvider::ollama).isEmpty());
    EXPECT_FALSE(keychainKey(ChatProvider::ollama).isNull());
    EXPECT_TRUE(keychainKey(ChatProvider::lmstudio).isEmpty());
    EXPECT_FALSE(keychainKey(ChatProvider::lmstudio).isNull());
}

TEST(ChatProvider, JsonIsTheRawTextAlone)
{
    // The encoded form is a bare JSON string with its quotes, not an object around it.
    EXPECT_EQ(encodeJson(ChatProvider::google), QByteArray("\"google\""));
    for (ChatProvider p : allCases<ChatProvider>()) {
        const Decoded<ChatProvider> back = decodeJson<ChatProvider>(encodeJson(p));
        ASSERT_TRUE(back.ok()) << back.error().description().toStdString();
        EXPECT_EQ(*back, p);
    }
}

TEST(ChatProvider, JsonDecodingFailures)
{
    // This is well-formed JSON with a word that is no raw value. The error must quote the word, so
    // that a reader of the message can find the bad entry.
    const Decoded<ChatProvider> unknown = decodeJson<ChatProvider>("\"gemini\"");
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error().kind, DecodeError::Kind::dataCorrupted);
    EXPECT_TRUE(unknown.error().description().contains(u"gemini"));

    const Decoded<ChatProvider> capital = decodeJson<ChatProvider>("\"Google\"");
    ASSERT_FALSE(capital.ok());
    EXPECT_EQ(capital.error().kind, DecodeError::Kind::dataCorrupted);

    // These parse as JSON but hold something other than a string, so the kind is typeMismatch. An
    // unknown word and the unclosed string below give dataCorrupted.
    for (const char *notText : {"3", "true", "null", "[\"google\"]", "{\"google\":1}"}) {
        const Decoded<ChatProvider> d = decodeJson<ChatProvider>(QByteArray(notText));
        ASSERT_FALSE(d.ok()) << notText;
        EXPECT_EQ(d.error().kind, DecodeError::Kind::typeMismatch) << notText;
    }

    const Decoded<ChatProvider> broken = decodeJson<ChatProvider>("\"google");
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error().kind, DecodeError::Kind::dataCorrupted);
}

TEST(ChatProvider, DecodesAsAFieldOfARecord)
{
    // The unrelated key shows that extra fields do not disturb the lookup.
    const QJsonObject object{{"chatProvider", "ollama"}, {"other", 1}};
    const auto provider = requiredField<ChatProvider>(object, QStringLiteral("chatProvider"));
    ASSERT_TRUE(provider.ok());
    EXPECT_EQ(*provider, ChatProvider::ollama);

    const QJsonObject wrong{{"chatProvider", "Ollama"}};
    const auto failed = requiredField<ChatProvider>(wrong, QStringLiteral("chatProvider"));
    ASSERT_FALSE(failed.ok());
    // The path names the field that failed, which a bare decodeJson of the value could not know.
    EXPECT_EQ(failed.error().codingPath, QStringList{QStringLiteral("chatProvider")});
}
