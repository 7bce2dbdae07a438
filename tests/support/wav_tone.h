#pragma once

// A mono 8 kHz WAV of a sine tone with title, artist and album tags, for
// tests that play something through a real player.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>

namespace wav_tone {

inline QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray chunk(const char *id, QByteArray data)
{
    if (data.size() % 2)
        data.append('\0');
    return QByteArray(id, 4) + le32(quint32(data.size())) + data;
}

} // namespace wav_tone

// False when the file could not be written.
inline bool writeWav(const QString &path, const QString &title, const QString &artist, const QString &album,
                     int seconds, double hz)
{
    using namespace wav_tone;
    const int rate = 8000;
    QByteArray pcm;
    pcm.reserve(rate * seconds * 2);
    for (int i = 0; i < rate * seconds; ++i) {
        const qint16 s = qint16(3000 * std::sin(2 * M_PI * hz * i / rate));
        pcm.append(char(s & 0xff)).append(char((s >> 8) & 0xff));
    }
    QByteArray fmt;
    fmt += QByteArray::fromHex("01000100") + le32(rate) + le32(rate * 2) + QByteArray::fromHex("02001000");
    auto tag = [](const char *id, const QString &v) { return chunk(id, v.toUtf8() + '\0'); };
    const QByteArray info = "INFO" + tag("INAM", title) + tag("IART", artist) + tag("IPRD", album);
    const QByteArray body = "WAVE" + chunk("fmt ", fmt) + chunk("LIST", info) + chunk("data", pcm);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write("RIFF" + le32(quint32(body.size())) + body) > 0;
}
