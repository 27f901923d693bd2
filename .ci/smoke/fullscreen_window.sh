#!/usr/bin/env bash
# CI smoke test: --fullscreen on an X server without a window manager (plain Xvfb, whose
# screen is unlike the default window size) fills the whole screen, not the top-left
# 1280x720 of it; --size below the smallest playable side is raised to it.
set -euo pipefail
export SDL_AUDIODRIVER=dummy
here=$(cd "$(dirname "$0")/../.." && pwd)
program="$here/build/grovekeep"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
size_of() { /usr/bin/python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }

xvfb-run -a -s "-screen 0 2600x1400x24" "$program" --fullscreen --mute --prefs "$out/p.json" \
  --screenshot "$out/full.png" --at-frame 20 >"$out/full.log" 2>&1
got=$(size_of "$out/full.png")
[ "$got" = 2600x1400 ] || { echo "fullscreen_window: fullscreen drew $got of a 2600x1400 screen" >&2; exit 1; }

xvfb-run -a -s "-screen 0 1280x1024x24" "$program" --windowed --size 200x100 --mute \
  --prefs "$out/p.json" --screenshot "$out/small.png" --at-frame 20 >"$out/small.log" 2>&1
got=$(size_of "$out/small.png")
[ "$got" = 320x320 ] || { echo "fullscreen_window: a 200x100 window drew $got, not 320x320" >&2; exit 1; }
grep -q "smallest at which a card is playable" "$out/small.log" ||
  { echo "fullscreen_window: no line about the raised size" >&2; exit 1; }
echo "fullscreen_window: fullscreen 2600x1400, a 200x100 window raised to 320x320"
