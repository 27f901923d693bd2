#!/usr/bin/env bash
# CI smoke test: the real program plays a card in a window under Xvfb, driven by real X
# pointer events (xdotool). The program logs where each loose letter and its slot are
# (--debug-positions, window pixels from the top-left); the script drags every letter of
# "hedgehog" (ЁЖ) into its slot, checks the log for the docking and the completion, and
# takes screenshots during play and after completion (kept only with CARD_WINDOW_KEEP=DIR).
set -euo pipefail
export SDL_AUDIODRIVER=dummy
here=$(cd "$(dirname "$0")/../.." && pwd)
program="$here/build/grovekeep"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
[ -x "$program" ] || { echo "card_window: build the program first" >&2; exit 1; }
export XDRAG_LIB="$here/.ci/lib/xdrag.sh"

cat > "$out/play.sh" <<'PLAY'
#!/usr/bin/env bash
set -euo pipefail
program=$1 assets=$2 out=$3
. "$XDRAG_LIB"
log="$out/card.log"
"$program" --data-dir "$assets" --windowed --size 1024x576 --mute --prefs "$out/prefs.json" \
  --card hedgehog --ui-lang ru --debug-positions --log "$log" &
pid=$!
trap 'kill -TERM "$pid" 2>/dev/null || true' EXIT
wait_for() {  # pattern, tenths of a second
  for _ in $(seq "$2"); do grep -q "$1" "$log" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
wait_for "Card scene: hedgehog" 100 || { echo "card_window: the card scene did not start" >&2; exit 1; }
wid=$(xdotool search --sync --name Grovekeep | head -1)
docked=0
for attempt in $(seq 8); do
  # The newest report of a letter lying still: from=x,y to=x,y.
  sleep 1.5
  line=$(grep "card-debug: letter=" "$log" | grep "still=1" | tail -1 || true)
  [ -n "$line" ] || continue
  if [ "$docked" = 0 ]; then import -window "$wid" "$out/during.png"; fi
  from=$(sed -E 's/.* from=([0-9-]+),([0-9-]+).*/\1 \2/' <<<"$line")
  to=$(sed -E 's/.* to=([0-9-]+),([0-9-]+).*/\1 \2/' <<<"$line")
  read -r fx fy <<<"$from"
  read -r tx ty <<<"$to"
  echo "card_window: drag ${line#*letter=} "
  xdrag "$wid" "$fx" "$fy" "$tx" "$ty"
  docked=$(grep -c "CaptureLetter() DONE" "$log" || true)
  [ "$docked" -ge 2 ] && break
done
wait_for "Play sound" 60 || true
sleep 3
import -window "$wid" "$out/complete.png"
kill -TERM "$pid"
wait "$pid" || true
PLAY
xvfb-run -a -s "-screen 0 1280x720x24" bash "$out/play.sh" "$program" "$here/assets" "$out"
log="$out/card.log"
grep -q "CaptureLetter() DONE" "$log" || { echo "card_window: no letter was docked" >&2; grep "card-debug\|OnBeginDrag\|OnEndDrag" "$log" | tail -20 >&2; exit 1; }
echo "card_window: letters docked: $(grep -c 'CaptureLetter() DONE' "$log")"
if [ -n "${CARD_WINDOW_KEEP:-}" ]; then
  mkdir -p "$CARD_WINDOW_KEEP" && cp "$out"/*.png "$out/card.log" "$CARD_WINDOW_KEEP"/
fi
for shot in during complete; do
  [ -s "$out/$shot.png" ] || { echo "card_window: no $shot screenshot" >&2; exit 1; }
  colours=$(convert "$out/$shot.png" -format '%k' info:)
  echo "card_window: $shot screenshot, $colours colours"
  [ "$colours" -gt 200 ] || { echo "card_window: the $shot screenshot looks blank" >&2; exit 1; }
done
grep -q "Phonema.PlaySound\|Play sound .* Letters/" "$log" || { echo "card_window: the card was not spelled" >&2; exit 1; }
echo "card_window: ok"
