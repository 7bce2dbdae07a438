/*
 * Runs speech recognition in process with pocketsphinx, on one thread for each loaded model. A
 * recogniser's recognize() queues an utterance on its locale's decoder and returns a task;
 * append() and endAudio() add to that utterance, and the decoder thread takes its chunks, reports
 * growing words and then a final report with a confidence. Reports arrive on the decoder thread.
 * Decoders are shared by locale and kept as long as the backend, so a model is loaded once;
 * utterances of the same locale wait for one another.
 */
#include "dictation/pocketsphinx_backend.h"

#include "platform/app_log.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <pocketsphinx.h>

#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The recogniser's libraries (and their numeric ones) are loaded when the
// first utterance is decoded, not with the program.
struct Sphinx
{
// decltype gives each pointer the type from the pocketsphinx header, so calls are type-checked
// although the functions are found at run time.
#define PEBBLO_PS_FN(name) decltype(&::name) name = nullptr
    PEBBLO_PS_FN(cmd_ln_init);
    PEBBLO_PS_FN(cmd_ln_free_r);
    PEBBLO_PS_FN(logmath_exp);
    PEBBLO_PS_FN(ps_args);
    PEBBLO_PS_FN(ps_init);
    PEBBLO_PS_FN(ps_free);
    PEBBLO_PS_FN(ps_get_logmath);
    PEBBLO_PS_FN(ps_seg_iter);
    PEBBLO_PS_FN(ps_seg_next);
    PEBBLO_PS_FN(ps_seg_word);
    PEBBLO_PS_FN(ps_seg_prob);
    PEBBLO_PS_FN(ps_get_hyp);
    PEBBLO_PS_FN(ps_start_utt);
    PEBBLO_PS_FN(ps_end_utt);
    PEBBLO_PS_FN(ps_process_raw);
#undef PEBBLO_PS_FN
};

// Null (and logged once) when a library or a function is missing.
const Sphinx *sphinx()
{
    static Sphinx libs;
    static bool ok = false;
    static std::once_flag once;
    // A failed load is remembered and not tried again while the program runs. The libraries are
    // never closed, so the pointers stay valid.
    std::call_once(once, [] {
        void *base = dlopen("libsphinxbase.so.3", RTLD_NOW | RTLD_LOCAL);
        // Tried only when the base library loaded, so dlerror() below describes whichever load
        // failed.
        void *decoder = base ? dlopen("libpocketsphinx.so.3", RTLD_NOW | RTLD_LOCAL) : nullptr;
        if (!decoder) {
            appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("Dictation: cannot load pocketsphinx: ") +
                                                           QString::fromLocal8Bit(dlerror()));
            return;
        }
        bool all = true;
        auto bind = [&all](void *lib, auto &fn, const char *name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            all = all && fn;
        };
        bind(base, libs.cmd_ln_init, "cmd_ln_init");
        bind(base, libs.cmd_ln_free_r, "cmd_ln_free_r");
        bind(base, libs.logmath_exp, "logmath_exp");
        bind(decoder, libs.ps_args, "ps_args");
        bind(decoder, libs.ps_init, "ps_init");
        bind(decoder, libs.ps_free, "ps_free");
        bind(decoder, libs.ps_get_logmath, "ps_get_logmath");
        bind(decoder, libs.ps_seg_iter, "ps_seg_iter");
        bind(decoder, libs.ps_seg_next, "ps_seg_next");
        bind(decoder, libs.ps_seg_word, "ps_seg_word");
        bind(decoder, libs.ps_seg_prob, "ps_seg_prob");
        bind(decoder, libs.ps_get_hyp, "ps_get_hyp");
        bind(decoder, libs.ps_start_utt, "ps_start_utt");
        bind(decoder, libs.ps_end_utt, "ps_end_utt");
        bind(decoder, libs.ps_process_raw, "ps_process_raw");
        if (!all)
            appendAppLog(QStringLiteral("pebblo.log"), QStringLiteral("Dictation: pocketsphinx lacks a function."));
        ok = all;
    });
    return ok ? &libs : nullptr;
}

} // namespace

