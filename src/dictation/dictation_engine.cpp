/*
 * Runs a dictation by feeding one microphone to several recognisers, one per likely language, and
 * showing the words of the one in the lead. start() waits for permission, then begin() picks
 * locales, creates the candidates and installs the tap; their reports reach update() on the main
 * thread, which moves the lead. finish() stops the microphone and waits a bounded time for final
 * words before completeFinish() picks a winner, whereas stop() takes the text as it stands. Both
 * end in tearDown(), which clears the candidates, raises m_generation so that late reports are
 * ignored, and answers the waiters.
 */
#include "dictation/dictation_engine.h"

#include "platform/clock.h"
#include "platform/keyboard_languages.h"
#include "platform/settings_store.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace {

struct Tag
{
    QString language; // lower case, may be empty
    QString region;   // upper case, may be empty
};

// "es_MX", "es-419", "zh-Hans-CN", "de_DE.UTF-8@euro" → language and region.
Tag parseTag(QString tag)
{
    tag = tag.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = tag.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    Tag t;
    if (parts.isEmpty())
        return t;
    const QString first = parts[0].toLower();
    if (first.size() >= 2 && first.size() <= 3 && std::all_of(first.cbegin(), first.cend(), [](QChar c) { return c.isLetter(); }))
        t.language = first;
    // Scripts are passed over: in "zh-Hans-CN" the four letters of "Hans" fit neither test, so
    // "CN" becomes the region, as "419" does in "es-419".
    for (int i = 1; i < parts.size(); ++i) {
        const QString p = parts[i];
        const bool alphaRegion = p.size() == 2 && p[0].isLetter() && p[1].isLetter();
        const bool numRegion = p.size() == 3 && std::all_of(p.cbegin(), p.cend(), [](QChar c) { return c.isDigit(); });
        if (alphaRegion || numRegion) {
            t.region = p.toUpper();
            break;
        }
    }
    return t;
}

// For comparing only: "en_US" and "en-us" both become "en-us". An encoding suffix stays, so
// "de_DE.UTF-8" finds its locale through parseTag() instead.
QString normalised(QString tag)
{
    return tag.replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
}

} // namespace

// Fills in defaults for absent dependencies. settings is used at once, and backend and audio get
// no default, so the caller must supply all three.
DictationEngine::DictationEngine(Dependencies deps, QObject *parent) : QObject(parent), m_deps(std::move(deps))
{
    if (!m_deps.scheduler)
        m_deps.scheduler = &Scheduler::main();
    if (!m_deps.authorize)
        m_deps.authorize = [this](std::function<void(bool)> answer) {
            // Answers from the event loop rather than inside start(), and not at all if the
            // engine, the timer's context, is destroyed first.
            QTimer::singleShot(0, this, [answer] { answer(true); });
        };
    if (!m_deps.preferredLanguages)
        m_deps.preferredLanguages = &DictationEngine::environmentLanguages;
    if (!m_deps.keyboardLanguages)
        m_deps.keyboardLanguages = &x11KeyboardLanguages;
    if (!m_deps.systemLanguages)
        m_deps.systemLanguages = [] { return QLocale::system().uiLanguages(); };
    const auto stored = m_deps.settings->value(QString::fromLatin1(languageKey));
    m_language = stored && stored->typeId() == QMetaType::QString ? stored->toString() : QString::fromLatin1(automatic);
}

DictationEngine::~DictationEngine()
{
    // Comes first, so that queued reports, a pending permission answer and a scheduled wait find
    // the weak pointer expired and leave the dead engine alone.
    m_alive.reset();
    for (Candidate &c : m_candidates)
        if (c.task)
            c.task->cancel();
    if (m_tapInstalled)
        m_deps.audio->stop();
    // Nobody waits forever, even when the engine goes away mid-dictation.
    auto waiters = std::move(m_waiters);
    for (auto &w : waiters)
        w(text());
}

void DictationEngine::setLanguage(const QString &language)
{
    m_deps.settings->setValue(QString::fromLatin1(languageKey), language);
    if (m_language == language)
        return;
    m_language = language;
    emit languageChanged();
}

void DictationEngine::setTranscript(const QString &t)
{
    if (m_transcript == t)
        return;
    m_transcript = t;
    emit transcriptChanged();
    emit textChanged();
}

void DictationEngine::setPrefix(const QString &p)
{
    if (m_prefix == p)
        return;
    m_prefix = p;
    emit prefixChanged();
    emit textChanged();
}

void DictationEngine::setRecording(bool on)
{
    if (m_recording == on)
        return;
    m_recording = on;
    emit isRecordingChanged();
}

