// links: pebblo_dictation Qt6::Core
//
// How well dictation hears: a few sentences that espeak-ng speaks are made
// 16 kHz mono (as the microphone gives them), fed in 1024-frame slices to the
// offline English recogniser, and the word error rate of its final words is
// printed per sentence and overall (substitutions, deletions and insertions
// over the words said).
//
//   bench_dictation_wer [espeak-ng voice=en-us] [words per minute=130]
//
// Measured (word error rate, before the decoder's noise floor -> with it):
//   en-us 130 wpm  78.5% -> 33.8%   (the set kept by default)
//   en-us 150 wpm  73.8% -> 41.5%
//   en-us 175 wpm  80.0% -> 46.2%
//   en-us+m3 150   67.7% -> 35.4%
//   en 175 wpm     90.8% -> 41.5%

#include "dictation/pocketsphinx_backend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

const char *const sentences[] = {
    "please send the report tomorrow at three",
    "open the file and read the first line",
    "the meeting starts at nine in the morning",
    "can you check the build on the main branch",
    "write a short note to the team about the release",
    "call me when the tests are done",
    "the new version fixes two bugs",
    "move the window to the left side of the screen",
};

int distance(const QStringList &a, const QStringList &b)
{
    std::vector<int> row(size_t(b.size()) + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[size_t(j)] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diag = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int up = row[size_t(j)];
            row[size_t(j)] = std::min({up + 1, row[size_t(j - 1)] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[size_t(b.size())];
}

QByteArray speak(const QString &text, const QString &voice, const QString &speed, const QString &dir)
{
    const QString wav = dir + QStringLiteral("/s.wav");
    if (QProcess::execute(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), voice, QStringLiteral("-s"), speed,
                                                        QStringLiteral("-w"), wav, text}) != 0)
        return {};
    // What the sound server hands the microphone: 16 kHz mono 16-bit.
    QProcess ff;
    ff.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-i"), wav,
                                        QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"),
                                        QStringLiteral("16000"), QStringLiteral("-f"), QStringLiteral("s16le"),
                                        QStringLiteral("-")});
    ff.waitForFinished(60000);
    // Half a second of quiet on each side, as a person pauses around a sentence.
    const QByteArray quiet(16000, '\0');
    return quiet + ff.readAllStandardOutput() + quiet;
}

QString recognise(Recognizer &r, const QByteArray &pcm)
{
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    QString words;
    auto task = r.recognize([&](const RecognitionReport &report) {
        std::lock_guard l(m);
        if (report.words)
            words = *report.words;
        if (report.final || report.failed) {
            done = true;
            cv.notify_all();
        }
    });
    for (qsizetype at = 0; at < pcm.size(); at += 2048)
        task->append(pcm.mid(at, 2048));
    task->endAudio();
    std::unique_lock l(m);
    cv.wait_for(l, std::chrono::seconds(60), [&] { return done; });
    return words;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString voice = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("en-us");
    const QString speed = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("130");
    const auto model = PocketsphinxBackend::debianEnglishModel();
    if (!model) {
        std::fprintf(stderr, "no pocketsphinx-en-us model\n");
        return 1;
    }
    PocketsphinxBackend backend({{QStringLiteral("en-US"), *model}});
    auto recognizer = backend.create(QStringLiteral("en-US"));
    QTemporaryDir dir;
    int errors = 0, said = 0;
    QElapsedTimer t;
    t.start();
    for (const char *s : sentences) {
        const QString text = QString::fromLatin1(s);
        const QByteArray pcm = speak(text, voice, speed, dir.path());
        const QString heard = recognise(*recognizer, pcm);
        const QStringList ref = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int e = distance(ref, heard.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts));
        errors += e;
        said += int(ref.size());
        std::printf("%5.1f%%  %-50s -> %s\n", 100.0 * e / ref.size(), s, qPrintable(heard));
    }
    std::printf("WER %.1f%% (%d errors in %d words), %.1f s\n", 100.0 * errors / said, errors, said,
                t.elapsed() / 1000.0);
    return 0;
}
