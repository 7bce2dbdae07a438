#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

class SoundServer
{
public:
    explicit SoundServer(const QStringList &modules)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            return;
        m_previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        qputenv("PULSE_SERVER", ("unix:" + m_runtime.path() + "/pulse/native").toUtf8());
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(QStringLiteral("pulseaudio"),
                       QStringList{"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                                   "--load=module-native-protocol-unix", "--log-target=stderr"} + modules);
        QElapsedTimer t;
        t.start();
        while (!(m_ready = QFile::exists(m_runtime.path() + "/pulse/native")) && t.elapsed() < 20000)
            QThread::msleep(20);
    }
    ~SoundServer()
    {
        m_server.terminate();
        m_server.waitForFinished(3000);
        qunsetenv("PULSE_SERVER");
        qputenv("XDG_RUNTIME_DIR", m_previousRuntime);
    }
    bool ready() const { return m_ready; }

private:
    QTemporaryDir m_runtime;
    QProcess m_server;
    QByteArray m_previousRuntime;
    bool m_ready = false;
};

// A private sound server whose only source, and so the default one, is a
// 440 Hz tone; PULSE_SERVER points at it for this process and the programs
// it starts, until the object goes. ready() is false without pulseaudio.
// `withSink` adds a null sink "cues", so that programs have an output too.
class ToneServer : public SoundServer
{
public:
    explicit ToneServer(bool withSink = false)
        : SoundServer(QStringList{"--load=module-sine-source source_name=tone frequency=440"} +
                      (withSink ? QStringList{"--load=module-null-sink sink_name=cues"} : QStringList{}))
    {
    }
};

// A private sound server whose default source "mic" hears what is played to
// its only sink "voice", as a microphone hears a speaker. (A remapped source:
// Qt lists no monitor sources as inputs.)
class VoiceServer : public SoundServer
{
public:
    VoiceServer()
        : SoundServer({"--load=module-null-sink sink_name=voice rate=16000 channels=1",
                       "--load=module-remap-source source_name=mic master=voice.monitor channels=1"})
    {
    }
    // Plays a sound file into the sink; true once it has all been played.
    static bool play(const QString &file)
    {
        return QProcess::execute(QStringLiteral("paplay"), {QStringLiteral("--device=voice"), file}) == 0;
    }
};