QString DictationEngine::region() const
{
    if (m_deps.currentRegion)
        return m_deps.currentRegion();
    return QLocale::territoryToCode(QLocale::system().territory());
}

QStringList DictationEngine::environmentLanguages()
{
    QStringList out;
    for (const QString &l : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        out << l;
    // Only the first usable variable counts. LANGUAGE="de:en" with LANG="de_DE.UTF-8" gives de,
    // en, de_DE.UTF-8 when the two LC variables are unset.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString v = qEnvironmentVariable(name);
        if (!v.isEmpty() && v != QLatin1String("C") && v != QLatin1String("POSIX")) {
            out << v;
            break;
        }
    }
    return out;
}

// Tries the exact tag, then the language with the tag's own region or else the current one, then
// the alphabetically first locale of that language, so the last choice does not depend on the
// backend's order. With de-DE and de-CH supported, "de" in region DE gives de-DE, while "de-AT"
// gives de-CH.
std::optional<QString> DictationEngine::match(const QString &tag, const QStringList &supported,
                                              const QString &currentRegion)
{
    const QString n = normalised(tag);
    for (const QString &s : supported)
        if (normalised(s) == n)
            return s;
    const Tag wanted = parseTag(tag);
    QStringList kept;
    for (const QString &s : supported)
        if (parseTag(s).language == wanted.language)
            kept << s;
    if (kept.isEmpty())
        return std::nullopt;
    const QString region = wanted.region.isEmpty() ? currentRegion.toUpper() : wanted.region;
    for (const QString &s : kept)
        if (parseTag(s).region == region)
            return s;
    return *std::min_element(kept.cbegin(), kept.cend());
}

// Order is priority: the language last heard comes first and en-US last, and makeCandidates()
// keeps that order. One locale per language is kept, so de-DE last heard, followed by en_US and
// de_AT, gives de-DE and en-US if both are supported.
QStringList DictationEngine::automaticLocales() const
{
    QStringList wanted;
    if (auto last = m_deps.settings->value(QString::fromLatin1(lastHeardKey)); last && last->typeId() == QMetaType::QString)
        wanted << last->toString();
    wanted << m_deps.preferredLanguages();
    if (m_deps.keyboardLanguages)
        wanted << m_deps.keyboardLanguages();
    wanted << m_deps.systemLanguages();
    wanted << QStringLiteral("en-US");

    const QStringList supported = m_deps.backend->supportedLocales();
    const QString here = region();
    QStringList out;
    QSet<QString> keys;
    for (const QString &tag : wanted) {
        const auto locale = match(tag, supported, here);
        if (!locale)
            continue;
        const Tag t = parseTag(*locale);
        const QString key = t.language.isEmpty() ? *locale : t.language;
        if (keys.contains(key))
            continue;
        keys.insert(key);
        out << *locale;
        if (out.size() == maxCandidates)
            break;
    }
    return out;
}

QString DictationEngine::name(const QString &id)
{
    const Tag t = parseTag(id);
    const QLocale locale(id);
    QString n;
    if (!t.language.isEmpty() && locale.language() != QLocale::C) {
        n = QLocale::languageToString(locale.language());
        if (!t.region.isEmpty())
            n += QStringLiteral(" (") + QLocale::territoryToString(locale.territory()) + QLatin1Char(')');
    } else {
        n = id;
    }
    if (!n.isEmpty())
        n[0] = n[0].toUpper();
    return n;
}

QStringList DictationEngine::allLanguages() const
{
    QStringList ids = m_deps.backend->supportedLocales();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(ids.begin(), ids.end(),
                     [&](const QString &a, const QString &b) { return collator.compare(name(a), name(b)) < 0; });
    return ids;
}

QStringList DictationEngine::unavailableLanguages() const
{
    QStringList wanted = m_deps.preferredLanguages();
    if (m_deps.keyboardLanguages)
        wanted << m_deps.keyboardLanguages();
    wanted << m_deps.systemLanguages();
    const QStringList supported = m_deps.backend->supportedLocales();
    const QString here = region();
    QStringList out;
    QSet<QString> seen;
    for (const QString &tag : wanted) {
        const Tag t = parseTag(tag);
        // match() fails only when no supported locale shares the language, so a missing region
        // alone is not reported. An unsupported "uk_UA.UTF-8" is listed once, as "uk-UA".
        if (t.language.isEmpty() || seen.contains(t.language) || match(tag, supported, here))
            continue;
        seen.insert(t.language);
        out << (t.region.isEmpty() ? t.language : t.language + QLatin1Char('-') + t.region);
    }
    return out;
}

