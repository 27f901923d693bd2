#!/usr/bin/env bash
# CI smoke test: the sanitizer build in a window under Xvfb, the level menu for a few seconds.
# Leaks of the system's libraries are suppressed by name (.ci/lsan.supp); the GL driver is
# preloaded so that it stays loaded until the leak check at exit (a driver that was unloaded
# shows as "<unknown module>", which no suppression can name). Any other leak, or any
# address or undefined-behaviour report, fails.
set -euo pipefail
export SDL_AUDIODRIVER=dummy
here=$(cd "$(dirname "$0")/../.." && pwd)
program="$here/build-asan/grovekeep"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
[ -x "$program" ] || { echo "asan_window: build the asan preset first" >&2; exit 1; }
preload=$(gcc -print-file-name=libasan.so)
for driver in /usr/lib/*/dri/swrast_dri.so; do [ -e "$driver" ] && preload="$preload $driver"; done
set +e
xvfb-run -a -s "-screen 0 1280x720x24" env LD_PRELOAD="$preload" \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  LSAN_OPTIONS="suppressions=$here/.ci/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$program" --data-dir "$here/assets" --windowed --size 800x450 --mute --frames 240 \
  --prefs "$out/prefs.json" --log "$out/run.log" >"$out/stdout" 2>"$out/stderr"
rc=$?
set -e
if [ "$rc" -ne 0 ] || grep -q "ERROR: AddressSanitizer\|ERROR: LeakSanitizer\|runtime error" "$out/stderr"; then
  echo "asan_window: status $rc" >&2
  grep -v '^\[info\]' "$out/stderr" | head -n 80 >&2
  exit 1
fi
grep -q "exit after 240 frames" "$out/run.log" || { echo "asan_window: the run did not finish" >&2; exit 1; }
echo "asan_window: 240 windowed frames of the sanitizer build, no leak of ours, no report"
