#!/usr/bin/env bash
# The X server goes away under a level page in a window: the game ends by itself with a
# line saying so, its preferences saved, and a non-zero status (1); it neither spins on
# nor vanishes at once with nothing saved. Skipped (77) without Xvfb.
#   display_lost.sh PROGRAM
set -u
program=$1
command -v Xvfb >/dev/null || { echo "skipped: no Xvfb"; exit 77; }
work=$(mktemp -d)
xvfb= game=
cleanup() {
  [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A private server on a display nobody uses: Xvfb picks it and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
n=$(tr -dc 0-9 <"$work/display")
if [ -z "$n" ]; then
  echo "FAIL Xvfb did not start: $(tail -1 "$work/xvfb.log")"
  exit 1
fi

DISPLAY=":$n" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_STATE_HOME="$work/state" \
  XDG_CONFIG_HOME="$work/config" "$program" --level 1 --size 800x450 --prefs "$work/prefs.json" \
  --log "$work/log" >"$work/out" 2>&1 &
game=$!
for _ in $(seq 200); do grep -q "WindowBackend: .* renderer" "$work/log" 2>/dev/null && break; sleep 0.05; done
sleep 1  # the page is up and its run history counted
kill "$xvfb"
wait "$xvfb" 2>/dev/null
xvfb=
# The game must end by itself; after 20 s it is taken as stuck.
for _ in $(seq 200); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then
  echo "FAIL the game still runs 20 s after its display went away"
  exit 1
fi
wait "$game"
status=$?
game=
failures=0
if [ "$status" -ne 1 ]; then
  echo "FAIL status $status (want 1)"; failures=$((failures + 1))
fi
if ! grep -q "the display is lost (the connection to the X server :$n is broken)" "$work/log"; then
  echo "FAIL no line saying the display is lost"; failures=$((failures + 1))
fi
if ! python3 -c 'import json, sys; assert json.load(open(sys.argv[1]))["ints"]["RCNT"] >= 1' \
  "$work/prefs.json" 2>/dev/null; then
  echo "FAIL the preferences (the run count) were not saved"; failures=$((failures + 1))
fi
if [ "$failures" -ne 0 ]; then
  sed 's/^/    /' "$work/out" | tail -5
else
  echo "ok   the X server killed under a level page"
fi
exit "$failures"