QStringList DictationEngine::candidateLocales() const
{
    QStringList out;
    for (const Candidate &c : m_candidates)
        out << c.locale;
    return out;
}

void DictationEngine::start(const QString &from)
{
    // Checked and set before the permission wait, so a second tap meanwhile
    // cannot install a second tap on the microphone.
    if (m_recording || m_starting)
        return;
    m_starting = true;
    std::weak_ptr<bool> alive = m_alive;
    m_deps.authorize([this, alive, from](bool granted) {
        if (alive.expired())
            return;
        if (!granted) {
            m_starting = false;
            emit startRefused(QStringLiteral("permission"));
            return;
        }
        begin(from);
    });
}

void DictationEngine::makeCandidates(const QStringList &locales)
{
    m_candidates.clear();
    for (const QString &locale : locales) {
        auto recognizer = m_deps.backend->create(locale);
        if (!recognizer || !recognizer->isAvailable())
            continue;
        // Only the first candidate may use a recogniser that cannot work on the device; any
        // further one must.
        if (!m_candidates.empty() && !recognizer->supportsOnDevice())
            continue;
        m_candidates.push_back(Candidate{locale, recognizer, nullptr, QString(), 0, false});
    }
    if (m_candidates.empty()) {
        auto fallback = m_deps.backend->defaultRecognizer();
        if (fallback && fallback->isAvailable())
            m_candidates.push_back(Candidate{fallback->locale(), fallback, nullptr, QString(), 0, false});
    }
}

void DictationEngine::begin(const QString &from)
{
    m_starting = false;
    const QStringList locales = m_language == QLatin1String(automatic) ? automaticLocales() : QStringList{m_language};
    makeCandidates(locales);
    if (m_candidates.empty()) {
        emit startRefused(QStringLiteral("recognizer"));
        return;
    }

    ++m_generation;
    const quint64 generation = m_generation;
    std::weak_ptr<bool> alive = m_alive;
    for (int i = 0; i < int(m_candidates.size()); ++i) {
        // Reports come on the recogniser's thread and are handed to the main thread.
        m_candidates[size_t(i)].task = m_candidates[size_t(i)].recognizer->recognize(
            [this, alive, generation, i](const RecognitionReport &report) {
                // Queued, so a report made while recognize() is still running is handled only
                // after begin() has set the lead and the prefix. The receiver is the application,
                // not the engine, so the lambda has to check alive itself.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [this, alive, generation, i, report] {
                        if (!alive.expired())
                            update(generation, i, report);
                    },
                    Qt::QueuedConnection);
            });
    }
    // The tap holds its own references to the tasks, so it never reads m_candidates, which may be
    // cleared meanwhile.
    std::vector<std::shared_ptr<RecognitionTask>> feeding;
    for (const Candidate &c : m_candidates)
        feeding.push_back(c.task);
    const bool started = m_deps.audio->start([feeding](const QByteArray &pcm) {
        for (const auto &t : feeding)
            t->append(pcm);
    });
    if (!started) {
        // Reports already queued from these tasks are dropped by update(), whose index check fails
        // on the empty list.
        for (Candidate &c : m_candidates)
            c.task->cancel();
        m_candidates.clear();
        emit startRefused(QStringLiteral("microphone"));
        return;
    }
    m_tapInstalled = true;

    if (from.isEmpty() || from.endsWith(QLatin1Char(' ')))
        setPrefix(from);
    else
        setPrefix(from + QLatin1Char(' '));
    setTranscript(QString());
    m_lead = 0;
    setRecording(true);
}

bool DictationEngine::allFinished() const
{
    return std::all_of(m_candidates.cbegin(), m_candidates.cend(), [](const Candidate &c) { return c.finished; });
}

