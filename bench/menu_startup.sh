#!/usr/bin/env bash
# Start-up of the level menu, the whole process: from exec to the exit after the first
# frame was presented (--frames 1), so an upper bound of "process start to first frame".
# Headless, and in a window under Xvfb when xvfb-run is there. Median of RUNS runs (ms).
# Usage: bench/menu_startup.sh (env: PROGRAM, RUNS=9). The aim: under 150 ms.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${PROGRAM:-$here/build/grovekeep}
runs=${RUNS:-9}
[ -x "$program" ] || { echo "menu_startup: build $program first" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_STATE_HOME="$out/state" XDG_CONFIG_HOME="$out/config" SDL_AUDIODRIVER=dummy
prefs='{"version": 1, "floats": {}, "ints": {}, "strings": {"AppVersionList": "10"}}'

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

cat > "$out/time.sh" <<'TIME'
#!/usr/bin/env bash
# Prints the ms from exec to exit of "$@", RUNS times.
for _ in $(seq "$RUNS"); do
  printf '%s' "$PREFS" > "$OUT/prefs.json"
  s=$(date +%s%N)
  "$@" --prefs "$OUT/prefs.json" --frames 1 > /dev/null 2>&1
  e=$(date +%s%N)
  echo $(( (e - s) / 1000000 ))
done
TIME
chmod +x "$out/time.sh"
export RUNS=$runs PREFS=$prefs OUT=$out
"$program" --headless --frames 1 --prefs "$out/warm.json" > /dev/null 2>&1  # warm the file cache
echo "menu_startup: headless 1920x1080 $("$out/time.sh" "$program" --headless | median) ms"
if command -v xvfb-run > /dev/null; then
  ms=$(xvfb-run -a -s "-screen 0 1280x720x24" "$out/time.sh" "$program" --windowed --size 1280x720 --mute | median)
  echo "menu_startup: window 1280x720 (Xvfb) $ms ms"
fi
