#!/usr/bin/env bash
# CI smoke test: the play scene in a 1920x1080 window under Xvfb. Level 1 with six cards
# opened, the automated child turns the pages by the next button and by swipes; the script
# checks that the pages turned and prints the mean frame time of every turn (a figure to
# read, not a pass mark: the CI machine's speed is not the game's).
set -euo pipefail
export SDL_AUDIODRIVER=dummy
here=$(cd "$(dirname "$0")/../.." && pwd)
program="$here/build/grovekeep"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
[ -x "$program" ] || { echo "play_window: build the program first" >&2; exit 1; }
printf '{"floats":{},"ints":{"Level-0-open":6},"strings":{},"version":1}' >"$out/prefs.json"
XDG_STATE_HOME="$out/state" XDG_CONFIG_HOME="$out/config" \
  xvfb-run -a -s "-screen 0 1920x1080x24" \
  "$program" --data-dir "$here/assets" --windowed --size 1920x1080 --mute --seed 1 \
  --prefs "$out/prefs.json" --level 1 --autoplay --frames 3000 --log "$out/play.log" >/dev/null 2>&1
turns=$(grep -c "NEXT_CurrentPageIdx" "$out/play.log" || true)
[ "$turns" -ge 5 ] || { echo "play_window: only $turns pages turned" >&2; exit 1; }
grep -o "StopTransition, averageDeltaTime:[0-9.]*" "$out/play.log" |
  awk -F: '{ ms = $2 * 1000; printf "play_window: turn %d, %.1f ms a frame (%.0f fps)\n", NR, ms, 1000 / ms }'
echo "play_window: $turns pages turned"
