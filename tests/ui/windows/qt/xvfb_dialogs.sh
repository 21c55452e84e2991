#!/usr/bin/env bash
# tests/ui/windows/qt/xvfb_dialogs.sh: the dialogs and the command pane on a
# real X server (Xvfb), driven by xdotool, in two sessions started without
# arguments (the start-up dialog filled: New, then Old). In the first, CREATE
# WAVE-SPECTRUM is typed in the command pane, then at its prompt the answer
# (the keyboard stays in the pane); Create > Wave Spectrum... opened from
# the menu then says nothing, and its OK (Return) says why it refuses the
# name line mode gave it, which now exists, and then the name left out;
# Set > Graph offers the entries its validity allows, as line mode the
# words (not Histogram and Pie Chart), and each one opens its dialog;
# Set > Title... is opened, closed by Escape and opened again: the text
# typed then is its first field's (the title's first line, journalled);
# Print > Second Order Statistics..., taller than the screen, lies on the
# screen, and scrolled to its end its Cancel is clicked and closes it. In
# the second, Create > Wave Spectrum... is opened from the menu and
# cancelled, then the same command is answered in the pane; then one
# object of each other Create dialog with a name of its own is made in
# the pane, and each of those dialogs, opened from the menu, does as the
# wave spectrum's did, but the speed-reduction curve's OK makes the curve
# again from the rows the pane gave, as line mode does. Both spectra are
# created, the journal holds the commands as line mode journals the same
# lines (none of the refused ones), each session ends with exit code 0
# when its window is closed, and the database keeps both spectra and the
# curve's rows.
#   usage: xvfb_dialogs.sh PROGRAM SOURCE_DIR [--window-manager]
#   --window-manager  a window manager runs on the display first (openbox)
#                     and activates each window it maps
set -euo pipefail
program="$1"
source="$2"
source "$source/tests/ui/windows/qt/xvfb_work.sh"
window_manager_option "${@:3}"

# Each command as two lines: the command, then the answer at its prompt.
typed=(
  "CREATE WAVE-SPECTRUM" "WS3 'three' PIERSON-MOSKOWITZ SINGLE 3 9"
  "CREATE WAVE-SPECTRUM" "WS4 'four' PIERSON-MOSKOWITZ SINGLE 4 10"
)
# One object of each other Create dialog with a name of its own, typed
# in the pane (a line each).
made=(
  "FILE READ OIF-FORMATTED examples/ box"
  "SELECT DATA-SET BARGE"
  "CREATE RESPONSE-VARIABLE HEAVEV 'Heave velocity' FIRST-DERIVATED HEAVE"
  "CREATE SPECIFIC-POINT P1 'Bow' 30 0 5"
  "CREATE SPEED-REDUCTION-CURVE SC1 'Curve' ( 1 0.1 3 0.05 )"
  "ASSIGN WAVE-STATISTICS 0 HLX-NA"
  "ASSIGN WAVE-DIRECTION-PROBABILITY 0 1.0"
  "CREATE WORKABILITY WORK1 'heave and force' ( ONLY HEAVE 6.0 FORCE3 3.0E7 ) ( 0 )"
  "CREATE SN-CURVE C1 USER 'welded' 3 1.0E8 7 DEFAULT-TAIL"
  "CREATE WAVE-SPREADING-FUNCTION COS2 'cos squared' COSINE-POWER 2"
  "CREATE WAVE-STATISTICS S1 'North' SCATTER-DIAGRAM OCCURENCE ( 1.0 5.5 10 1.0 6.5 30 3.0 5.5 60 ) ;"
)
# The reference: the same lines in line mode (their journal 20 lines).
line_mode_reference 20 "${typed[@]}" "${made[@]}"

