#!/usr/bin/env bash
# Start-up time (process start to window shown) and resident memory of the
# Quorin editor window beside a bare Qt main window of the same size with the
# same background picture. Release build, private X server, measured from
# outside with xdotool. Usage: bench/quorin_startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
build=build-bench

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target preset_editor artwork -j4 >/dev/null
mkdir -p "$build/bench"
# shellcheck disable=SC2046
g++ -O2 -fPIC -std=c++17 bench/quorin_bare_window.cpp -o "$build/bench/quorin_bare_window" \
    $(pkg-config --cflags --libs Qt5Widgets)

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cp -r "$build/image" "$work/image"
export PE_APP_DIR="$work" PE_SHM_KEY="pe_bench_$$"
# The first start writes the default configuration (and then waits in the
# model picker); select the Quorin model in it.
QT_QPA_PLATFORM=offscreen timeout 5 "$build/preset_editor" >/dev/null 2>&1 || true
sed -i 's/^selected=.*/selected=quorin/' "$work/libtvconf.dll"
grep -q '^selected=quorin' "$work/libtvconf.dll"

exec 3< <(Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
read -r _ xvfb_pid <&3
read -r display <&3
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb

# measure <title regex> <command...>: prints "<ms> <rss kB>"
measure() {
    local title=$1; shift
    local start end pid rss
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    # xdotool's own --sync polls twice a second; poll every 5 ms instead.
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.005; done
    end=$(date +%s%N)
    sleep 0.5
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}'; }

: >"$work/editor.txt"; : >"$work/bare.txt"
for _ in $(seq "$runs"); do
    measure '^Quorin Editor' "$build/preset_editor" >>"$work/editor.txt"
    measure '^Bare Window$' "$build/bench/quorin_bare_window" >>"$work/bare.txt"
done

editor_ms=$(cut -d' ' -f1 "$work/editor.txt" | median)
editor_kb=$(cut -d' ' -f2 "$work/editor.txt" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare.txt" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare.txt" | median)
echo "runs: $runs (medians)"
echo "Quorin window: start-up ${editor_ms} ms, resident ${editor_kb} kB"
echo "bare window:   start-up ${bare_ms} ms, resident ${bare_kb} kB"
awk -v a="$editor_ms" -v b="$bare_ms" -v c="$editor_kb" -v d="$bare_kb" \
    'BEGIN {printf "ratio: start-up %.2f (goal <= 1.5), memory %.2f (goal <= 1.3)\n", a / b, c / d}'
