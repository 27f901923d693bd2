#!/usr/bin/env bash
# Pacing bench: frames per second of what moves, in a real window under Xvfb (where SDL's
# software renderer presents without waiting for the display, so the loop holds the pace):
#   menu       the level menu's animations (the pulse, the shines) in their first seconds:
#              the frames between two moments of the run
#   page-turn  the cube turns of level 1 turned by the automated child (its frame rate from
#              the mean frame time each turn logs), at each SIZES window size
# Median of RUNS runs. Frame times of one turn frame (p50 / p99, every frame drawn as fast as
# it can) are the benchmark's: xvfb-run -a -s "-screen 0 3840x2160x24"
# build/bench/grovekeep_bench --benchmark_filter=CubeTurnFrame_InAWindow
# Usage: bench/pacing_window.sh [menu|page-turn|all] (env: PROGRAM, RUNS=5,
#        SIZES="1920x1080 2560x1440 3840x2160")
# Not part of CI.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${PROGRAM:-$here/build/grovekeep}
runs=${RUNS:-5}
sizes=${SIZES:-1920x1080 2560x1440 3840x2160}
what=${1:-all}
command -v xvfb-run >/dev/null || { echo "pacing_window: needs xvfb-run (apt-get install xvfb xauth)" >&2; exit 1; }
[ -x "$program" ] || { echo "pacing_window: build $program first" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

cat >"$out/run.sh" <<'RUN'
#!/usr/bin/env bash
# In the X session: run "$@" for $SECONDS_TO_RUN seconds (or until $UNTIL_COUNT lines match
# $UNTIL in $LOG), then end it as a window manager would.
set -euo pipefail
"$@" &
pid=$!
end=$(awk -v s="$(date +%s.%N)" -v d="$SECONDS_TO_RUN" 'BEGIN { printf "%.3f", s + d }')
while awk -v n="$(date +%s.%N)" -v e="$end" 'BEGIN { exit !(n < e) }'; do
  if [ -n "${UNTIL:-}" ] && [ "$(grep -c "$UNTIL" "$LOG" 2>/dev/null || true)" -ge "$UNTIL_COUNT" ]; then break; fi
  sleep 0.05
done
kill -TERM "$pid"; wait "$pid" || true
RUN
chmod +x "$out/run.sh"

frames_after() {  # seconds: frames the menu drew in its first seconds
  rm -f "$out/log" "$out/prefs.json"
  LOG="$out/log" SECONDS_TO_RUN="$1" SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1920x1080x24" "$out/run.sh" "$program" --windowed \
    --size 1280x720 --mute --prefs "$out/prefs.json" --log "$out/log" >/dev/null 2>&1
  grep -o "exit after [0-9]* frames" "$out/log" | awk '{ print $3 }'
}

if [ "$what" = menu ] || [ "$what" = all ]; then
  for _ in $(seq "$runs"); do
    a=$(frames_after 3); b=$(frames_after 7)
    awk -v a="$a" -v b="$b" 'BEGIN { printf "%.1f\n", (b - a) / 4 }'
  done | median >"$out/menu"
  echo "menu animation: $(cat "$out/menu") frames a second (between 3 s and 7 s after the start; median of $runs)"
fi
if [ "$what" = page-turn ] || [ "$what" = all ]; then
  for size in $sizes; do
    for _ in $(seq "$runs"); do
      rm -f "$out/log"
      printf '{"floats":{},"ints":{"Level-0-open":6},"strings":{},"version":1}' >"$out/prefs.json"
      LOG="$out/log" SECONDS_TO_RUN=120 UNTIL="StopTransition, averageDeltaTime" UNTIL_COUNT=4 \
        SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${size}x24" "$out/run.sh" "$program" \
        --windowed --size "$size" --mute --seed 1 --prefs "$out/prefs.json" --level 1 \
        --autoplay --log "$out/log" >/dev/null 2>&1
      grep -o "StopTransition, averageDeltaTime:[0-9.]*" "$out/log" | awk -F: '{ print 1 / $2 }' | median
    done | median >"$out/turn"
    echo "page turn in a ${size} window: $(cat "$out/turn") frames a second (median of $runs runs' median turn)"
  done
fi
