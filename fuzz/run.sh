#!/usr/bin/env bash
# Builds the documents fuzz target with clang and libFuzzer, and runs it for SECONDS
# (600 by default) on a corpus seeded with the program's own documents and prediction
# files, the nasty seeds of fuzz/seeds, and a megabyte of text made here.
#   fuzz/run.sh [SECONDS] [more libFuzzer options]
# A crash, sanitizer report (undefined behaviour included) or hang stops the run and leaves the input that caused it in
# build-fuzz/ (crash-*, timeout-*); reproduce with build-fuzz/fuzz/documents_fuzzer FILE.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
shift || true
build="$root/build-fuzz"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOURS_FUZZ=ON -DTOURS_TESTS=OFF >/dev/null
cmake --build "$build" --target documents_fuzzer

corpus="$build/corpus"
mkdir -p "$corpus"
cp "$root"/resources/doc/* "$root"/resources/parametres/* "$root"/fuzz/seeds/* "$corpus"/
# A megabyte of text, RTF and plain: the largest file the program reads, and one byte more.
{ printf '{\\rtf1 '; head -c 1048569 /dev/zero | tr '\0' 'a'; } > "$corpus/megabyte.rtf"
head -c 1048577 /dev/zero | tr '\0' '7' > "$corpus/too_large.txt"

cd "$build"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
# Inputs, the seeds above included, are taken whole up to the largest file the program
# reads and one byte more (1,048,577 bytes): libFuzzer would cut them at 1 MiB otherwise.
# The hardest megabyte the reader is given takes up to 3.5 s of processor time under the
# sanitizers, which a machine busy five times over stretches past 20 s; a minute leaves it
# room and still stops a reader that never returns.
./fuzz/documents_fuzzer -max_total_time="$seconds" -max_len=1048577 -timeout=60 -rss_limit_mb=4096 \
  -print_final_stats=1 "$@" "$corpus"
