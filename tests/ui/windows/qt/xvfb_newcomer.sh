#!/usr/bin/env bash
# tests/ui/windows/qt/xvfb_newcomer.sh: a new user's first session on a
# real X server (Xvfb), driven by xdotool: the program
# starts without arguments, the start-up dialog is filled (a name, status
# New) and OK clicked; the main window stays. The command pane is opened
# and, each after a click into its input, FILE READ, two PRINTs and a
# CREATE are typed: the journal holds each once, as a line-mode run of the
# same lines journals them. SET DISPLAY DEVICE chooses the screen and a
# DISPLAY draws into the graphics window docked in the main window; a
# DISPLAY to the printer (a PDF file, hardware characters) follows, and
# while the session still runs the PDF reads back in poppler with the
# graph's texts in it. Closing the window ends the session with exit code 0
# and the journal's "%% Closed" lines.
#   usage: xvfb_newcomer.sh PROGRAM SOURCE_DIR [--window-manager] [--old]
#   --window-manager  a window manager runs on the display first (openbox):
#                     the windows' frames begin on the screen, the dialog
#                     and then the main window are active, and the window
#                     is closed through the manager's close request
#   --old             the database exists already (a line-mode session made
#                     it, with a wave spectrum): Old is chosen, OK is pressed
#                     by Return; the journal gets the session appended and
#                     the database keeps the spectrum
set -euo pipefail
program="$1"
source="$2"
wm=0 old=0
for option in "${@:3}"; do
  case "$option" in
    --window-manager) wm=1 ;;
    --old) old=1 ;;
    *) echo "unknown option $option"; exit 2 ;;
  esac
done
source "$source/tests/ui/windows/qt/xvfb_work.sh"
# The printer: a PDF file.
printf '[windows]\ndevice="PDF,PDF,%s/graph.pdf"\n' "$work" >"$XDG_CONFIG_HOME/waverest/waverest.ini"

typed=(
  "FILE READ OIF-FORMATTED examples/ box"
  "PRINT RESPONSE-VARIABLE ( HEAVE ) ( 0 )"
  "PRINT RESPONSE-VARIABLE ( HEAVE ) ( 0 )"
  "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;"
)
# The reference: the same lines in line mode.
line_mode_reference 4 "${typed[@]}"
sessions=1
if ((old)); then
  echo "CREATE WAVE-SPECTRUM WS0 'kept' PIERSON-MOSKOWITZ SINGLE 3 9 ;" >first.cmd
  "$program" /NAME=NEWCOMER /STATUS=NEW /COMMAND-FILE=first.cmd /FORCED-EXIT=ON -L </dev/null >first.out 2>&1 \
    || { echo "the first (line-mode) session failed"; cat first.out; exit 1; }
  [ -f NEWCOMER.MOD ] || { echo "the first session made no database"; cat first.out; exit 1; }
  sessions=2
fi

cat >session.sh <<'EOF'
set -uo pipefail
source="$2"
wm="$3" old="$4" sessions="$5"
# Lines an earlier session journalled.
before="$(grep -vc '^%%' NEWCOMER.JNL 2>/dev/null)"
before="${before:-0}"
source "$source/tests/ui/windows/qt/xvfb_session.sh"
"$1" >run.out 2>&1 &
pid=$!
echo "$pid" >pid
# The main window comes first, the start-up dialog over it.
for _ in $(seq 100); do
  [ "$(xdotool search --onlyvisible --name '^WAVEREST' 2>/dev/null | wc -l)" -ge 2 ] && break
  sleep 0.1
done
main="$(xdotool search --onlyvisible --name '^WAVEREST' | head -n 1)"
dialog="$(xdotool search --onlyvisible --name '^WAVEREST' | tail -n 1)"
[ "$main" != "$dialog" ] || fail "no start-up dialog"
if ((wm)); then
  # The manager's frames, title bars with their close boxes, on the screen.
  for w in "$main" "$dialog"; do
    read -r left top < <(python3 "$source/tests/ui/windows/qt/xvfb_tools.py" frame "$w")
    ((left >= 0 && top >= 0)) || fail "a window's frame begins off the screen, at $left $top"
  done
