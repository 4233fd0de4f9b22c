#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the editor
# from its application directory (build-release/). Usage: ./run.sh [preset-file]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
pe_ensure_packages

# shellcheck disable=SC2046
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release $(pe_launcher_args)
# Only what the editor needs to run: the program (with its embedded background
# and translation) and the pictures and guides it reads at run time. The tests
# and benchmarks are ./test.sh's business.
cmake --build build-release -j "$(nproc)" --target preset_editor artwork

app="build-release/preset_editor"
if [ ! -x "$app" ]; then
    echo "The build finished, but there is no application yet: nothing to start."
    exit 0
fi
args=()
[ $# -gt 0 ] && args+=("$(realpath "$1")")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: running the editor under a virtual X server (xvfb-run)."
    exec xvfb-run -a "$app" "${args[@]}"
fi
exec "$app" "${args[@]}"