void DictationEngine::update(quint64 generation, int index, const RecognitionReport &report)
{
    if (generation != m_generation || index >= int(m_candidates.size()))
        return;
    Candidate &c = m_candidates[size_t(index)];
    // A report without words, or with confidence 0, leaves the last known value in place.
    if (report.words)
        c.words = *report.words;
    if (report.confidence > 0)
        c.confidence = report.confidence;
    if (report.final || report.failed)
        c.finished = true;

    // While finishing, reports only refresh the candidates; the lead stays put and bestCandidate()
    // decides at the end.
    if (m_finishing) {
        if (allFinished())
            resumeFinishing();
        return;
    }
    // A leader that ended without a word hands over to the first candidate still unfinished, so
    // its silence does not hide what another one hears.
    if (index == m_lead && c.finished && c.words.isEmpty()) {
        for (int i = 0; i < int(m_candidates.size()); ++i) {
            if (!m_candidates[size_t(i)].finished) {
                m_lead = i;
                setTranscript(m_candidates[size_t(i)].words);
                return;
            }
        }
    }
    if (index != m_lead) {
        const float leader = m_candidates[size_t(m_lead)].confidence;
        const int pieces = int(c.words.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
        // Taking the lead needs at least three words and a clear margin, so the shown text does
        // not flip between languages on a short guess.
        if (c.confidence > leader + leadMargin && pieces > 2)
            m_lead = index;
    }
    if (index == m_lead)
        setTranscript(c.words);
    if (allFinished())
        tearDown();
}

// Prefers the lead: another candidate wins only with words and a strictly higher confidence. A
// lead at 0.6 keeps its place against 0.6 but loses to 0.7. The lead can be returned with empty
// words; -1 means there are no candidates.
int DictationEngine::bestCandidate() const
{
    if (m_lead >= int(m_candidates.size()))
        return -1;
    int best = -1;
    for (int i = 0; i < int(m_candidates.size()); ++i) {
        const Candidate &c = m_candidates[size_t(i)];
        if (c.words.isEmpty())
            continue;
        if (best < 0 || c.confidence > m_candidates[size_t(best)].confidence)
            best = i;
    }
    if (best >= 0 && m_candidates[size_t(best)].confidence > m_candidates[size_t(m_lead)].confidence)
        return best;
    return m_lead;
}

void DictationEngine::finish(std::function<void(const QString &)> done)
{
    if (!m_recording) {
        done(text());
        return;
    }
    // A second caller while the first waits is answered with the same result.
    m_waiters.push_back(std::move(done));
    if (m_finishing)
        return;
    m_finishing = true;
    // The microphone is stopped before the tasks are told that their audio has ended; the other
    // order could append slices after the end.
    stopEngine();
    for (Candidate &c : m_candidates)
        c.task->endAudio();
    // Also with one candidate: the offline decoder works behind the
    // microphone, so its final words still include the last ones spoken.
    if (!allFinished()) {
        m_waiting = true;
        std::weak_ptr<bool> alive = m_alive;
        m_waitToken = m_deps.scheduler->after(finishWaitMs, [this, alive] {
            if (alive.expired())
                return;
            m_waitToken.reset();
            resumeFinishing();
        });
        return;
    }
    completeFinish();
}

void DictationEngine::finishAsync()
{
    finish([this](const QString &t) { emit finished(t); });
}

void DictationEngine::resumeFinishing()
{
    // Both the last report and the timeout come here; the first to arrive clears m_waiting, and
    // the other then does nothing.
    if (!m_waiting)
        return;
    m_waiting = false;
    if (m_waitToken) {
        m_deps.scheduler->cancel(*m_waitToken);
        m_waitToken.reset();
    }
    completeFinish();
}

void DictationEngine::completeFinish()
{
    const int best = bestCandidate();
    if (best >= 0) {
        // Must precede tearDown(), which clears the candidates and hands text() to the waiters.
        setTranscript(m_candidates[size_t(best)].words);
        // With a single candidate nothing was chosen between languages, so the remembered one
        // stays.
        if (m_candidates.size() > 1)
            m_deps.settings->setValue(QString::fromLatin1(lastHeardKey), m_candidates[size_t(best)].locale);
    }
    tearDown();
}

void DictationEngine::stopEngine()
{
    if (m_tapInstalled)
        m_deps.audio->stop();
    m_tapInstalled = false;
}

void DictationEngine::tearDown()
{
    stopEngine();
    for (Candidate &c : m_candidates) {
        if (c.task) {
            // After finish() the tasks get endAudio() a second time here, so a task has to
            // tolerate the repeat.
            c.task->endAudio();
            c.task->cancel();
        }
    }
    m_candidates.clear();
    m_lead = 0;
    ++m_generation; // reports still under way belong to no dictation
    setRecording(false);
    m_finishing = false;
    m_waiting = false;
    if (m_waitToken) {
        m_deps.scheduler->cancel(*m_waitToken);
        m_waitToken.reset();
    }
    // Runs last and on a moved-out list: a waiter may start a new dictation, whose state and
    // waiters must not mix with this one's.
    auto waiters = std::move(m_waiters);
    m_waiters.clear();
    for (auto &w : waiters)
        w(text());
}

void DictationEngine::stop()
{
    // The words shown so far stay in the transcript, and anyone waiting on finish() is answered
    // with them at once.
    if (m_recording || !m_candidates.empty())
        tearDown();
}
