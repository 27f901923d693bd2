#!/usr/bin/env bash
# CI smoke test: the real program starts on the level menu in a window under Xvfb; a real
# mouse click (xdotool) on level 1 fades to the play scene, which the log shows loading.
# Escape goes back to the menu, and two quick Escape presses there quit the program.
set -euo pipefail
export SDL_AUDIODRIVER=dummy
here=$(cd "$(dirname "$0")/../.." && pwd)
program="$here/build/grovekeep"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_STATE_HOME="$out/state" XDG_CONFIG_HOME="$out/config"
[ -x "$program" ] || { echo "menu_window: build the program first" >&2; exit 1; }
# Not a new install: no welcome popup over the menu.
printf '%s' '{"version": 1, "floats": {}, "ints": {}, "strings": {"AppVersionList": "10"}}' \
  > "$out/prefs.json"

cat > "$out/play.sh" <<'PLAY'
#!/usr/bin/env bash
set -euo pipefail
program=$1 assets=$2 out=$3
log="$out/menu.log"
"$program" --data-dir "$assets" --windowed --size 1024x576 --mute --prefs "$out/prefs.json" \
  --debug-positions --log "$log" &
pid=$!
trap 'kill -TERM "$pid" 2>/dev/null || true' EXIT
wait_for() {  # pattern, tenths of a second, count (default 1)
  for _ in $(seq "$2"); do
    n=$(grep -c "$1" "$log" 2>/dev/null || true)
    [ "${n:-0}" -ge "${3:-1}" ] && return 0
    sleep 0.1
  done
  return 1
}
wait_for "menu-debug: level=1 " 150 || { echo "menu_window: the menu did not start" >&2; exit 1; }
wid=$(xdotool search --sync --name Grovekeep | head -1)
import -window "$wid" "$out/menu.png"
at=$(grep "menu-debug: level=1 " "$log" | tail -1 | sed -E 's/.* at=([0-9-]+),([0-9-]+).*/\1 \2/')
read -r x y <<<"$at"
echo "menu_window: click level 1 at $x,$y"
xdotool mousemove --window "$wid" "$x" "$y"; sleep 0.2
xdotool click 1
wait_for "Scene 'Scene_Play' loaded" 60 || { echo "menu_window: the play scene did not load" >&2; exit 1; }
sleep 1.5
xdotool key --window "$wid" Escape
wait_for "Scene 'Scene_Main' loaded" 60 2 || { echo "menu_window: Escape did not go back" >&2; exit 1; }
sleep 2
xdotool key --window "$wid" Escape; sleep 0.15
# The second press quits at once: the window may be gone before xdotool sends the release.
xdotool key --window "$wid" Escape 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "menu_window: two Escape presses did not quit" >&2; exit 1; fi
wait "$pid" || { echo "menu_window: the program failed" >&2; exit 1; }
trap - EXIT
PLAY
xvfb-run -a -s "-screen 0 1280x720x24" bash "$out/play.sh" "$program" "$here/assets" "$out"
log="$out/menu.log"
grep -q "AppSceneLoader.LoadSceneTransition: Scene_Play" "$log"
grep -q "QuitOnDoubleBackKey: second press, quitting" "$log" || { echo "menu_window: no double-press quit" >&2; exit 1; }
colours=$(convert "$out/menu.png" -format '%k' info:)
echo "menu_window: menu screenshot, $colours colours"
[ "$colours" -gt 200 ] || { echo "menu_window: the menu screenshot looks blank" >&2; exit 1; }
[ -n "${MENU_WINDOW_KEEP:-}" ] && mkdir -p "$MENU_WINDOW_KEEP" && cp "$out/menu.png" "$out/menu.log" "$MENU_WINDOW_KEEP"/
echo "menu_window: ok"