cat >session.sh <<'EOF'
set -uo pipefail
program="$1"
source="$2"
wm="$3"
source "$source/tests/ui/windows/qt/xvfb_session.sh"
# Waits until the window of that title is shown, then until it has
# settled.
shown() { wait_for 30 has_window "$1" && settle "$(window "$1")"; }
# Waits until the window of that title is closed.
gone() { wait_for 30 closed "$1"; }
# Waits until n menus are dropped down and the top one has settled: its
# place "X Y WIDTH HEIGHT" in $menu.
dropped() {
  menu=()
  read -r -a menu < <(tool settle-popup "$1")
  ((${#menu[@]} == 4))
}
row=22  # the height of a menu entry
# A click waits nothing after itself (xdotool's --delay 0): what follows
# is a wait on what the click did (or, where keys follow, on the click
# itself having been taken).
# The menu of the menu bar's title at x clicked open: its place in $menu.
open_menu() {
  xdotool mousemove --window "$main" "$1" 9 click --delay 0 1
  dropped 1 || fail "the menu at $1 did not drop down"
}
# The pointer on the entry of the index (from 0) of the menu in $menu.
entry_point() { echo $((menu[0] + menu[2] / 2)) $((menu[1] + $1 * row + row / 2)); }
# A message box answered: its OK clicked once it has settled.
shown_or_box() { has_window "$1" || has_box; }
answer_box() {
  local b
  b="$(box)"
  settle "$b" || fail "the message box did not settle"
  eval "$(xdotool getwindowgeometry --shell "$b")"
  xdotool mousemove --window "$b" $((WIDTH - 51)) $((HEIGHT - 24)) click --delay 0 1
  wait_for 30 box_gone || fail "the message box was not closed by its OK"
}
# Whether the journal holds n commands, or n sessions' opening lines.
holds() { [ "$(grep -vc '^%%' DIALOGS.JNL 2>/dev/null)" -ge "$1" ]; }
opened() { [ "$(grep -c '^%% Opened' DIALOGS.JNL 2>/dev/null)" -ge "$1" ]; }
done=0
# Waits until the journal holds one command more.
journalled() {
  done=$((done + 1))
  wait_until 300 holds "$done"
}
# A start without arguments: in the start-up dialog the name typed over,
# the status clicked (New, or Old for the database the first session
# made), OK; then, the dialog gone and the main window settled, the
# command pane shown (the second tool button).
start() {
  "$program" >>run.out 2>&1 &
  pid=$!
  startup_dialog DIALOGS "$2"
  xdotool mousemove --window "$dialog" 29 228 click --delay 0 1
  wait_for 30 opened "$1" || fail "no journal opened by session $1"
  wait_for 30 dialog_gone || fail "the start-up dialog of session $1 stayed"
  settle "$main" || fail "the main window of session $1 did not settle"
  xdotool mousemove --window "$main" 50 40 click --delay 0 1
  settle "$main" || fail "the command pane of session $1 did not show"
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
# left where it is, the command taken) the answer at its prompt and Return.
answer_in_pane() {
  click_input
  xdotool type --delay 15 "$1"
  xdotool key Return
  settle "$main" || fail "the program did not take $1"
  xdotool type --delay 15 "$2"
  xdotool key Return
  journalled || fail "not journalled: $1 / $2 ($(tail -n 5 WAVEREST.MLG))"
  settle "$main" || fail "the main window did not settle after $1"
}
mapfile -t lines <typed.lines
# The Create dialogs with a name of their own: the entry's index in
# Create, the title, the name field's label, and how OK refuses the name
# that line mode gave the field, which now exists: in a box, or in the
# message pane alone; or "replaces" where the command, as in line mode,
# makes the object again over the one of that name (a speed-reduction
# curve) from the values the pane gave. (The workability dialog's
# preparation empties its variables, in line mode too.)
creates=(
  "10|Create Wave Spectrum|Name|box"
  "5|Create Response Variable|Name|pane"
  "7|Create SN curve|SN curve name|box"
  "8|Create Specific Point|Name|pane"
  "9|Speed-reduction curve|Name|replaces"
  "11|Create Spreading Function|Name|box"
  "12|Create Wave Statistics|Name|box"
  "13|Create Workability|Name|pane"
)
# One of them opened from the menu after its object was made in the pane
# says nothing; OK (Return in the name field) with the name line mode
# gave it says why it refuses (what it says the message log holds after
# the session), or, for those that make it again, runs the command with
# the values the pane gave (its journal line kept in replaced.lines); and
# OK with the name left out says so in a box.
open_create() {
  open_menu 168
  xdotool mousemove $(entry_point "$1") click --delay 0 1
  wait_for 30 shown_or_box "^$2\$"
  ! has_box || fail "$2 showed a message box at its opening"
  has_window "^$2\$" || fail "Create's entry $(($1 + 1)) showed no $2 dialog"
  settle "$(window "^$2\$")" || fail "$2 did not settle"
  ! has_box || fail "$2 showed a message box at its opening"
}
refuses_taken_name() {
  local index title label refusal
  IFS='|' read -r index title label refusal <<<"$1"
  open_create "$index" "$title"
  xdotool key Return
  if [ "$refusal" = replaces ]; then
    journalled || fail "$title's OK with the values the pane gave was not journalled ($(tail -n 5 WAVEREST.MLG))"
    gone "^$title\$" || fail "$title's OK with the values the pane gave left the dialog open"
    grep -v '^%%' DIALOGS.JNL | tail -n 1 >>replaced.lines
    open_create "$index" "$title"
  elif [ "$refusal" = box ]; then
    wait_for 30 has_box || fail "$title's OK showed no box for the name that exists"
    answer_box
  else
    # Return taken, the dialog settled after it: no box.
    settle "$(window "^$title\$")" || fail "$title did not settle after its OK"
    ! has_box || fail "$title's OK showed a box, not its refusal in the pane"
  fi
  has_window "^$title\$" || fail "$title's OK with the name that exists closed the dialog"
  xdotool key ctrl+a BackSpace Return
  wait_for 30 has_box || fail "$title's OK without a name showed no box"
  answer_box
  settle "$(window "^$title\$")" || fail "$title did not settle after its box"
  xdotool key Escape
  gone "^$title\$" || fail "Escape left $title open"
}

# The first session: the command in the pane, no dialog used before.
start 1 158
answer_in_pane "${lines[0]}" "${lines[1]}"
# The wave spectrum made, its dialog opened from the menu.
refuses_taken_name "${creates[0]}"
# Set > Graph on a new database: its entries those whose validity holds,
# every one opening its dialog (line mode offers no HISTOGRAM or
# PIE-CHART there).
graph_pages=("Graph Line Options" "Graph XAxis Attributes" "Graph YAxis Attributes" "Graph ZAxis Attributes")
open_graph() {
  open_menu 487
  # Graph, Set's fourth entry: the pointer on it drops its menu down.
  xdotool mousemove $(entry_point 3)
  dropped 2 || fail "Set > Graph dropped no menu down"
}
open_graph
entries=$((menu[3] / row))
((entries == ${#graph_pages[@]})) ||
  fail "Set > Graph offers $entries entries, not the ${#graph_pages[@]} whose validity holds"
for k in "${!graph_pages[@]}"; do
  ((k == 0)) || open_graph
  xdotool mousemove $(entry_point "$k") click --delay 0 1
  shown "^${graph_pages[k]}\$" || fail "Set > Graph's entry $((k + 1)) opened no ${graph_pages[k]} dialog"
  xdotool key Escape
  gone "^${graph_pages[k]}\$" || fail "Escape left ${graph_pages[k]} open"
done
# Set > Title... opened, closed by Escape and opened again, then typed
# into; Return presses its OK.
open_title() {
  open_menu 487
  xdotool mousemove --window "$main" 518 162 click --delay 0 1
  shown '^Set Title' || fail "Set > Title... showed no dialog"
}
open_title
xdotool key Escape
gone '^Set Title' || fail "Escape left the title dialog open"
open_title
xdotool type --delay 20 "SEA TWO"
xdotool key Return
journalled || fail "the title was not set"
grep -v '^%%' DIALOGS.JNL | tail -n 1 >title.line
# Print > Second Order Statistics...: on the screen; its end reached by
# the wheel (its 40 clicks in one command), its Cancel clicked.
open_menu 366
xdotool mousemove --window "$main" 420 228 click --delay 0 1
shown '^Print Second Order Statistics' || fail "Print > Second Order Statistics... showed no dialog"
tall="$(window '^Print Second Order Statistics')"
read -r left top width height < <(python3 "$tools" extent "$tall")
((left >= 0 && top >= 0 && left + width <= 1280 && top + height <= 1024)) ||
  fail "the tall dialog lies off the screen: its frame ${width}x$height at $left $top"
eval "$(xdotool getwindowgeometry --shell "$tall")"
xdotool mousemove --window "$tall" 200 $((HEIGHT / 2)) click --repeat 40 --delay 20 5
settle "$tall" || fail "the tall dialog did not take the wheel"
# Cancel is the last row's button from 158 to 214 pixels (nothing else
# lies there within 50 pixels of the bottom, where the frame's margin puts
# it): clicked upward from the bottom until the dialog is closed (each
# click taken by the program before the dialog is looked for).
for dy in 8 14 20 26 32 38 44 50; do
  xdotool mousemove --window "$tall" 185 $((HEIGHT - dy)) click --delay 0 1
  tool clicked "$main"
  closed '^Print Second Order Statistics' && break
done
gone '^Print Second Order Statistics' || fail "the tall dialog's Cancel was not reached"
finish 1

# The second session: Create > Wave Spectrum... from the menu, cancelled,
# then the same command in the pane.
start 2 180
open_menu 168
xdotool mousemove --window "$main" 221 250 click --delay 0 1
shown '^Create Wave Spectrum' || fail "Create > Wave Spectrum... showed no dialog"
xdotool mousemove --window "$(window '^Create Wave Spectrum')" 185 399 click --delay 0 1
gone '^Create Wave Spectrum' || fail "Cancel left the wave spectrum dialog open"
answer_in_pane "${lines[2]}" "${lines[3]}"
# The objects made in the pane, each command clicked into the input line,
# Return after it, the next once the journal has it (some commands are
# journalled on more than one line).
for ((i = 4; i < ${#lines[@]}; i++)); do
  done=$(grep -vc '^%%' DIALOGS.JNL)
  click_input
  xdotool type --delay 10 "${lines[i]}"
  xdotool key Return
  journalled || fail "not journalled: ${lines[i]} ($(tail -n 5 WAVEREST.MLG))"
done
# The reference's lines and the title's.
wait_until 300 holds $(($(wc -l <reference.lines) + 1)) || fail "the objects were not all made ($(tail -n 5 WAVEREST.MLG))"
done=$(grep -vc '^%%' DIALOGS.JNL)
settle "$main" || fail "the main window did not settle after the objects were made"
# The other Create dialogs with a name of their own (the wave spectrum's
# was the first session's).
for create in "${creates[@]:1}"; do refuses_taken_name "$create"; done
finish 2
echo passed >session.passed
EOF

on_display timeout 400 bash session.sh "$program" "$source" "$wm" || true
[ -f failure ] && { cat failure; cat run.out; cat DIALOGS.JNL 2>/dev/null; exit 1; }
[ -f session.passed ] || { echo "the sessions did not end"; cat run.out; exit 1; }
# The commands answered in the pane, as line mode journals them.
touch replaced.lines
grep -v '^%%' DIALOGS.JNL | grep -v '^SET TITLE' | grep -vxF -f replaced.lines >typed.journal
[ "$(wc -l <replaced.lines)" = 1 ] && grep -Eq "^CREATE SPEED-REDUCTION-CURVE SC1 .*\( ONLY 1 +0\.1 3 +0\.05 \)$" replaced.lines ||
  { echo "not the curve made again from the rows the pane gave"; cat replaced.lines; exit 1; }
if ! diff reference.lines typed.journal; then
  echo "the journal of the commands answered in the pane differs from line mode's (above)"
  exit 1
fi
# What the Create dialogs said, in the order of the table: the log of
# each session after its last object was made, up to its end.
said() {
  sed -n "/$1/,/Your WAVEREST session is terminated/p" "$2" |
    sed -e '1d' -e '$d' -e 's/^ *//' -e 's/ *$//' -e '/^$/d'
}
if ! diff - <(said 'Created Pierson Moskowitz spectrum WS3' WAVEREST.MLG.bak) <<'SAID'; then
Name: WS3 matches the name of an existing Wave Spectrum.
No input to: Name.
SAID
  echo "the wave spectrum's dialog said other than the above (its opening nothing, each OK why it refused)"
  exit 1
fi
if ! diff - <(said 'Total Occurence of scatter diagram S1 is:' WAVEREST.MLG) <<'SAID'; then
** Response variable HEAVEV   already exist
Combination terminated
No input to: Name.
SN curve name: C1 matches the name of an existing SN Curve.
No input to: SN curve name.
** Specific point named P1       already exist
Creation of specific point terminated
No input to: Name.
No input to: Name.
Name: COS2 matches the name of an existing Wave Spreading Function.
No input to: Name.
Name: S1 matches the name of an existing Wave Statistics.
No input to: Name.
** No response variables specified
No input to: Name.
SAID
  echo "the Create dialogs said other than the above (their opening nothing, each OK why it refused)"
  exit 1
fi
grep -q "^SET TITLE 'SEA TWO'" title.line || { echo "the typed title is not the first line's: $(cat title.line)"; exit 1; }
[ "$(grep -c '^%% Closed' DIALOGS.JNL)" = 2 ] || { echo "the journal lacks its closing lines"; cat DIALOGS.JNL; exit 1; }
printf '%s\n' "PRINT WAVE-SPECTRUM ( WS3 WS4 )" "PRINT SPEED-REDUCTION ( SC1 )" >kept.cmd
"$program" /NAME=DIALOGS /STATUS=OLD /COMMAND-FILE=kept.cmd /FORCED-EXIT=ON -L </dev/null >kept.out 2>&1 &&
  grep -Eq "^WS3 +3\.000E\+00 +9\.000 " kept.out && grep -Eq "^WS4 +4\.000E\+00 +10\.000 " kept.out ||
  { echo "the database lacks the spectra created in the pane"; cat kept.out; exit 1; }
# The curve made again from the dialog holds the rows the pane gave it.
grep -Eq "^SC1 +1\.000 +1\.000E-01$" kept.out && grep -Eq "^ +3\.000 +5\.000E-02$" kept.out ||
  { echo "the speed-reduction curve lacks the rows given in the pane"; cat kept.out; exit 1; }
echo "passed"
