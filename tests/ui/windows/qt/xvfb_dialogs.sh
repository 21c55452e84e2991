#!/usr/bin/env bash
# tests/ui/windows/qt/xvfb_dialogs.sh: the dialogs and the command pane on a
# real X server (Xvfb), driven by xdotool, in two sessions started without
# arguments (the start-up dialog filled: New, then Old). In the first, CREATE
# WAVE-SPECTRUM is typed in the command pane, then at its prompt the answer
# (the keyboard stays in the pane); Set > Title... is opened, closed by
# Escape and opened again: the text typed then is its first field's (the
# title's first line, journalled); Print > Second Order Statistics...,
# taller than the screen, lies on the screen, and scrolled to its end its
# Cancel is clicked and closes it. In the second, Create > Wave Spectrum...
# is opened from the menu and cancelled, then the same command is answered
# in the pane. Both spectra are created, the journal holds the commands as
# line mode journals the same lines, each session ends with exit code 0
# when its window is closed, and the database keeps both spectra.
#   usage: xvfb_dialogs.sh PROGRAM SOURCE_DIR [--window-manager]
#   --window-manager  a window manager runs on the display first (openbox)
#                     and activates each window it maps
set -euo pipefail
program="$1"
source="$2"
wm=0
for option in "${@:3}"; do
  case "$option" in
    --window-manager) wm=1 ;;
    *) echo "unknown option $option"; exit 2 ;;
  esac
done
source "$source/tests/ui/windows/qt/xvfb_work.sh"

# Each command as two lines: the command, then the answer at its prompt.
typed=(
  "CREATE WAVE-SPECTRUM" "WS3 'three' PIERSON-MOSKOWITZ SINGLE 3 9"
  "CREATE WAVE-SPECTRUM" "WS4 'four' PIERSON-MOSKOWITZ SINGLE 4 10"
)
# The reference: the same lines in line mode.
line_mode_reference 2 "${typed[@]}"

cat >session.sh <<'EOF'
set -uo pipefail
program="$1"
source="$2"
wm="$3"
source "$source/tests/ui/windows/qt/xvfb_session.sh"
# The visible window of that title ("" none).
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window "$1")" ]; }
# Waits until the window of that title is shown.
shown() { wait_until 50 has_window "$1"; }
# Whether the journal holds n commands, or n sessions' opening lines.
holds() { [ "$(grep -vc '^%%' DIALOGS.JNL 2>/dev/null)" -ge "$1" ]; }
opened() { [ "$(grep -c '^%% Opened' DIALOGS.JNL 2>/dev/null)" -ge "$1" ]; }
done=0
# Waits until the journal holds one command more.
journalled() {
  done=$((done + 1))
  wait_until 300 holds "$done"
}
# The main window and the start-up dialog over it.
two_windows() { [ "$(xdotool search --onlyvisible --name '^WAVEREST' 2>/dev/null | wc -l)" -ge 2 ]; }
# A start without arguments: in the start-up dialog the name typed over,
# the status clicked (New, or Old for the database the first session
# made), OK; then the command pane shown (the second tool button).
start() {
  "$program" >>run.out 2>&1 &
  pid=$!
  wait_until 100 two_windows
  main="$(xdotool search --onlyvisible --name '^WAVEREST' | head -n 1)"
  local dialog
  dialog="$(xdotool search --onlyvisible --name '^WAVEREST' | tail -n 1)"
  [ "$main" != "$dialog" ] || fail "no start-up dialog"
  sleep 0.5
  xdotool mousemove --window "$dialog" 122 111 click 1
  xdotool key ctrl+a
  xdotool type --delay 20 "DIALOGS"
  xdotool mousemove --window "$dialog" 67 "$2" click 1
  sleep 0.3
  xdotool mousemove --window "$dialog" 29 228 click 1
  wait_until 100 opened "$1" || fail "no journal opened by session $1"
  sleep 1
  xdotool mousemove --window "$main" 50 40 click 1
  sleep 0.5
}
# Closed as its close box (or the window manager) closes it: exit code 0.
finish() {
  kill -0 "$pid" 2>/dev/null || fail "session $1 ended before its window was closed"
  close_main
  local code=0
  wait "$pid" || code=$?
  main=""
  [ "$code" = 0 ] || fail "session $1 ended with exit code $code, not 0"
}
# A click into the input line, the command and Return, then (the keyboard
# left where it is) the answer at its prompt and Return.
answer_in_pane() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove --window "$main" $((WIDTH - 180)) $((HEIGHT - 8)) click 1
  xdotool type --delay 15 "$1"
  xdotool key Return
  sleep 1
  xdotool type --delay 15 "$2"
  xdotool key Return
  journalled || fail "not journalled: $1 / $2 ($(tail -n 5 WAVEREST.MLG))"
  sleep 0.5
}
mapfile -t lines <typed.lines

