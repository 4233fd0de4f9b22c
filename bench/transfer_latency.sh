#!/usr/bin/env bash
# Three-block Receive and Send through the preloaded simulated controller with
# 1 ms per report (bench/transfer_latency.conf), timed against reports x 1 ms.
#   bench/transfer_latency.sh [repeats]
set -euo pipefail
cd "$(dirname "$0")/.."
build="build-bench"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target transfer_latency hidsim_preload -j4 >/dev/null
HIDSIM_CONFIG="$PWD/bench/transfer_latency.conf" LD_PRELOAD="$PWD/$build/lib/libhidsim_preload.so" \
    "$build/bench/transfer_latency" "${1:-5}"
