#!/usr/bin/env bash
# CI: screenshots of the level menu taken headless (no display needed): fresh and with
# progress at 1024x768, 1920x1080 and 2560x1080, a portrait-ish 768x1024, the parental
# gate, the menu, settings and About in both interface languages, and the rating dialog and
# the like-question. Each must have the asked size and be far from blank. MENU_SHOTS_KEEP=DIR keeps them
# (for a look); otherwise they are removed.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
program="$here/build/grovekeep"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_STATE_HOME="$out/state" XDG_CONFIG_HOME="$out/config"
[ -x "$program" ] || { echo "menu_screenshots: build the program first" >&2; exit 1; }

# A run history that is not a new install (no welcome popup), with and without progress.
fresh='{"version": 1, "floats": {}, "ints": {}, "strings": {"AppVersionList": "10"}}'
progress='{"version": 1, "floats": {}, "ints": {"Level-0": 3, "Level-1": 1, "Level-2": 2,
  "Level-3": 3, "Level-4": 1}, "strings": {"AppVersionList": "10"}}'

# A popup opens once the services are up (about a second in): its shots are taken later,
# and each must differ from the fresh menu of its size (else it was not shown).
shoot() {  # name, size, prefs json, extra options...
  local name=$1 size=$2 prefs=$3 frame=60
  shift 3
  case " $* " in *" --popup "*) frame=180 ;; esac
  printf '%s' "$prefs" > "$out/$name.json"
  "$program" --headless --data-dir "$here/assets" --size "$size" --prefs "$out/$name.json" \
    --screenshot "$out/$name.png" --at-frame "$frame" --log "$out/$name.log" "$@" > /dev/null 2>&1 ||
    { echo "menu_screenshots: $name failed" >&2; tail -5 "$out/$name.log" >&2; exit 1; }
  local got colours
  got=$(identify -format '%wx%h' "$out/$name.png")
  colours=$(convert "$out/$name.png" -format '%k' info:)
  echo "menu_screenshots: $name $got, $colours colours"
  [ "$got" = "$size" ] || { echo "menu_screenshots: $name is $got, not $size" >&2; exit 1; }
  [ "$colours" -gt 500 ] || { echo "menu_screenshots: $name looks blank" >&2; exit 1; }
  if [ "$frame" != 60 ] && cmp -s "$out/$name.png" "$out/menu-fresh-$size.png"; then
    echo "menu_screenshots: $name shows no popup (the same as the plain menu)" >&2; exit 1
  fi
  if grep -q "\[error\]" "$out/$name.log"; then
    echo "menu_screenshots: $name logged errors" >&2; grep "\[error\]" "$out/$name.log" >&2; exit 1
  fi
}

for size in 1024x768 1920x1080 2560x1080; do
  shoot "menu-fresh-$size" "$size" "$fresh"
  shoot "menu-progress-$size" "$size" "$progress"
done
shoot "menu-portrait-768x1024" 768x1024 "$progress"
shoot "gate-1920x1080" 1920x1080 "$fresh" --popup gate
shoot "locked-1024x768" 1024x768 "$fresh" --popup locked
for lang in Russian Ukrainian; do
  shoot "menu-$lang-1920x1080" 1920x1080 "$fresh" --system-language "$lang"
  for dialog in settings about; do
    shoot "$dialog-$lang-1920x1080" 1920x1080 "$fresh" --system-language "$lang" --popup "$dialog"
  done
done
shoot "settings-1024x768" 1024x768 "$fresh" --popup settings
shoot "rate-1920x1080" 1920x1080 "$fresh" --popup rate
shoot "like-1024x768" 1024x768 "$fresh" --popup like
if [ -n "${MENU_SHOTS_KEEP:-}" ]; then
  mkdir -p "$MENU_SHOTS_KEEP" && cp "$out"/*.png "$MENU_SHOTS_KEEP"/
fi
echo "menu_screenshots: ok"
