#!/usr/bin/env bash
# CI smoke test: the real program in a window under Xvfb. 1) It writes a screenshot of the
# demo scene, which must be the window's size and far from blank. 2) A real mouse drag
# (xdotool) moves the demo's box: the log shows the drag begin and end.
set -euo pipefail
export SDL_AUDIODRIVER=dummy
here=$(cd "$(dirname "$0")/../.." && pwd)
program="$here/build/grovekeep"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
[ -x "$program" ] || { echo "demo_window: build the program first" >&2; exit 1; }

# 1) Screenshot at frame 30 of a 1024 x 576 window, then exit.
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$program" --demo --data-dir "$here/assets" --windowed --size 1024x576 --mute \
  --screenshot "$out/demo.png" --at-frame 30 --frames 600 --log "$out/shot.log"
[ -n "${DEMO_WINDOW_KEEP:-}" ] && cp "$out/demo.png" "$DEMO_WINDOW_KEEP"
size=$(identify -format '%wx%h' "$out/demo.png")
colours=$(convert "$out/demo.png" -format '%k' info:)
spread=$(convert "$out/demo.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
echo "demo_window: screenshot $size, $colours colours, grey spread $spread"
[ "$size" = "1024x576" ] || { echo "demo_window: wrong screenshot size $size" >&2; exit 1; }
[ "$colours" -gt 200 ] || { echo "demo_window: screenshot looks blank ($colours colours)" >&2; exit 1; }
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || { echo "demo_window: screenshot has no contrast" >&2; exit 1; }

# 2) Drag the box (its centre is at 128, 464 in window points at this size) with the mouse.
cat > "$out/drag.sh" <<'DRAG'
#!/usr/bin/env bash
set -euo pipefail
export SDL_AUDIODRIVER=dummy
"$1" --demo --data-dir "$2" --windowed --size 1024x576 --mute --log "$3" &
pid=$!
for _ in $(seq 100); do grep -q "Demo: UI scene built" "$3" 2>/dev/null && break; sleep 0.1; done
sleep 0.5
wid=$(xdotool search --sync --name Grovekeep | head -1)
xdotool mousemove --window "$wid" 128 464 && sleep 0.2
xdotool mousedown 1 && sleep 0.2
for x in 160 220 300 400 500; do xdotool mousemove --window "$wid" "$x" 400; sleep 0.1; done
xdotool mouseup 1
for _ in $(seq 50); do grep -q "Demo: drag ends" "$3" 2>/dev/null && break; sleep 0.1; done
kill -TERM "$pid"
wait "$pid"
DRAG
xvfb-run -a -s "-screen 0 1280x720x24" bash "$out/drag.sh" "$program" "$here/assets" "$out/drag.log"
grep -q "Demo: drag begins" "$out/drag.log" || { echo "demo_window: the mouse drag did not begin" >&2; exit 1; }
grep -q "Demo: drag ends at (500, 176)" "$out/drag.log" || {
  echo "demo_window: the drag did not end where the mouse was released" >&2
  grep "Demo:" "$out/drag.log" >&2
  exit 1
}
echo "demo_window: ok"
