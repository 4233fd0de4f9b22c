#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers in build/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
pe_ensure_packages

# shellcheck disable=SC2046
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPE_SANITIZE=ON $(pe_launcher_args)
cmake --build build -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:verify_asan_link_order=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
cd build
ctest --output-on-failure --no-tests=error -j "$(nproc)" "$@"
