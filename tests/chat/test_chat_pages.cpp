// What the chat's note and search pages show of texts that other programs
// sent: a server's error, a window's title, a file's name.

#include "chat/chat_page_models.h"
#include "chat_fixture.h"

#include "support/hostile_names.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(ChatPages, TheNoteShowsAnErrorTextWithItsHiddenCharacters)
{
    ChatFixture f;
    NoteViewModel note;
    note.setAppState(f.state.get());
    QSignalSpy changed(&note, &ChatPageModel::changed);
    for (const HostileName &n : hostileNames()) {
        SCOPED_TRACE(n.what);
        f.state->setNoteMessage(QStringLiteral("Ollama respondió 500: ") + n.raw);
        EXPECT_EQ(note.text(), QStringLiteral("Ollama respondió 500: ") + n.shown);
    }
    EXPECT_FALSE(changed.isEmpty());
    f.state->setNoteMessage(std::nullopt);
    EXPECT_EQ(note.text(), QString());
}

TEST(ChatPages, TheSearchLineShowsWindowTitlesAndFileNamesWithTheirHiddenCharacters)
{
    ChatFixture f;
    SearchingViewModel searching;
    searching.setAppState(f.state.get());
    for (const HostileName &n : hostileNames()) {
        SCOPED_TRACE(n.what);
        f.state->setPromptContext(PromptContext::window(n.raw, n.raw));
        EXPECT_EQ(searching.contextText(), n.shown + QStringLiteral(" — ") + n.shown);
        f.state->setPromptContext(PromptContext::window(n.raw, QString()));
        EXPECT_EQ(searching.contextText(), n.shown);
        f.state->setPromptContext(PromptContext::file(n.raw));
        EXPECT_EQ(searching.contextText(), n.shown);
    }
}