# The first session: the command in the pane, no dialog used before.
start 1 158
answer_in_pane "${lines[0]}" "${lines[1]}"
# Set > Title... opened, closed by Escape and opened again, then typed
# into; Return presses its OK.
open_title() {
  xdotool mousemove --window "$main" 487 9 click 1
  sleep 0.7
  xdotool mousemove --window "$main" 518 162 click 1
  shown '^Set Title' || fail "Set > Title... showed no dialog"
  sleep 0.5
}
open_title
xdotool key Escape
sleep 0.5
[ -z "$(window '^Set Title')" ] || fail "Escape left the title dialog open"
open_title
xdotool type --delay 20 "SEA TWO"
xdotool key Return
journalled || fail "the title was not set"
grep -v '^%%' DIALOGS.JNL | tail -n 1 >title.line
# Print > Second Order Statistics...: on the screen; its end reached by
# the wheel, its Cancel clicked.
xdotool mousemove --window "$main" 366 9 click 1
sleep 0.7
xdotool mousemove --window "$main" 420 228 click 1
shown '^Print Second Order Statistics' || fail "Print > Second Order Statistics... showed no dialog"
sleep 0.5
tall="$(window '^Print Second Order Statistics')"
read -r left top width height < <(python3 "$tools" extent "$tall")
((left >= 0 && top >= 0 && left + width <= 1280 && top + height <= 1024)) ||
  fail "the tall dialog lies off the screen: its frame ${width}x$height at $left $top"
eval "$(xdotool getwindowgeometry --shell "$tall")"
xdotool mousemove --window "$tall" 200 $((HEIGHT / 2))
for _ in $(seq 40); do xdotool click 5; done
sleep 0.5
# Cancel is the last row's button from 158 to 214 pixels (nothing else
# lies there within 50 pixels of the bottom, where the frame's margin puts
# it): clicked upward from the bottom until the dialog is closed.
for dy in 8 14 20 26 32 38 44 50; do
  xdotool mousemove --window "$tall" 185 $((HEIGHT - dy)) click 1
  sleep 0.3
  [ -z "$(window '^Print Second Order Statistics')" ] && break
done
[ -z "$(window '^Print Second Order Statistics')" ] || fail "the tall dialog's Cancel was not reached"
finish 1

# The second session: Create > Wave Spectrum... from the menu, cancelled,
# then the same command in the pane.
start 2 180
xdotool mousemove --window "$main" 168 9 click 1
sleep 0.7
xdotool mousemove --window "$main" 221 250 click 1
shown '^Create Wave Spectrum' || fail "Create > Wave Spectrum... showed no dialog"
sleep 0.5
xdotool mousemove --window "$(window '^Create Wave Spectrum')" 185 399 click 1
sleep 0.5
[ -z "$(window '^Create Wave Spectrum')" ] || fail "Cancel left the wave spectrum dialog open"
answer_in_pane "${lines[2]}" "${lines[3]}"
finish 2
echo passed >session.passed
EOF

timeout 200 xvfb-run -a -s "-screen 0 1280x1024x24" bash session.sh "$program" "$source" "$wm" || true
[ -f failure ] && { cat failure; cat run.out; cat DIALOGS.JNL 2>/dev/null; exit 1; }
[ -f session.passed ] || { echo "the sessions did not end"; cat run.out; exit 1; }
# The commands answered in the pane, as line mode journals them.
grep -v '^%%' DIALOGS.JNL | grep -v '^SET TITLE' >typed.journal
if ! diff reference.lines typed.journal; then
  echo "the journal of the commands answered in the pane differs from line mode's (above)"
  exit 1
fi
grep -q "^SET TITLE 'SEA TWO'" title.line || { echo "the typed title is not the first line's: $(cat title.line)"; exit 1; }
[ "$(grep -c '^%% Closed' DIALOGS.JNL)" = 2 ] || { echo "the journal lacks its closing lines"; cat DIALOGS.JNL; exit 1; }
echo "PRINT WAVE-SPECTRUM ( WS3 WS4 )" >kept.cmd
"$program" /NAME=DIALOGS /STATUS=OLD /COMMAND-FILE=kept.cmd /FORCED-EXIT=ON -L </dev/null >kept.out 2>&1 &&
  grep -Eq "^WS3 +3\.000E\+00 +9\.000 " kept.out && grep -Eq "^WS4 +4\.000E\+00 +10\.000 " kept.out ||
  { echo "the database lacks the spectra created in the pane"; cat kept.out; exit 1; }
echo "passed"
