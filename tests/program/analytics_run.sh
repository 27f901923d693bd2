#!/bin/sh
# A headless run of the card scene in fresh XDG folders: with analytics on, the local file
# holds the start events with their parameters; with --analytics off no file is written.
# Usage: analytics_run.sh PROGRAM on|off
set -eu
program=$1
mode=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
XDG_STATE_HOME="$dir/state" XDG_CONFIG_HOME="$dir/config" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
    "$program" --card owl --headless --frames 300 --size 480x270 --seed 3 \
    --system-language Ukrainian --analytics "$mode" --prefs "$dir/prefs.json" --log "$dir/log"
file="$dir/state/grovekeep/analytics.jsonl"
grep -q '### FBA Log StartValues' "$dir/log"
if [ "$mode" = off ]; then
    test ! -e "$file"
    exit 0
fi
python3 - "$file" <<'PY'
import json, sys
lines = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
names = [e["event"] for e in lines]
assert names == ["Start_Values", "AppSettings"], names
start = lines[0]["params"]
assert list(start) == ["AppVersion", "RunKind", "AppVersionHistory", "AppLanguage", "SysLanguage"], start
assert start["RunKind"] == "New Install", start
assert start["AppVersion"].endswith(" GP"), start
assert start["SysLanguage"] == "Ukrainian" and start["AppLanguage"] == "UK/Ukrainian", start
assert set(lines[1]["params"].values()) <= {"True", "False"}, lines[1]
PY
