#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOURS_TESTS=OFF
cmake --build build --parallel "$(nproc)"
exec build/tours-de-magie "$@"
