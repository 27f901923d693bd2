#!/usr/bin/env bash
# A broken set-up ends the program with a clear message and status 1, never an abort:
# a wrong --data-dir, a missing or broken localization table, no display for a window.
# No sound device plays silently with one line of ours and none of libasound's.
#   broken_setup.sh PROGRAM ASSETS
set -u
program=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME STATUS PATTERN [ENV...] -- ARGS...: runs the program, checks status and stderr.
expect() {
  local name=$1 status=$2 pattern=$3
  shift 3
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  env "${envs[@]}" "$program" --prefs "$work/prefs.json" "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  if [ "$rc" -ne "$status" ] || ! grep -q -- "$pattern" "$work/err" ||
     grep -q "terminate called\|ALSA lib" "$work/err"; then
    echo "FAIL $name: status $rc (want $status), stderr:"
    sed 's/^/    /' "$work/err" | tail -8
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# A content pack like the shipped one but for its localization table.
pack() {
  local dir="$work/$1"
  mkdir -p "$dir"
  for entry in "$assets"/*; do
    [ "$(basename "$entry")" = MyLocalizationData.json ] || ln -s "$entry" "$dir/"
  done
  echo "$dir"
}

touch "$work/a-file"
headless=(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
expect "data dir missing" 1 "is not a folder" "${headless[@]}" -- \
  --headless --frames 2 --data-dir "$work/none"
expect "data dir is a file" 1 "is not a folder" "${headless[@]}" -- \
  --headless --frames 2 --data-dir "$work/a-file"
missing=$(pack missing)
expect "table missing" 1 "cannot go on: .*MyLocalizationData" "${headless[@]}" -- \
  --headless --frames 2 --card owl --data-dir "$missing"
empty=$(pack empty); : >"$empty/MyLocalizationData.json"
expect "table empty" 1 "cannot go on: .*can't read MyLocalizationData" "${headless[@]}" -- \
  --headless --frames 2 --card owl --data-dir "$empty"
truncated=$(pack truncated); head -c 300 "$assets/MyLocalizationData.json" >"$truncated/MyLocalizationData.json"
expect "table truncated" 1 "cannot go on: .*parse error" "${headless[@]}" -- \
  --headless --frames 2 --card owl --data-dir "$truncated"
corrupt=$(pack corrupt); echo '{"GoogleSheets": [{"Name": "UI", "SheetId": 1e20, "LanguageList": []}]}' >"$corrupt/MyLocalizationData.json"
expect "table corrupt" 1 "cannot go on: .*SheetId 1e+20 is out of range" "${headless[@]}" -- \
  --headless --frames 2 --card owl --data-dir "$corrupt"

# A window with no display reachable (as over ssh): say so, hint at --headless.
mkdir -p "$work/runtime"
expect "no display" 1 "run it with --headless" -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
  XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy -- --frames 2
# No sound device: ALSA asked for a device that is nowhere.
expect "no sound device" 0 "no sound device" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa \
  AUDIODEV=grovekeep-no-such-device -- --frames 2
if [ "$(grep -c "no sound device" "$work/err")" -ne 1 ]; then
  echo "FAIL no sound device: said more than once"; failures=$((failures + 1))
fi
exit "$failures"
