/*
 * Feeds pasted text and session data to the link builders and compares the complete address that
 * comes out. Conversation links are checked against a table of accepted and refused spellings,
 * then with another configured host; session and chat links are checked in encoded form, where a
 * badly escaped draft would show.
 */
#include "workspace/conversation_links.h"

#include <gtest/gtest.h>

namespace {

const QString uuid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
// The same identifier in capitals: it is accepted and its case is kept.
const QString upper = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");

struct Case
{
    QString input;
    QString expected; // empty: rejected
};

TEST(ConversationLinks, AcceptsTheTwoFamiliesAndRejectsTheRest)
{
    // Outer blanks, a trailing or doubled slash, the query and the fragment are dropped, but an
    // additional path segment refuses the link. QUrl lowercases a host by itself, so the rows with
    // capitals in the host require a check of the text as typed.
    const QList<Case> cases{
        {"codex://threads/" + uuid, "codex://threads/" + uuid},
        {"  codex://threads/" + upper + "\n", "codex://threads/" + upper},
        {"codex://threads/" + uuid + "/", "codex://threads/" + uuid},
        {"codex://threads/" + uuid + "?x=1#f", "codex://threads/" + uuid},
        {"codex://threads//" + uuid, "codex://threads/" + uuid},
        {"codex://threads/not-a-uuid", ""},
        {"codex://threads/a/" + uuid, ""},
        {"codex://THREADS/" + uuid, ""},
        {"https://claude.ai/chat/" + uuid, "claude://claude.ai/chat/" + uuid},
        {"https://claude.ai/project/" + uuid + "?q=1", "claude://claude.ai/project/" + uuid},
        {"claude://claude.ai/chat/" + uuid, "claude://claude.ai/chat/" + uuid},
        {"http://claude.ai/chat/" + uuid, ""},
        {"https://claude.ai:443/chat/" + uuid, ""},
        {"https://me@claude.ai/chat/" + uuid, ""},
        {"https://me:pw@claude.ai/chat/" + uuid, ""},
        {"https://claude.ai/chat/x/" + uuid, ""},
        {"https://claude.ai/new", ""},
        {"https://claude.ai/other/" + uuid, ""},
        {"https://evil.example/chat/" + uuid, ""},
        {"https://Claude.ai/chat/" + uuid, ""},
        {"claude.ai/chat/" + uuid, ""},
        {uuid, ""},
        {"{" + uuid + "}", ""},
        {"", ""},
        {" \n\t", ""},
    };
    for (const Case &c : cases) {
        const auto url = conversationURL(c.input);
        // The message dereferences `url`, which works because it is evaluated only when the
        // expectation fails, that is, when there is a value. In the other branch a refused link
        // compares as an empty address.
        if (c.expected.isEmpty())
            EXPECT_FALSE(url.has_value()) << c.input.toStdString() << " -> " << url->toString().toStdString();
        else
            EXPECT_EQ(url.value_or(QUrl()).toString(), c.expected) << c.input.toStdString();
    }
}

TEST(ConversationLinks, TheClaudeHostIsTheConfiguredOne)
{
    WorkspaceHosts hosts;
    hosts.claudeWeb = QStringLiteral("chat.example.test");
    EXPECT_EQ(conversationURL("https://chat.example.test/chat/" + uuid, hosts)->toString(),
              "claude://chat.example.test/chat/" + uuid);
    EXPECT_FALSE(conversationURL("https://claude.ai/chat/" + uuid, hosts));
}

TEST(ConversationLinks, SessionAndChatLinksKeepTheDraftInsideItsOwnItem)
{
    // An empty draft leaves its item out altogether.
    EXPECT_EQ(sessionURL(SessionProvider::codex, "/home/u/p", "").toString(QUrl::FullyEncoded),
              "codex://threads/new?path=%2Fhome%2Fu%2Fp");
    // The folder is normalised first. In the draft `&`, `=` and `#` become %26, %3D and %23, so
    // "run=1" stays text and doesn't turn into a second query item.
    EXPECT_EQ(sessionURL(SessionProvider::claude, "/home/u/./a/../p", "fix & run=1 #2").toString(QUrl::FullyEncoded),
              "claude://code/new?folder=%2Fhome%2Fu%2Fp&q=fix%20%26%20run%3D1%20%232");
    const QUrl codex = sessionURL(SessionProvider::codex, "/p", "hola ñ");
    EXPECT_EQ(codex.toString(QUrl::FullyEncoded), "codex://threads/new?path=%2Fp&prompt=hola%20%C3%B1");
    EXPECT_EQ(claudeChatURL("").toString(), "claude://claude.ai/new");
    EXPECT_EQ(claudeChatURL("a&q=b").toString(QUrl::FullyEncoded), "claude://claude.ai/new?q=a%26q%3Db");
}

} // namespace
