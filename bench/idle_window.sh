#!/usr/bin/env bash
# Idle bench: CPU time of the real program in a window under Xvfb over ten seconds at rest,
# on every screen a child waits on, with no input during the measure:
#   card-fresh  a fresh card ("hedgehog"), its letters lying loose where they fell
#   card-mid    a card ("puma") after three of its four letters were dragged into their slots
#               with real X pointer events (xdotool)
#   card-done   a card completed by the automated child, the word spelled and spoken
#   level       the first page of level 1, its letters loose
#   exam        the first question of the exam of level 1, waiting for a tap
#   menu        the level menu, left alone after start-up
# Each is measured after SETTLE seconds of rest (default 14: longer than the 10 s after the
# last input that endless animations, the pulse and the sparkles, keep frames coming), and
# printed as the share of one core (user + system time over wall time), the median of RUNS
# runs (bench/pacing_window.sh measures the frame rate while things move).
# With PEERS=install, KLettres and GCompris are installed from Debian (apt-get) and measured
# the same way (SETTLE after their start); installed peers are printed beside as ratios.
# Usage: bench/idle_window.sh [SCREEN...|all] (env: PROGRAM, RUNS=5, SETTLE=14,
#        SECONDS_AT_REST=10, SCREEN_SIZE=1920x1080, PEERS)
# Not part of CI: it takes about half a minute per run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export XDRAG_LIB="$here/.ci/lib/xdrag.sh"
program=${PROGRAM:-$here/build/grovekeep}
runs=${RUNS:-5}
rest=${SECONDS_AT_REST:-10}
settle=${SETTLE:-14}
screen=${SCREEN_SIZE:-1920x1080}
what=("$@")
[ ${#what[@]} -gt 0 ] && [ "${what[0]}" != all ] || what=(card-fresh card-mid card-done level exam menu)
command -v xvfb-run >/dev/null || { echo "idle_window: needs xvfb-run (apt-get install xvfb xauth)" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "idle_window: needs xdotool (apt-get install xdotool)" >&2; exit 1; }
[ -x "$program" ] || { echo "idle_window: build $program first" >&2; exit 1; }
if [ "${PEERS:-}" = install ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends klettres gcompris-qt >/dev/null
fi

probe="${TMPDIR:-/tmp}/grovekeep-idle-probe.sh"
cat >"$probe" <<'PROBE'
#!/usr/bin/env bash
# In the X session: start "$@" logging to $LOG, wait for $READY in the log, drag $DRAG loose
# letters into their slots (from the log's --debug-positions lines), rest $SETTLE seconds,
# then print the CPU share over $REST seconds.
set -euo pipefail
. "$XDRAG_LIB"
"$@" &
pid=$!
trap 'kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
if [ -n "${READY:-}" ]; then
  for _ in $(seq 600); do grep -q "$READY" "$LOG" 2>/dev/null && break; sleep 0.1; done
  grep -q "$READY" "$LOG" || { echo "never ready" >&2; exit 1; }
fi
if [ "${DRAG:-0}" -gt 0 ]; then
  wid=$(xdotool search --sync --name Grovekeep | head -1)
  for _ in $(seq 20); do
    [ "$(grep -c "CaptureLetter() DONE" "$LOG" || true)" -ge "$DRAG" ] && break
    sleep 1.5
    line=$(grep "card-debug: letter=" "$LOG" | grep "still=1" | tail -1 || true)
    [ -n "$line" ] || continue
    read -r fx fy <<<"$(sed -E 's/.* from=([0-9-]+),([0-9-]+).*/\1 \2/' <<<"$line")"
    read -r tx ty <<<"$(sed -E 's/.* to=([0-9-]+),([0-9-]+).*/\1 \2/' <<<"$line")"
    xdrag "$wid" "$fx" "$fy" "$tx" "$ty"
  done
  [ "$(grep -c "CaptureLetter() DONE" "$LOG" || true)" -ge "$DRAG" ] || { echo "could not dock $DRAG letters" >&2; exit 1; }
  # The pointer leaves the window, as a child's hand leaves the screen.
  xdotool mousemove 0 0
fi
sleep "$SETTLE"
# CPU nanoseconds of every thread (schedstat: finer than the clock ticks of /proc/PID/stat).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
t0=$(cpu_ns "$pid"); s0=$(date +%s.%N)
sleep "$REST"
t1=$(cpu_ns "$pid"); s1=$(date +%s.%N)
awk -v a="$t0" -v b="$t1" -v s="$s0" -v e="$s1" 'BEGIN { printf "%.3f\n", 100 * (b - a) / 1e9 / (e - s) }'
PROBE
chmod +x "$probe"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {  # name, command... (env: READY, DRAG; GAME=1 adds the game's log and prefs)
  local name=$1
  shift
  local out
  out=$(mktemp -d)
  local extra=()
  [ "${GAME:-0}" = 1 ] && extra=(--log "$out/log" --prefs "$out/prefs.json")
  for _ in $(seq "$runs"); do
    rm -f "$out/log" "$out/prefs.json"
    LOG="$out/log" REST="$rest" SETTLE="$settle" SDL_AUDIODRIVER=dummy \
      xvfb-run -a -s "-screen 0 ${screen}x24" "$probe" "$@" "${extra[@]}" 2>/dev/null >>"$out/runs" || true
  done
  if [ -s "$out/runs" ]; then
    echo "$name $(median <"$out/runs") $(wc -l <"$out/runs")"
  else
    echo "$name - 0"
  fi
  rm -rf "$out"
}

game() {  # name, ready pattern, letters to drag, options...
  local name=$1 ready=$2 drag=$3
  shift 3
  GAME=1 READY="$ready" DRAG="$drag" measure "$name" "$program" --windowed --size 1280x720 --mute "$@"
}

results=()
for w in "${what[@]}"; do
  case "$w" in
    card-fresh) results+=("$(game card-fresh "DoImpulse" 0 --card hedgehog --seed 3)") ;;
    card-mid) results+=("$(game card-mid "DoImpulse" 3 --card puma --seed 3 --debug-positions)") ;;
    card-done) results+=("$(game card-done "WordCardPlayer.PlayNow()" 0 --card hedgehog --autoplay --seed 3)") ;;
    level) results+=("$(game level "DoImpulse" 0 --level 1 --seed 3)") ;;
    exam) results+=("$(game exam "examLog: question 1" 0 --exam 1 --seed 3)") ;;
    menu) results+=("$(game menu "first frame presented" 0)") ;;
    *) echo "idle_window: unknown screen $w" >&2; exit 2 ;;
  esac
