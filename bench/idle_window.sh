#!/usr/bin/env bash
# Idle bench: CPU time of the real program in a window under Xvfb over ten seconds at rest.
#   card   the card scene after the automated child completed it and the word was spoken
#   menu   the start scene (the level menu), left alone after start-up; its endless
#          animations (the next level's pulse, the shines) rest 10 s after the last input,
#          so the measure starts 12 s after start-up
# Prints the share of one core (user + system time from /proc over wall time), the median
# of RUNS runs, and the same for KLettres when it is installed, with the ratio.
# Usage: bench/idle_window.sh [card|menu|all] (env: PROGRAM, RUNS=3, SECONDS_AT_REST=10)
# Not part of CI: it takes half a minute per run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${PROGRAM:-$here/build/grovekeep}
runs=${RUNS:-3}
rest=${SECONDS_AT_REST:-10}
what=${1:-all}
command -v xvfb-run >/dev/null || { echo "idle_window: needs xvfb-run (apt-get install xvfb xauth)" >&2; exit 1; }
[ -x "$program" ] || { echo "idle_window: build $program first" >&2; exit 1; }

cat >"${TMPDIR:-/tmp}/grovekeep-idle-probe.sh" <<'PROBE'
#!/usr/bin/env bash
# In the X session: start "$@" logging to $LOG, wait for $READY in the log (or $SETTLE
# seconds), settle, then print the CPU share over $REST seconds.
set -euo pipefail
"$@" &
pid=$!
trap 'kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
if [ -n "${READY:-}" ]; then
  for _ in $(seq 600); do grep -q "$READY" "$LOG" 2>/dev/null && break; sleep 0.1; done
  grep -q "$READY" "$LOG" || { echo "never ready" >&2; exit 1; }
fi
sleep "${SETTLE:-3}"
# CPU nanoseconds of every thread (schedstat: finer than the clock ticks of /proc/PID/stat).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
t0=$(cpu_ns "$pid"); s0=$(date +%s.%N)
sleep "$REST"
t1=$(cpu_ns "$pid"); s1=$(date +%s.%N)
awk -v a="$t0" -v b="$t1" -v s="$s0" -v e="$s1" \
  'BEGIN { printf "%.3f\n", 100 * (b - a) / 1e9 / (e - s) }'
PROBE
probe="${TMPDIR:-/tmp}/grovekeep-idle-probe.sh"
chmod +x "$probe"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {  # name, ready pattern, command...
  local name=$1 ready=$2
  shift 2
  local out
  out=$(mktemp -d)
  for _ in $(seq "$runs"); do
    rm -f "$out/log" "$out/prefs.json"
    LOG="$out/log" READY="$ready" REST="$rest" SDL_AUDIODRIVER=dummy \
      xvfb-run -a -s "-screen 0 1280x720x24" "$probe" "$@" --log "$out/log" --prefs "$out/prefs.json" 2>/dev/null
  done | median >"$out/median"
  echo "$name $(cat "$out/median")"
  rm -rf "$out"
}

results=()
if [ "$what" = card ] || [ "$what" = all ]; then
  # Completed, spelled and spoken: the automated child's last tap replays the word.
  results+=("$(measure card "WordCardPlayer.PlayNow()" "$program" --windowed --size 1280x720 --mute \
    --card hedgehog --autoplay --seed 3)")
fi
if [ "$what" = menu ] || [ "$what" = all ]; then
  results+=("$(SETTLE=12 measure menu "" "$program" --windowed --size 1280x720 --mute)")
fi
klettres=""
if command -v klettres >/dev/null; then
  out=$(mktemp -d)
  for _ in $(seq "$runs"); do
    LOG=/dev/null READY="" SETTLE=5 REST="$rest" HOME="$out" \
      xvfb-run -a -s "-screen 0 1280x720x24" "$probe" klettres 2>/dev/null
  done | median >"$out/median"
  klettres=$(cat "$out/median")
  rm -rf "$out"
fi
echo "idle CPU, % of one core over ${rest} s at rest (median of $runs runs, Xvfb 1280x720):"
for r in "${results[@]}"; do
  read -r name share <<<"$r"
  if [ -n "$klettres" ]; then
    ratio=$(awk -v a="$share" -v b="$klettres" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a (KLettres at 0)" }')
    printf "  %-5s %7s %%   KLettres %7s %%   ratio %s\n" "$name" "$share" "$klettres" "$ratio"
  else
    printf "  %-5s %7s %%   (KLettres not installed)\n" "$name" "$share"
  fi
done
