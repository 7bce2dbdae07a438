// links: pebblo_model
// Line diff timings and peak heap use of one diff.
//   worst case: 1,000 x 1,000 lines with no line in common (the largest diffed input);
//   dense:      1,000 x 1,000 lines drawn from a few distinct texts, so every table row counts;
//   typical:    a 300-line file with a handful of edited, inserted and deleted lines.
// The "peak_bytes" counter is the most heap held at once during one diff
// beyond what was held before it (inputs excluded).

#include "model/file_diff.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <random>

namespace {
// These counters follow the bytes currently held through operator new and their highest point. The
// replaced operators below update them for the whole program, and runDiff restarts the peak before
// each diff, so the difference belongs to that diff alone. They are atomic because any thread may
// allocate.
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void noteAlloc(void *p)
{
    if (!p)
        return;
    // The usable size can exceed the size asked for; delete subtracts the same measure, so the
    // count balances.
    const long long now = g_live += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_peak.load();
    // A failed exchange reloads peak, so the loop ends once this thread has stored its value or
    // another has stored one at least as high.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}
} // namespace

void *operator new(std::size_t size)
{
    // malloc(0) may return null, which the next check would take for exhausted memory.
    void *p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    noteAlloc(p);
    return p;
}
// Forwards to the scalar form, so an array is counted once.
void *operator new[](std::size_t size) { return operator new(size); }
void operator delete(void *p) noexcept
{
    // The size has to be read before free, while the block is still valid.
    if (p)
        g_live -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete[](void *p) noexcept { operator delete(p); }
// The size passed in is ignored: it is the requested one, not the usable one that was added.
void operator delete(void *p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void *p, std::size_t) noexcept { operator delete(p); }

namespace {

QString joinLines(const QStringList &lines) { return lines.join(u'\n') + u'\n'; }

QStringList numbered(const QString &prefix, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("%1 line %2 with some ordinary source text").arg(prefix).arg(i);
    return out;
}

// A fixed seed repeats the same lines on each run; distinct must be at least 1.
QStringList fewDistinct(int count, int distinct, unsigned seed)
{
    std::mt19937 rng(seed);
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("    value = %1;").arg(std::uniform_int_distribution<int>(0, distinct - 1)(rng));
    return out;
}

QStringList typicalEdit(const QStringList &base)
{
    QStringList out = base;
    out[10] = QStringLiteral("changed line");
    out.insert(50, QStringLiteral("inserted line one"));
    out.insert(51, QStringLiteral("inserted line two"));
    out.removeAt(120);
    out[200] += QStringLiteral(" // edited");
    out.removeAt(250);
    out.removeAt(250);
    out.append(QStringLiteral("appended at the end"));
    return out;
}

void runDiff(benchmark::State &state, const QString &oldText, const QString &newText)
{
    long long peak = 0;
    for (auto _ : state) {
        const long long before = g_live.load();
        // Without this reset, an earlier, higher peak would be charged to this diff.
        g_peak = before;
        FileDiff diff = DiffEngine::fromEdit(oldText, newText, QStringLiteral("/src/file.cpp"));
        benchmark::DoNotOptimize(diff);
        peak = std::max(peak, g_peak.load() - before);
        // A diff reduced to counts does other work, so its time is reported as an error.
        if (diff.tooLarge)
            state.SkipWithError("input fell back to counts");
    }
    state.counters["peak_bytes"] = double(peak);
    state.counters["input_bytes"] = double(DiffEngine::utf8Size(oldText) + DiffEngine::utf8Size(newText));
}

void BM_WorstCaseNoCommonLines(benchmark::State &state)
{
    const int n = int(state.range(0));
    runDiff(state, joinLines(numbered(QStringLiteral("old"), n)), joinLines(numbered(QStringLiteral("new"), n)));
}
BENCHMARK(BM_WorstCaseNoCommonLines)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DenseMatches(benchmark::State &state)
{
    const int n = int(state.range(0));
    // Both sides share the same eight texts; the two seeds only order them differently.
    runDiff(state, joinLines(fewDistinct(n, 8, 1)), joinLines(fewDistinct(n, 8, 2)));
}
BENCHMARK(BM_DenseMatches)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Typical300LineEdit(benchmark::State &state)
{
    const QStringList base = numbered(QStringLiteral("src"), 300);
    runDiff(state, joinLines(base), joinLines(typicalEdit(base)));
}
BENCHMARK(BM_Typical300LineEdit)->Unit(benchmark::kMicrosecond);

void BM_FromNew4000Lines(benchmark::State &state)
{
    const QString content = joinLines(numbered(QStringLiteral("new"), 4000));
    for (auto _ : state) {
        FileDiff diff = DiffEngine::fromNew(content, QStringLiteral("/src/new.cpp"));
        benchmark::DoNotOptimize(diff);
    }
}
BENCHMARK(BM_FromNew4000Lines)->Unit(benchmark::kMicrosecond);

void BM_ToOneLine(benchmark::State &state)
{
    QString message = QStringLiteral("## Summary\n\n");
    // arg replaces both %1 marks, so item 7 names file7.cpp.
    for (int i = 0; i < 50; ++i)
        message += QStringLiteral("- **Item %1**: changed `file%1.cpp` to handle the case\n").arg(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(DiffEngine::toOneLine(message));
}
BENCHMARK(BM_ToOneLine)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
