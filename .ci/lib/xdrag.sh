# Sourced by the window scripts: xdrag WINDOW FROM_X FROM_Y TO_X TO_Y drags with the mouse's
# first button in ten steps, slowly enough for the game to see a press, a drag and a drop.
xdrag() {
  local wid=$1 fx=$2 fy=$3 tx=$4 ty=$5 i
  xdotool mousemove --window "$wid" "$fx" "$fy"; sleep 0.2
  xdotool mousedown 1; sleep 0.15
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$wid" $((fx + (tx - fx) * i / 10)) $((fy + (ty - fy) * i / 10)); sleep 0.05
  done
  sleep 0.1
  xdotool mouseup 1
  sleep 1.5
}
