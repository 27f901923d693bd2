#!/usr/bin/env bash
# Whole-game memory bench: the real program in a 1280x720 window under Xvfb for MINUTES
# minutes (default 5) of whole-game play: the automated child starts from the menu, plays
# a level's cards, its exam, comes back to the menu and goes on with the next level. Prints
# the peak resident memory (VmHWM) and the memory resident at the end, median of RUNS runs;
# with PEERS=install KLettres is installed from Debian (apt-get) and, when installed, run as
# long with a letter typed every second (xdotool), its peak printed beside as a ratio.
# Usage: bench/game_memory_window.sh (env: PROGRAM, RUNS=1, MINUTES=5, PEERS)
# Not part of CI: a run takes its minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${PROGRAM:-$here/build/grovekeep}
runs=${RUNS:-1}
minutes=${MINUTES:-5}
command -v xvfb-run >/dev/null || { echo "game_memory_window: needs xvfb-run (apt-get install xvfb xauth)" >&2; exit 1; }
[ -x "$program" ] || { echo "game_memory_window: build $program first" >&2; exit 1; }
if [ "${PEERS:-}" = install ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends klettres xdotool >/dev/null
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cat >"$out/probe.sh" <<'PROBE'
#!/usr/bin/env bash
# In the X session: run "$@" for $SECONDS_TO_RUN seconds (typing a letter a second when
# $TYPE is set), then print "peak_kib resident_kib" and end it.
set -euo pipefail
"$@" &
pid=$!
trap 'kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
for _ in $(seq "$SECONDS_TO_RUN"); do
  sleep 1
  kill -0 "$pid" 2>/dev/null || { echo "ended early" >&2; exit 1; }
  if [ -n "${TYPE:-}" ]; then xdotool type "$(printf '\x%x' $((97 + RANDOM % 26)))" 2>/dev/null || true; fi
done
awk '/^VmHWM/ { p = $2 } /^VmRSS/ { r = $2 } END { print p, r }' "/proc/$pid/status"
PROBE
chmod +x "$out/probe.sh"

median_col() { awk -v c="$1" '{ print $c }' | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
seconds=$((minutes * 60))
# Builds from before --autoplay-levels play one level and its exam from the menu, then go on.
levels=()
"$program" --help 2>/dev/null | grep -q -- --autoplay-levels && levels=(--autoplay-levels 16)
for _ in $(seq "$runs"); do
  rm -rf "$out/home" && mkdir -p "$out/home"
  HOME="$out/home" XDG_CONFIG_HOME="$out/home/config" XDG_STATE_HOME="$out/home/state" \
    SECONDS_TO_RUN="$seconds" SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1920x1080x24" "$out/probe.sh" "$program" --windowed --size 1280x720 \
    --mute --autoplay "${levels[@]}" --seed 1 --log "$out/home/log" 2>/dev/null
done >"$out/game"
peak=$(median_col 1 <"$out/game")
rss=$(median_col 2 <"$out/game")
line=$(awk -v p="$peak" -v r="$rss" -v m="$minutes" 'BEGIN { printf "Grovekeep, %d min of whole-game play: peak %.1f MiB, at the end %.1f MiB", m, p / 1024, r / 1024 }')
if command -v klettres >/dev/null && command -v xdotool >/dev/null; then
  for _ in $(seq "$runs"); do
    rm -rf "$out/home" && mkdir -p "$out/home"
    HOME="$out/home" SECONDS_TO_RUN="$seconds" TYPE=1 \
      xvfb-run -a -s "-screen 0 1920x1080x24" "$out/probe.sh" klettres 2>/dev/null
  done >"$out/peer"
  kpeak=$(median_col 1 <"$out/peer")
  line+=$(awk -v p="$peak" -v k="$kpeak" 'BEGIN { printf "   KLettres peak %.1f MiB   ratio %.2f", k / 1024, p / k }')
else
  line+="   (KLettres not installed: PEERS=install)"
fi
echo "$line (median of $runs runs)"
