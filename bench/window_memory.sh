#!/usr/bin/env bash
# Peak-memory bench of a window run: the real program under Xvfb plays a card to the end
# (the automated child), then its peak resident memory (VmHWM), its threads and the time
# until its window was mapped are read. Median of RUNS runs; KLettres' peak and threads
# beside it, as a ratio, when it is installed. With RENDER_DRIVER=opengl (or any SDL
# render driver) the same for that renderer.
# Usage: bench/window_memory.sh (env: PROGRAM, RUNS=3, RENDER_DRIVER)
# Not part of CI.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${PROGRAM:-$here/build/grovekeep}
runs=${RUNS:-3}
command -v xvfb-run >/dev/null || { echo "window_memory: needs xvfb-run (apt-get install xvfb xauth)" >&2; exit 1; }
command -v xwininfo >/dev/null || { echo "window_memory: needs xwininfo (apt-get install x11-utils)" >&2; exit 1; }
[ -x "$program" ] || { echo "window_memory: build $program first" >&2; exit 1; }

probe="${TMPDIR:-/tmp}/grovekeep-memory-probe.sh"
cat >"$probe" <<'PROBE'
#!/usr/bin/env bash
# In the X session: start "$@", time until a window named $NAME is mapped, wait for $READY
# in $LOG (or $SETTLE seconds), then print "peak_kib threads mapped_ms".
set -euo pipefail
start=$(date +%s%N)
"$@" &
pid=$!
trap 'kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
mapped=""
for _ in $(seq 2000); do
  if xwininfo -name "$NAME" 2>/dev/null | grep -q "IsViewable"; then
    mapped=$(( ($(date +%s%N) - start) / 1000000 )); break
  fi
  sleep 0.002
done
if [ -n "${READY:-}" ]; then
  for _ in $(seq 600); do grep -q "$READY" "$LOG" 2>/dev/null && break; sleep 0.1; done
fi
sleep "${SETTLE:-3}"
peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
threads=$(ls "/proc/$pid/task" | wc -l)
echo "$peak $threads ${mapped:-0}"
# Where the resident memory is at that moment (KiB): code of the program and its
# libraries, their data, and the heap (pictures, surfaces, fonts, sounds, the game).
awk '/^[0-9a-f]+-[0-9a-f]+ / { perms = $2; file = $6; next }
     /^Rss:/ { if (file ~ /^\//) { if (perms ~ /x/) code += $2; else data += $2 } else heap += $2 }
     END { printf "%d %d %d\n", code, data, heap > "/dev/stderr" }' "/proc/$pid/smaps"
PROBE
chmod +x "$probe"

median_col() {  # column
  awk -v c="$1" '{ print $c }' | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for _ in $(seq "$runs"); do
  rm -f "$out/log" "$out/prefs.json"
  NAME=Grovekeep LOG="$out/log" READY="WordCardPlayer.PlayNow()" SDL_AUDIODRIVER=dummy \
    SDL_RENDER_DRIVER="${RENDER_DRIVER:-}" \
    xvfb-run -a -s "-screen 0 1280x720x24" "$probe" "$program" --windowed --size 1280x720 \
    --mute --card hedgehog --autoplay --seed 3 --log "$out/log" --prefs "$out/prefs.json" \
    2>>"$out/breakdown"
done >"$out/grovekeep"
peak=$(median_col 1 <"$out/grovekeep")
threads=$(median_col 2 <"$out/grovekeep")
mapped=$(median_col 3 <"$out/grovekeep")
renderer=$(grep -o "WindowBackend: [a-z0-9_]* renderer" "$out/log" | head -1 | awk '{ print $2 }')
printf "window run of a card (%s renderer, median of %s runs, Xvfb 1280x720):\n" "${renderer:-?}" "$runs"
first=$(grep -o "first frame presented [0-9]* ms" "$out/log" | awk '{ print $4 }' | head -1)
printf "  peak RSS %6.1f MiB   threads %s   window mapped after %s ms   first frame after %s ms (last run)\n" \
  "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')" "$threads" "$mapped" "${first:-?}"
grep -E '^[0-9]+ [0-9]+ [0-9]+$' "$out/breakdown" | tail -1 |
  awk '{ printf "  resident at rest: code %.1f MiB, libraries'"'"' data %.1f MiB, heap %.1f MiB (last run)\n", $1 / 1024, $2 / 1024, $3 / 1024 }'
if command -v klettres >/dev/null; then
  for _ in $(seq "$runs"); do
    NAME=KLettres LOG=/dev/null READY="" SETTLE=5 HOME="$out" \
      xvfb-run -a -s "-screen 0 1280x720x24" "$probe" klettres 2>/dev/null
  done >"$out/klettres"
  kpeak=$(median_col 1 <"$out/klettres")
  printf "  KLettres: peak RSS %6.1f MiB   threads %s   mapped after %s ms   ratio (Grovekeep / KLettres) %.2f\n" \
    "$(awk -v k="$kpeak" 'BEGIN { print k / 1024 }')" "$(median_col 2 <"$out/klettres")" \
    "$(median_col 3 <"$out/klettres")" "$(awk -v a="$peak" -v b="$kpeak" 'BEGIN { print a / b }')"
else
  echo "  (KLettres not installed)"
fi
