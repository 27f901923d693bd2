#!/usr/bin/env bash
# --prefs on a file that is not a preferences file (a mistyped ~/.bashrc) is refused with a
# message and status 1, and the file and its folder are left exactly as they were; a
# damaged file of the game's own is set aside and the run goes on with status 0.
#   prefs_not_ours.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_STATE_HOME="$work/state" \
  XDG_CONFIG_HOME="$work/config"

fail() {
  echo "FAIL $1"
  sed 's/^/    /' "$work/err" | tail -4
  failures=$((failures + 1))
}

# refused NAME CONTENT: the program refuses the file and touches nothing.
refused() {
  local name=$1 dir="$work/$1"
  mkdir -p "$dir"
  printf '%s' "$2" >"$dir/file"
  cp -p "$dir/file" "$work/before"
  "$program" --headless --frames 30 --size 320x180 --prefs "$dir/file" >/dev/null 2>"$work/err"
  local rc=$?
  if [ "$rc" -ne 1 ]; then fail "$name: status $rc (want 1)"; return; fi
  grep -q "is not a preferences file (.*); it is left untouched" "$work/err" ||
    { fail "$name: no message"; return; }
  cmp -s "$dir/file" "$work/before" || { fail "$name: the file changed"; return; }
  [ "$(ls -A "$dir")" = file ] || { fail "$name: the folder holds $(ls -A "$dir" | tr '\n' ' ')"; return; }
  echo "ok   $name"
}

refused "shell script" $'# ~/.bashrc\nexport PATH="$HOME/bin:$PATH"\n'
refused "JSON array" '[1, 2, 3]'
refused "another program's JSON" '{"name": "notes", "private": true}'

# A file of ours cut short: set aside whole, a new one written, status 0.
mkdir -p "$work/ours"
printf '{\n  "floats": {},\n  "ints": {\n    "Level-0": 3,\n    "Lev' >"$work/ours/prefs.json"
"$program" --headless --frames 30 --size 320x180 --prefs "$work/ours/prefs.json" >/dev/null \
  2>"$work/err"
rc=$?
if [ "$rc" -ne 0 ]; then
  fail "ours cut short: status $rc (want 0)"
elif ! grep -q "is unreadable (not JSON); kept as" "$work/err" ||
  [ "$(ls "$work/ours" | grep -c '^prefs.json.corrupt-')" -ne 1 ] ||
  ! python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$work/ours/prefs.json"; then
  fail "ours cut short: not set aside and replaced"
else
  echo "ok   ours cut short"
fi
exit "$failures"
