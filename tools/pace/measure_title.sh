#!/usr/bin/env bash
# Measures the game at its title on a private Xvfb (not a 60 Hz display, so
# the frame limiter paces it), with SDL's dummy sound device:
#  1. korvath_pace: frames presented in 20 s, their spread, and CPU time;
#  2. the program itself, watched from outside: CPU time over 20 s from
#     /proc/PID/stat.
#
#   tools/pace/measure_title.sh [build folder]      (default: build)
set -euo pipefail

build=${1:-build}
work=$(mktemp -d)
chmod 700 "$work"
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
number=""
for _ in $(seq 100); do
    number=$(head -n 1 "$work/display" 2>/dev/null || true)
    [ -n "$number" ] && break
    sleep 0.1
done
[ -n "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number" SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work"

echo "korvath_pace (5 s warm-up, 20 s measured):"
"$build/korvath_pace" 5 20

echo "korvath, from outside (5 s warm-up, 20 s measured):"
"$build/korvath" &
game=$!
sleep 5
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
start_ticks=$(ticks)
start=$(date +%s.%N)
sleep 20
end_ticks=$(ticks)
end=$(date +%s.%N)
kill "$game"
wait "$game" 2>/dev/null || true
awk -v t=$((end_ticks - start_ticks)) -v hz="$hz" -v s="$start" -v e="$end" \
    'BEGIN { w = e - s; printf "measured %.2f s: CPU %.2f s = %.2f %% of a core\n", w, t / hz, 100 * t / hz / w }'