done

peers=()
peer() {  # name, command...
  local name=$1
  shift
  command -v "$1" >/dev/null || return 0
  local home
  home=$(mktemp -d)
  peers+=("$(HOME="$home" READY="" DRAG=0 measure "$name" "$@")")
  rm -rf "$home"
}
peer KLettres klettres
peer GCompris gcompris-qt

echo "idle CPU in a window, % of one core over ${rest} s after ${settle} s at rest (median of $runs runs, Xvfb $screen):"
printf "  %-10s %8s %5s%s\n" screen "cpu %" runs "$(for p in "${peers[@]}"; do read -r n _ <<<"$p"; printf '  vs %-9s' "$n"; done)"
for r in "${results[@]}"; do
  read -r name share n <<<"$r"
  ratios=""
  for p in "${peers[@]}"; do
    read -r pname pshare _ <<<"$p"
    ratios+=$(awk -v a="$share" -v b="$pshare" 'BEGIN { if (a == "-" || b == "-") printf "  %-12s", "n/a"; else if (b > 0) printf "  x%-11.2f", a / b; else printf "  %-12s", "(peer at 0)" }')
  done
  printf "  %-10s %8s %5s%s\n" "$name" "$share" "$n" "$ratios"
done
for p in "${peers[@]}"; do
  read -r pname pshare _ <<<"$p"
  printf "  %-10s %8s\n" "$pname" "$pshare"
done
