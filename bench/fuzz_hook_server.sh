#!/bin/sh
# Builds the hook server fuzz target with clang, ASan and UBSan and runs it.
#   bench/fuzz_hook_server.sh [seconds] [jobs]
# Seeds come from tests/fixtures/hooks (one JSON line each); inputs that once
# crashed are kept in fuzz/regressions and replayed first.
set -eu
seconds=${1:-60}
jobs=${2:-1}
src=$(cd "$(dirname "$0")/.." && pwd)
build=${PEBBLO_FUZZ_BUILD:-$src/build-fuzz}
flags="-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DPEBBLO_FUZZ=ON -DPEBBLO_BUILD_TESTS=OFF -DPEBBLO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_hook_server

corpus="$build/corpus-hook-server"
mkdir -p "$corpus" "$build/artifacts"
# Two control bytes, then the fixture as one line.
for f in "$src"/tests/fixtures/hooks/*.json; do
  python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); sys.stdout.buffer.write(b"\x07\x00"+json.dumps(d,separators=(",",":")).encode()+b"\n")' \
    "$f" > "$corpus/seed-$(basename "$f" .json)"
done

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if [ -d "$src/fuzz/regressions" ] && [ -n "$(ls -A "$src/fuzz/regressions" 2>/dev/null)" ]; then
  "$build/fuzz/fuzz_hook_server" -runs=0 "$src"/fuzz/regressions/*
fi
cd "$build" # libFuzzer writes its fuzz-<n>.log files here
if [ "$jobs" -gt 1 ]; then
  "$build/fuzz/fuzz_hook_server" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$build/artifacts/" -print_final_stats=1 \
    -jobs="$jobs" -workers="$jobs" "$corpus"
else
  "$build/fuzz/fuzz_hook_server" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$corpus"
fi
