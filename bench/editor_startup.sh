#!/usr/bin/env bash
# Start-up time (process start to window shown) and resident memory of an
# editor window beside a bare Qt main window of the same size with the same
# background picture. Release build, private X server, measured from outside
# with xdotool.
#   bench/editor_startup.sh <model-key>... [runs]
# A model key is the one the configuration selects (quorin, brelva, ...) or the
# model's folder under src/editors/. Window title, size and background picture
# come from the model's src/editors/<model>/<model>_layout.h. Several keys are
# measured in one session, runs interleaved, so their rows compare.
set -euo pipefail
cd "$(dirname "$0")/.."

models=()
runs=10
for arg in "$@"; do
    if [[ $arg =~ ^[0-9]+$ ]]; then runs=$arg; else models+=("$arg"); fi
done
if [ ${#models[@]} -eq 0 ] || [ "$runs" -lt 1 ]; then
    echo "usage: $0 <model-key>... [runs]" >&2
    exit 2
fi

# layout_of <key>: prints "<folder> <title> <width> <height>" from the layout
# header whose kLayout names <key> as its key or (lower-cased) display name.
layout_of() {
    local key=$1 header text folder title width height
    for header in src/editors/*/*_layout.h; do
        text=$(tr '\n' ' ' <"$header")
        [[ $text =~ ModelLayout\ kLayout\{\ *\"([^\"]+)\",\ *\"([^\"]+)\",\ *([A-Za-z0-9_]+),\ *([A-Za-z0-9_]+), ]] || continue
        folder=${BASH_REMATCH[1]} title=${BASH_REMATCH[2]} width=${BASH_REMATCH[3]} height=${BASH_REMATCH[4]}
        [ "$key" = "$folder" ] || [ "$key" = "${title,,}" ] || continue
        # Width and height are numbers or constants of the same header.
        [[ $width =~ ^[0-9]+$ ]] || width=$(sed -n "s/.*constexpr int $width = \([0-9]*\);.*/\1/p" "$header")
        [[ $height =~ ^[0-9]+$ ]] || height=$(sed -n "s/.*constexpr int $height = \([0-9]*\);.*/\1/p" "$header")
        if [ -z "$width" ] || [ -z "$height" ]; then
            echo "cannot read the window size from $header" >&2
            return 1
        fi
        echo "$folder $title $width $height"
        return 0
    done
    echo "no layout header names the model '$key'" >&2
    return 1
}

declare -A model_folder model_title model_width model_height
for m in "${models[@]}"; do
    read -r "model_folder[$m]" "model_title[$m]" "model_width[$m]" "model_height[$m]" < <(layout_of "$m") || exit 2
done

build="build-bench"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target preset_editor artwork -j4 >/dev/null
mkdir -p "$build/bench"
# shellcheck disable=SC2046
g++ -O2 -fPIC -std=c++17 bench/bare_window.cpp -o "$build/bench/bare_window" \
    $(pkg-config --cflags --libs Qt5Widgets)

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

cp -r "$build/image" "$work/image"
export PE_APP_DIR="$work" PE_SHM_KEY="pe_bench_$$"
conf="$work/libtvconf.dll"
# The first start writes the default configuration (and then waits in the
# model picker); each editor run selects its model in it.
QT_QPA_PLATFORM=offscreen timeout 5 "$build/preset_editor" >/dev/null 2>&1 || true
grep -q '^selected=' "$conf"

exec 3< <(Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
read -r _ xvfb_pid <&3
read -r display <&3
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb

# measure <title regex> <command...>: prints "<ms> <rss kB>"
measure() {
    local pattern=$1; shift
    local start end pid rss deadline
    start=$(date +%s%N)
    deadline=$((start + 30000000000))
    "$@" >/dev/null 2>&1 &
    pid=$!
    # xdotool's own --sync polls twice a second; poll every 5 ms instead.
    until xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1; do
        if [ "$(date +%s%N)" -gt "$deadline" ] || ! kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            echo "no window matching '$pattern' within 30 s: $*" >&2
            return 1
        fi
        sleep 0.005
    done
    end=$(date +%s%N)
    sleep 0.5
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}'; }

for m in "${models[@]}"; do : >"$work/$m.editor"; : >"$work/$m.bare"; done
for _ in $(seq "$runs"); do
    for m in "${models[@]}"; do
        sed -i "s/^selected=.*/selected=${model_title[$m],,}/" "$conf"
        measure "^${model_title[$m]} Editor" "$build/preset_editor" >>"$work/$m.editor"
        measure '^Bare Window$' "$build/bench/bare_window" "${model_width[$m]}" "${model_height[$m]}" \
            "image/${model_folder[$m]}/bk.jpg" >>"$work/$m.bare"
    done
done

echo "runs: $runs (medians)"
printf '%-8s %11s %11s %6s %12s %12s %6s\n' editor "start-up" "bare" ratio "RSS kB" "bare kB" ratio
for m in "${models[@]}"; do
    editor_ms=$(cut -d' ' -f1 "$work/$m.editor" | median)
    editor_kb=$(cut -d' ' -f2 "$work/$m.editor" | median)
    bare_ms=$(cut -d' ' -f1 "$work/$m.bare" | median)
    bare_kb=$(cut -d' ' -f2 "$work/$m.bare" | median)
    awk -v n="${model_title[$m]}" -v a="$editor_ms" -v b="$bare_ms" -v c="$editor_kb" -v d="$bare_kb" \
        'BEGIN {printf "%-8s %8d ms %8d ms %6.2f %12d %12d %6.2f\n", n, a, b, a / b, c, d, c / d}'
done
echo "goal: start-up ratio at most 1.5, memory ratio at most 1.3"
