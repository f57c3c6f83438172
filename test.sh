#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs the whole test suite offscreen.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOURS_SANITIZE=ON -DTOURS_TESTS=ON
cmake --build build-tests --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 QT_FONT_DPI=96
# Qt and fontconfig keep caches alive until exit; leak reports would only show those.
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
cd build-tests
ctest --output-on-failure --parallel "$(nproc)" "$@"
# A short fuzz of the readers of documents and prediction files (fuzz/run.sh runs it longer).
cd ..
fuzz/run.sh 10
