/*
 * Hands out recording players and keeps a list of the living ones for tests to inspect.
 */
#include "state/fake_sound_sink.h"

#include <QFile>

std::unique_ptr<SoundPlayer> FakeSoundSink::open(const QString &path)
{
    openAttempts.append(path);
    // With a count of 2, two opens return null and the third reads the file.
    if (int &fails = failOpens[path]; fails > 0) {
        --fails;
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(4) != "RIFF")
        return nullptr;
    auto player = std::make_unique<Player>();
    player->path = path;
    // The player's destructor uses this pointer, so the sink must outlive it.
    player->registry = &opened;
    opened.append(player.get());
    return player;
}

QList<FakeSoundSink::Player *> FakeSoundSink::playersOf(const QString &path) const
{
    QList<Player *> out;
    for (Player *p : opened)
        if (p->path == path)
            out.append(p);
    return out;
}
