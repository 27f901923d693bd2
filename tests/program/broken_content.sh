#!/usr/bin/env bash
# Content that is missing or broken plays on with a default, and says so: one warning that
# names the file (or the folder), once however often it is asked for, and status 0.
#   broken_content.sh PROGRAM ASSETS
set -u
program=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_STATE_HOME="$work/state" \
  XDG_CONFIG_HOME="$work/config"

# pack NAME: a copy of the shipped content pack to break.
pack() {
  cp -r "$assets" "$work/$1"
  echo "$work/$1"
}

# expect NAME PACK LINE ARGS...: a headless run on PACK logs LINE exactly once.
expect() {
  local name=$1 dir=$2 line=$3
  shift 3
  "$program" --headless --size 640x360 --seed 2 --prefs "$work/prefs.json" --data-dir "$dir" \
    --log "$work/log" "$@" >/dev/null 2>&1
  local rc=$? count
  count=$(grep -cF -- "$line" "$work/log")
  if [ "$rc" -ne 0 ] || [ "$count" -ne 1 ]; then
    echo "FAIL $name: status $rc (want 0), the line came $count times (want 1): $line"
    grep -v '^\[info\]' "$work/log" | sed 's/^/    /' | tail -6
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# The hedgehog's card (ЁЖ) played to its end: Ж sounds when dragged and when spelled.
card=(--card hedgehog --autoplay --frames 1800)

letter=$(pack letter); rm "$letter/Letters/Ж.ogg"
expect "a letter's sound missing" "$letter" \
  "[warning] Play sound: no sound file 'Letters/Ж.ogg' in '$letter'; it stays silent" "${card[@]}"

letters=$(pack letters); rm -r "$letters/Letters"
expect "every letter's sound missing" "$letters" \
  "[warning] Play sound: the folder 'Letters' is missing from '$letters'; its sounds stay silent" \
  "${card[@]}"

border=$(pack border); echo '{"border": [32, 32' >"$border/Sprites/letter_drag.json"
expect "a sprite's border broken" "$border" \
  "[warning] Sprite: ignoring $border/Sprites/letter_drag.json: not JSON; the picture is drawn" \
  "${card[@]}"

picture=$(pack picture)
head -c 6000 "$assets/Images/hedgehog.jpg" >"$picture/Images/hedgehog.jpg"
expect "a card's picture cut short" "$picture" \
  "[warning] Texture: $picture/Images/hedgehog.jpg is cut short (no end-of-picture marker)" \
  "${card[@]}"

# A menu icon cut short is decoded (and refused) on a loader thread first.
icon=$(pack icon); head -c 156 "$assets/MenuIcons/bull.png" >"$icon/MenuIcons/bull.png"
expect "a menu icon cut short" "$icon" \
  "[warning] Texture: cannot load $icon/MenuIcons/bull.png" --frames 120
exit "$failures"
