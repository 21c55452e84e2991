#!/usr/bin/env bash
# tests/ui/windows/qt/xvfb_click.sh: the program on a real X server (Xvfb)
# driven by xdotool: it starts in window mode on a new database, a click on
# the command-pane tool button shows the pane, a click into its input line
# and a typed command run FILE READ on the example results file, and the
# window is closed as a window manager closes it (WM_DELETE_WINDOW). The
# session then ends through the framework's exit (exit code 0) and the
# journal holds the command and its closing lines.
#   usage: xvfb_click.sh PROGRAM SOURCE_DIR
set -euo pipefail
program="$1"
source="$2"
source "$source/tests/ui/windows/qt/xvfb_work.sh"

cat >session.sh <<'EOF'
set -euo pipefail
"$1" /NAME=XVFB /STATUS=NEW >run.out 2>&1 &
pid=$!
window="$(xdotool search --sync --onlyvisible --name '^WAVEREST' | head -n 1)"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The command-pane toggle: the second tool button, 38 to 62 pixels from the
# client's left and 7 to 29 below the menu bar.
xdotool mousemove --window "$window" 50 40 click 1
sleep 0.5
# The input line is the bottom of the client area.
xdotool mousemove --window "$window" 100 $((HEIGHT - 8)) click 1
xdotool type --delay 20 "FILE READ OIF-FORMATTED examples/ box"
xdotool key Return
for _ in $(seq 100); do
  grep -q '^FILE READ' XVFB.JNL 2>/dev/null && break
  sleep 0.2
done
# WM_DELETE_WINDOW to the window, as a window manager sends it.
python3 "$2/tests/ui/windows/qt/xvfb_tools.py" close "$window"
code=0
wait "$pid" || code=$?
echo "$code" >exit.code
EOF

on_display timeout 120 bash session.sh "$program" "$source"
code="$(cat exit.code)"
if [ "$code" != 0 ]; then
  echo "exit code $code, not 0"
  cat run.out
  exit 1
fi
if ! grep -qx 'FILE READ OIF-FORMATTED examples/ box' XVFB.JNL; then
  echo "the journal lacks the command:"
  cat XVFB.JNL
  cat run.out
  exit 1
fi
if ! grep -q '^%% Closed' XVFB.JNL; then
  echo "the journal lacks its closing lines"
  exit 1
fi
grep -q '2 bodies' WAVEREST.MLG || { echo "FILE READ did not run"; cat WAVEREST.MLG; exit 1; }
echo "passed"
