#!/usr/bin/env bash
# A screenshot that cannot be written is a failure: an error line naming the file, no
# "Screenshot written", status 1 and no half-written file. One that can is written whole.
#   screenshot_failure.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config"

# shoot NAME STATUS PATTERN FILE [LIMIT_KIB]: a headless screenshot to FILE, the file size
# limited to LIMIT_KIB (as a full disk would stop it); checks status and stderr.
shoot() {
  local name=$1 status=$2 pattern=$3 file=$4 limit=${5:-unlimited}
  (
    ulimit -f "$limit"
    trap '' XFSZ  # past the limit a write fails (EFBIG) instead of killing the program
    exec "$program" --headless --size 640x360 --analytics off --prefs "$work/prefs.json" \
      --screenshot "$file" --at-frame 5
  ) >"$work/out" 2>"$work/err"
  local rc=$?
  if [ "$rc" -ne "$status" ] || ! grep -q -- "$pattern" "$work/err"; then
    echo "FAIL $name: status $rc (want $status), stderr:"
    sed 's/^/    /' "$work/err" | tail -6
    failures=$((failures + 1))
  elif [ "$status" -ne 0 ] && grep -q "Screenshot written" "$work/err"; then
    echo "FAIL $name: a failed screenshot said it was written"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

shoot "device that refuses" 1 "cannot write screenshot /dev/full: No space left on device" /dev/full
[ -c /dev/full ] || { echo "FAIL the device was touched"; failures=$((failures + 1)); }
shoot "disk full midway" 1 "cannot write screenshot $work/partial.png: File too large" \
  "$work/partial.png" 4
if [ -e "$work/partial.png" ]; then
  echo "FAIL disk full midway: a partial file of $(stat -c %s "$work/partial.png") bytes is left"
  failures=$((failures + 1))
fi
shoot "no such folder" 1 "cannot write screenshot $work/none/shot.png: No such file" \
  "$work/none/shot.png"
shoot "written" 0 "Screenshot written: $work/shot.png (640x360)" "$work/shot.png"
if [ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
  echo "FAIL written: not a PNG"
  failures=$((failures + 1))
fi
exit "$failures"
