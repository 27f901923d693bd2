#!/usr/bin/env bash
# CI smoke test: a real window under Xvfb carries the icon (_NET_WM_ICON) and the class
# (WM_CLASS) that the installed desktop entry names in StartupWMClass, so a desktop shows
# the game's icon and matches its window to its menu entry.
set -euo pipefail
export SDL_AUDIODRIVER=dummy
here=$(cd "$(dirname "$0")/../.." && pwd)
program="$here/build/grovekeep"
entry=$(ls "$here"/build/packaging/*.desktop)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || { echo "window_identity: $entry names no StartupWMClass" >&2; exit 1; }
cat >"$out/look.sh" <<'LOOK'
#!/usr/bin/env bash
"$1" --windowed --size 640x360 --mute --frames 900 --prefs "$2/prefs.json" >"$2/run.out" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  id=$(xdotool search --pid "$pid" 2>/dev/null | head -n 1 || true)
  [ -n "$id" ] && break
  sleep 0.1
done
[ -n "$id" ] && xprop -id "$id" WM_CLASS _NET_WM_ICON | head -n 3 >"$2/props"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
LOOK
xvfb-run -a -s "-screen 0 1280x720x24" bash "$out/look.sh" "$program" "$out"
props=$(cat "$out/props" 2>/dev/null || true)
echo "$props" | grep -qF "WM_CLASS(STRING) = \"$wanted\", \"$wanted\"" ||
  { echo "window_identity: WM_CLASS is not $wanted:" >&2; echo "$props" >&2; tail -5 "$out/run.out" >&2; exit 1; }
echo "$props" | grep -q "Icon (128 x 128)" ||
  { echo "window_identity: no 128x128 _NET_WM_ICON:" >&2; echo "$props" >&2; exit 1; }
echo "window_identity: WM_CLASS $wanted as the desktop entry says, a 128x128 icon"