fi
# Under a window manager: the window the manager has active (the keyboard's).
active() {
  for _ in $(seq 30); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
((!wm)) || active "$dialog" || fail "the start-up dialog is not the active window"
settle "$dialog" || fail "the start-up dialog did not settle"
# The dialog: the Name field (its text selected and typed over), New or
# Old, OK clicked or (Old) Return pressed.
xdotool mousemove --window "$dialog" 122 111 click --delay 0 1
tool clicked "$dialog" || fail "the click into the start-up dialog's name was not taken"
xdotool key ctrl+a
xdotool type --delay 20 "NEWCOMER"
if ((old)); then
  xdotool mousemove --window "$dialog" 67 180 click --delay 0 1
  tool clicked "$dialog" || fail "the click on Old was not taken"
  xdotool key Return
else
  xdotool mousemove --window "$dialog" 67 158 click --delay 0 1
  xdotool mousemove --window "$dialog" 29 228 click --delay 0 1
fi
opened() { [ "$(grep -c '^%% Opened' NEWCOMER.JNL 2>/dev/null)" -ge "$sessions" ]; }
for _ in $(seq 100); do
  opened && break
  sleep 0.1
done
opened || fail "no journal opened after the start-up dialog's OK"
# The dialog goes, the main window stays and settles (the program answers
# its pings).
wait_for 30 dialog_gone || fail "the start-up dialog stayed"
((!wm)) || active "$main" || fail "the main window is not active after the start-up dialog"
settle "$main" || fail "the main window did not settle after the start-up dialog"
kill -0 "$pid" 2>/dev/null || fail "the program ended after the start-up dialog's OK"
xdotool search --onlyvisible --name '^WAVEREST' | grep -qx "$main" || fail "the main window is gone"
# Light grey under the main window's panes and buttons.
eval "$(xdotool getwindowgeometry --shell "$main")"
grey="$(python3 "$source/tests/ui/windows/qt/xvfb_tools.py" count 192 192 192 "$X" "$Y" "$WIDTH" "$HEIGHT")"
((grey * 2 > WIDTH * HEIGHT)) || fail "the main window is not light grey: $grey of $((WIDTH * HEIGHT)) pixels"
# The command-pane toggle: the second tool button.
xdotool mousemove --window "$main" 50 40 click --delay 0 1
settle "$main" || fail "the command pane did not show"
# Each command after a click into the input line (the bottom of the
# client area, left of the choice list: the Print window stands at the desktop's
# left) has given the main window the keyboard, then Return; the next once
# the journal has it.
commands="$before"
type_command() {
  click_input
  xdotool type --delay 15 "$1"
  xdotool key Return
  commands=$((commands + 1))
  for _ in $(seq 150); do
    [ "$(grep -vc '^%%' NEWCOMER.JNL)" -ge "$commands" ] && break
    sleep 0.2
  done
  [ "$(grep -vc '^%%' NEWCOMER.JNL)" -ge "$commands" ] || fail "not journalled: $1"
  placed "$main" || fail "the main window did not settle after $1"
}
while IFS= read -r line; do type_command "$line"; done <typed.lines
grep -v '^%%' NEWCOMER.JNL | tail -n +$((before + 1)) >typed.journal
# The screen, then a DISPLAY into the docked window.
type_command "SET DISPLAY DEVICE WINDOWS"
type_command "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )"
# The graph drawn (the window settled after the command): its yellow
# curve counted, again while there is none.
drawn() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  python3 "$source/tests/ui/windows/qt/xvfb_tools.py" yellow "$X" "$Y" "$WIDTH" "$HEIGHT" >yellow.count
  [ "$(cat yellow.count)" -gt 50 ]
}
wait_for 10 drawn
# The same graph on the printer, its texts in the printer's own characters.
type_command "SET DRAWING CHARACTER-TYPE HARDWARE ;"
type_command "SET PLOT FORMAT WINDOWS-PRINTER ;"
type_command "SET DISPLAY DESTINATION FILE ;"
type_command "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )"
# The DISPLAY is done (journalled): its PDF is whole now, the window open.
kill -0 "$pid" 2>/dev/null || fail "the program ended before the window was closed"
pdfinfo graph.pdf >pdf.info 2>&1 || fail "the PDF does not read back while the session runs: $(cat pdf.info)"
grep -Eq '^Pages: +1$' pdf.info || fail "the PDF has not one page: $(cat pdf.info)"
pdftotext graph.pdf pdf.txt 2>pdf.err || fail "pdftotext cannot read the PDF: $(cat pdf.err)"
for text in "Amplitude of Response Variable" "Angular Frequency (rad/s)" "HEAVE"; do
  grep -qF "$text" pdf.txt || fail "the PDF lacks the graph's text \"$text\": $(cat pdf.txt)"
done
# Closed as its close box does; under a window manager through the
# manager's own close request.
close_main
code=0
wait "$pid" || code=$?
echo "$code" >exit.code
EOF

on_display timeout 170 bash session.sh "$program" "$source" "$wm" "$old" "$sessions" || true
[ -f failure ] && { cat failure; cat run.out; cat NEWCOMER.JNL 2>/dev/null; exit 1; }
[ -f exit.code ] || { echo "the session did not end"; cat run.out; exit 1; }
code="$(cat exit.code)"
[ "$code" = 0 ] || { echo "exit code $code, not 0"; cat run.out; exit 1; }
if ! diff reference.lines typed.journal; then
  echo "the journal of the typed commands differs from line mode's (above)"
  exit 1
fi
[ "$(grep -c '^%% Closed' NEWCOMER.JNL)" = "$sessions" ] || { echo "the journal lacks its closing lines"; cat NEWCOMER.JNL; exit 1; }
if ((old)); then
  echo "PRINT WAVE-SPECTRUM ( WS0 )" >kept.cmd
  "$program" /NAME=NEWCOMER /STATUS=OLD /COMMAND-FILE=kept.cmd /FORCED-EXIT=ON -L </dev/null >kept.out 2>&1 \
    && grep -Eq "^WS0 +3\.000E\+00 +9\.000 " kept.out || { echo "the database lost the first session's spectrum"; cat kept.out; exit 1; }
fi
[ "$(cat yellow.count)" -gt 50 ] || { echo "no curve in the docked graphics window"; exit 1; }
pdfinfo graph.pdf | grep -Eq '^Pages: +1$' || { echo "the PDF does not read back"; pdfinfo graph.pdf; exit 1; }
echo "passed"