namespace {

bool modelComplete(const SpeechModel &m)
{
    return QFileInfo(m.acoustic).isDir() && QFileInfo(m.dictionary).isFile() && QFileInfo(m.language).isFile();
}

bool isFiller(const char *word)
{
    // Silence, sentence marks and noise words ("<sil>", "<s>", "[NOISE]", "++UH++").
    return !word || !*word || word[0] == '<' || word[0] == '[' || word[0] == '+';
}

// One utterance as the audio thread and the decoder share it.
struct Utterance
{
    Recognizer::Report report;
    std::deque<QByteArray> chunks;
    bool ended = false;
    bool cancelled = false;
    std::mutex reportLock; // held while reporting, so no report follows cancel()
};

// One decoder per model on a thread of its own, loaded once and used for one
// utterance after the other; the main thread never waits for it.
class Decoder
{
public:
    explicit Decoder(SpeechModel model) : m_model(std::move(model))
    {
        m_thread = std::thread([this] { run(); });
    }
    // The utterance being decoded has left the queue and ends through m_quit instead. join() waits
    // for the current chunk, or for the model if it is still loading, and must not run on the
    // decoder's own thread.
    ~Decoder()
    {
        {
            std::lock_guard lock(m_lock);
            m_quit = true;
            for (auto &u : m_queue)
                u->cancelled = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    // Audio may be appended before the thread gets to the utterance, as while the model loads; it
    // gathers in the chunks and is decoded in order.
    void submit(const std::shared_ptr<Utterance> &u)
    {
        {
            std::lock_guard lock(m_lock);
            m_queue.push_back(u);
        }
        m_wake.notify_all();
    }
    void append(Utterance &u, const QByteArray &pcm)
    {
        {
            std::lock_guard lock(m_lock);
            if (u.ended)
                return;
            u.chunks.push_back(pcm);
        }
        m_wake.notify_all();
    }
    void end(Utterance &u)
    {
        {
            std::lock_guard lock(m_lock);
            u.ended = true;
        }
        m_wake.notify_all();
    }
    // An utterance still queued stays there, and decode() drops it as soon as its turn comes.
    // Calling this twice does no harm, which the task relies on: its destructor cancels again.
    void cancel(Utterance &u)
    {
        {
            std::lock_guard lock(m_lock);
            u.ended = true;
            u.cancelled = true;
            u.chunks.clear();
        }
        m_wake.notify_all();
        // Waits for a report in progress to return. The report callback must therefore not cancel
        // its own utterance, since this lock is not recursive.
        std::lock_guard wait(u.reportLock);
    }

private:
    static void report(Utterance &u, const RecognitionReport &r)
    {
        std::lock_guard lock(u.reportLock);
        if (!u.cancelled)
            u.report(r);
    }

    ps_decoder_t *load()
    {
        if (!sphinx())
            return nullptr;
        // The null pointer ends the argument list, and /dev/null swallows the library's own log.
        // The config is kept in m_config for run() to free.
        m_config = sphinx()->cmd_ln_init(nullptr, sphinx()->ps_args(), TRUE, "-hmm",
                                         m_model.acoustic.toLocal8Bit().constData(), "-dict",
                                         m_model.dictionary.toLocal8Bit().constData(), "-lm",
                                         m_model.language.toLocal8Bit().constData(), "-logfn", "/dev/null", nullptr);
        return m_config ? sphinx()->ps_init(m_config) : nullptr;
    }

    static float confidence(ps_decoder_t *ps)
    {
        // The mean posterior of the words heard, as a segment's confidence
        // is meant; fillers and silences do not count.
        logmath_t *lmath = sphinx()->ps_get_logmath(ps);
        double sum = 0;
        int words = 0;
        // Posteriors of 0.9 and 0.5 with a silence between them give 0.7. The walk goes to the end
        // because ps_seg_next() frees the iterator there; leaving early would leak it.
        for (ps_seg_t *seg = sphinx()->ps_seg_iter(ps); seg; seg = sphinx()->ps_seg_next(seg)) {
            if (isFiller(sphinx()->ps_seg_word(seg)))
                continue;
            int32 ascr = 0, lscr = 0, lback = 0;
            const int32 prob = sphinx()->ps_seg_prob(seg, &ascr, &lscr, &lback);
            sum += std::clamp(sphinx()->logmath_exp(lmath, prob), 0.0, 1.0);
            ++words;
        }
        return words ? float(sum / words) : 0.0f;
    }

    // Null, when nothing is recognised yet, becomes empty, and simplified() keeps spacing from
    // looking like a change of words in decode().
    static QString hypothesis(ps_decoder_t *ps)
    {
        int32 score = 0;
        const char *hyp = sphinx()->ps_get_hyp(ps, &score);
        return hyp ? QString::fromUtf8(hyp).simplified() : QString();
    }

    void run()
    {
        ps_decoder_t *ps = load();
        // The thread goes on without a decoder, so that each utterance gets a failed report rather
        // than no answer.
        if (!ps)
            appendAppLog(QStringLiteral("pebblo.log"),
                         QStringLiteral("Dictation: the speech model in %1 could not be loaded").arg(m_model.acoustic));
        for (;;) {
            std::shared_ptr<Utterance> u;
            {
                std::unique_lock lock(m_lock);
                m_wake.wait(lock, [this] { return m_quit || !m_queue.empty(); });
                if (m_quit)
                    break;
                u = m_queue.front();
                m_queue.pop_front();
            }
            if (!ps || sphinx()->ps_start_utt(ps) < 0) {
                report(*u, RecognitionReport{std::nullopt, 0, false, true});
                continue;
            }
            decode(ps, *u);
        }
        // The decoder goes before the config it was built from. Both exist only if the libraries
        // loaded, so sphinx() cannot be null here.
        if (ps)
            sphinx()->ps_free(ps);
        if (m_config)
            sphinx()->cmd_ln_free_r(m_config);
    }

    // The model's features are normalised by their running mean:
    // stretches of digital silence (exact zeros, as a muted or synthetic
    // source gives) pull that mean far off and the words go wrong. A faint
    // noise floor, about what a microphone hears in a quiet room (-50 dBFS),
    // keeps it sane. Fixed seed per utterance: the same audio, the same words.
    static std::vector<int16> withNoiseFloor(const QByteArray &pcm, quint32 &seed)
    {
        constexpr int amplitude = 150;
        std::vector<int16> out(size_t(pcm.size() / 2));
        const auto *in = reinterpret_cast<const uchar *>(pcm.constData());
        for (size_t i = 0; i < out.size(); ++i) {
            // Little-endian 16-bit, whatever the host.
            const int v = int16(in[2 * i] | (in[2 * i + 1] << 8));
            // The caller keeps the seed, so the noise runs on from chunk to chunk and does not
            // depend on where whole samples were split. Unsigned overflow wraps by definition.
            seed = seed * 1664525u + 1013904223u;
            // Takes the upper bits, since the low bits of such a generator repeat quickly. The
            // remainder is 0 to 300, so n is -150 to 150: 1000 gives 97, then -53.
            const int n = int((seed >> 16) % (2 * amplitude + 1)) - amplitude;
            // Near full scale the sum can leave 16 bits: 32700 + 150 is held at 32767 instead of
            // wrapping to a negative sample.
            out[i] = int16(std::clamp(v + n, -32768, 32767));
        }
        return out;
    }

    void decode(ps_decoder_t *ps, Utterance &u)
    {
        QString last;
        quint32 noise = 12345;
        for (;;) {
            QByteArray chunk;
            {
                std::unique_lock lock(m_lock);
                m_wake.wait(lock, [&] { return m_quit || u.cancelled || !u.chunks.empty() || u.ended; });
                if (m_quit || u.cancelled) {
                    // The utterance must be ended even when dropped, as the same decoder starts
                    // the next one. The lock is released first so that the audio thread is not
                    // held up.
                    lock.unlock();
                    sphinx()->ps_end_utt(ps);
                    return;
                }
                // Chunks are tested before the end mark counts, so with three chunks queued and
                // the audio ended, all three are decoded before the loop stops.
                if (u.chunks.empty())
                    break; // ended, everything decoded
                chunk = std::move(u.chunks.front());
                u.chunks.pop_front();
            }
            const std::vector<int16> samples = withNoiseFloor(chunk, noise);
            // Runs without the lock, so append() need not wait for the decoding. The two FALSE
            // arguments ask for the search to run now and say that more audio may follow.
            sphinx()->ps_process_raw(ps, samples.data(), samples.size(), FALSE, FALSE);
            const QString words = hypothesis(ps);
            if (words != last) {
                last = words;
                report(u, RecognitionReport{words, 0, false, false});
            }
        }
        sphinx()->ps_end_utt(ps);
        const QString words = hypothesis(ps);
        float c = words.isEmpty() ? 0.0f : confidence(ps);
        // A hypothesis has some confidence even when the posterior underflows.
        if (!words.isEmpty() && c <= 0)
            c = 0.01f;
        // Silence also ends here: empty words, confidence 0, final and not failed.
        report(u, RecognitionReport{words, c, true, false});
    }

    SpeechModel m_model;
    cmd_ln_t *m_config = nullptr;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Utterance>> m_queue;
    bool m_quit = false;
    std::thread m_thread;
};

// Holds the decoder, so a running recognition can outlive the backend. Destroying the task cancels
// it, so the owner must keep it until the final report, not just until endAudio().
class PocketsphinxTask : public RecognitionTask
{
public:
    PocketsphinxTask(std::shared_ptr<Decoder> decoder, std::shared_ptr<Utterance> u)
        : m_decoder(std::move(decoder)), m_utterance(std::move(u))
    {
    }
    ~PocketsphinxTask() override { m_decoder->cancel(*m_utterance); }
    void append(const QByteArray &pcm) override { m_decoder->append(*m_utterance, pcm); }
    void endAudio() override { m_decoder->end(*m_utterance); }
    void cancel() override { m_decoder->cancel(*m_utterance); }

private:
    std::shared_ptr<Decoder> m_decoder;
    std::shared_ptr<Utterance> m_utterance;
};

// Takes a function rather than a decoder, so creating recognisers loads no model; the first
// recognize() does, unless preload() came before.
class PocketsphinxRecognizer : public Recognizer
{
public:
    PocketsphinxRecognizer(QString locale, SpeechModel model, std::function<std::shared_ptr<Decoder>()> decoder)
        : m_locale(std::move(locale)), m_model(std::move(model)), m_decoder(std::move(decoder))
    {
    }
    QString locale() const override { return m_locale; }
    bool isAvailable() const override { return modelComplete(m_model); }
    bool supportsOnDevice() const override { return true; }
    std::shared_ptr<RecognitionTask> recognize(Report report) override
    {
        auto u = std::make_shared<Utterance>();
        u->report = std::move(report);
        auto decoder = m_decoder();
        decoder->submit(u);
        return std::make_shared<PocketsphinxTask>(std::move(decoder), std::move(u));
    }

private:
    QString m_locale;
    SpeechModel m_model;
    std::function<std::shared_ptr<Decoder>()> m_decoder;
};

} // namespace

struct PocketsphinxBackend::Decoders
{
    std::mutex lock;
    QHash<QString, std::shared_ptr<Decoder>> byLocale;
};

PocketsphinxBackend::PocketsphinxBackend() : PocketsphinxBackend(installedModels()) {}

PocketsphinxBackend::PocketsphinxBackend(QHash<QString, SpeechModel> models)
    : m_models(std::move(models)), m_decoders(std::make_shared<Decoders>())
{
}

PocketsphinxBackend::~PocketsphinxBackend() = default;

std::optional<SpeechModel> PocketsphinxBackend::debianEnglishModel()
{
    const QString base = QStringLiteral("/usr/share/pocketsphinx/model/en-us/");
    SpeechModel m{base + QStringLiteral("en-us"), base + QStringLiteral("cmudict-en-us.dict"),
                  base + QStringLiteral("en-us.lm.bin")};
    if (!modelComplete(m))
        return std::nullopt;
    return m;
}

QHash<QString, SpeechModel> PocketsphinxBackend::installedModels()
{
    QHash<QString, SpeechModel> out;
    // Inserted first, so a usable en-US or en_US folder of the user's replaces it.
    if (auto en = debianEnglishModel())
        out.insert(QStringLiteral("en-US"), *en);
    // <support folder>/speech-models/<locale>/: one model folder, one .dict, one .lm.bin.
    const QDir dir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/Brimlet/speech-models"));
    for (const QString &locale : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir m(dir.filePath(locale));
        const QStringList folders = m.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        const QStringList dicts = m.entryList({QStringLiteral("*.dict")}, QDir::Files);
        const QStringList lms = m.entryList({QStringLiteral("*.lm.bin")}, QDir::Files);
        // A folder with two dictionaries, say, is ambiguous and is skipped without a message. The
        // name es_MX becomes es-MX, the form the lookups use.
        if (folders.size() == 1 && dicts.size() == 1 && lms.size() == 1)
            out.insert(QString(locale).replace(QLatin1Char('_'), QLatin1Char('-')),
                       SpeechModel{m.filePath(folders[0]), m.filePath(dicts[0]), m.filePath(lms[0])});
    }
    return out;
}

QStringList PocketsphinxBackend::supportedLocales() const
{
    // Hash order is not fixed; sorting makes the list, and so the fallback in defaultRecognizer(),
    // the same each time: de-DE comes before es-MX.
    QStringList l = m_models.keys();
    l.sort();
    return l;
}

std::shared_ptr<Recognizer> PocketsphinxBackend::create(const QString &locale)
{
    auto it = m_models.constFind(locale);
    if (it == m_models.constEnd())
        return nullptr;
    // A recogniser does not keep the shared decoders alive. Used after the backend is gone, it
    // makes a new decoder for each recognition, which lasts as long as that task.
    std::weak_ptr<Decoders> decoders = m_decoders;
    const SpeechModel model = *it;
    return std::make_shared<PocketsphinxRecognizer>(locale, model, [decoders, locale, model] {
        auto all = decoders.lock();
        if (!all)
            return std::make_shared<Decoder>(model);
        // Held while the decoder is made, so two callers cannot each load the same model; this is
        // short, because the model loads on the decoder's thread.
        std::lock_guard lock(all->lock);
        auto &d = all->byLocale[locale];
        if (!d)
            d = std::make_shared<Decoder>(model);
        return d;
    });
}

std::shared_ptr<Recognizer> PocketsphinxBackend::defaultRecognizer()
{
    if (m_models.contains(QStringLiteral("en-US")))
        return create(QStringLiteral("en-US"));
    const QStringList l = supportedLocales();
    return l.isEmpty() ? nullptr : create(l.first());
}

// Making the decoder is enough: its thread starts loading at once, and the first recognize() for
// this locale finds it in the map. An unknown locale is ignored.
void PocketsphinxBackend::preload(const QString &locale)
{
    auto it = m_models.constFind(locale);
    if (it == m_models.constEnd())
        return;
    std::lock_guard lock(m_decoders->lock);
    auto &d = m_decoders->byLocale[locale];
    if (!d)
        d = std::make_shared<Decoder>(*it);
}
