#!/usr/bin/env bash
# Remote settings never hold the program: a FIFO or an endless device as the source is
# refused with a line naming it, and a server that does not answer is given up at exit.
# Each run ends with status 0 and its log line.
#   remote_settings_exit.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_STATE_HOME="$work/state" \
  XDG_CONFIG_HOME="$work/config"

# run NAME SOURCE PATTERN: 150 headless frames (the fetch starts after the first second).
run() {
  local name=$1 source=$2 pattern=$3
  # A run that hangs is cut off by timeout and fails with its status (124).
  timeout -k 5 30 "$program" --headless --frames 150 --size 320x180 --prefs "$work/prefs.json" \
    --remote-settings "$source" --log "$work/log" >/dev/null 2>&1
  local rc=$?
  if [ "$rc" -ne 0 ] || ! grep -q -- "$pattern" "$work/log"; then
    echo "FAIL $name: status $rc (want 0), log:"
    grep "remote settings\|Remote Config\|exit after" "$work/log" | sed 's/^/    /' | tail -6
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

mkfifo "$work/fifo"
run "FIFO" "$work/fifo" "remote settings: '$work/fifo' is not a regular file; it is ignored"
run "/dev/zero" /dev/zero "remote settings: '/dev/zero' is not a regular file; it is ignored"

# A server that takes the connection and never answers (the fetch's timeout is 4 s).
python3 - "$work/port" <<'PY' &
import socket, sys, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(8)
open(sys.argv[1], "w").write(str(s.getsockname()[1]))
time.sleep(120)
PY
server=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
run "silent server" "http://127.0.0.1:$(cat "$work/port")/settings.json" \
  "failed: ended: the program is closing"
# The same over https: the TLS handshake waits for an answer that never comes.
run "silent https server" "https://127.0.0.1:$(cat "$work/port")/settings.json" \
  "failed: ended: the program is closing"
exit "$failures"
