#!/usr/bin/env bash
# CI smoke test: in an X window under Xvfb, the loop sleeps while nothing changes and a
# routine waiting two seconds still fires after two seconds (the engine test of that name,
# on the real X11 driver instead of SDL's dummy display).
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
tests="$here/build/tests/engine_tests"
[ -x "$tests" ] || { echo "frame_pacing_window: build the tests first" >&2; exit 1; }
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 640x480x24" \
  "$tests" --gtest_filter='WindowBackendTest.ARoutineWaitingTwoSeconds*'
echo "frame_pacing_window: ok"
