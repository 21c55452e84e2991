#!/usr/bin/env bash
# tests/ui/windows/qt/xvfb_fields.sh: the fields of dialogs on a real X
# server (Xvfb), driven by xdotool in a session started without arguments
# (the start-up dialog filled, New). One part of five:
#   labels  the dialogs with fields under a label (Set > Display..., Plot...,
#           Print..., Graph > Line Options..., Define > Presentation
#           Option...) opened from the menus; in each, every field under a
#           label is reached in turn by Tab and given a value (a field not
#           shown or not enabled takes no keyboard, and its value would go
#           elsewhere), and OK (Return) accepts them: the values are in the
#           database the session leaves, and its journal replays in line
#           mode to the same database;
#   loops   OK on Set > Print..., Set > Drawing..., Define > Constants...
#           and Define > Presentation Option... with changed values, each
#           a dialog whose fields line mode chooses: the journal holds each
#           as LOOP ... END, and it replays in line mode into a new
#           database that holds every value the desktop's holds;
#   boxes   Define > Constants... with two values that are no numbers:
#           one Return shows one box, the first field's;
#   pane    Create > Wave Spectrum... opened from the menu and cancelled,
#           then the command given in the command pane with the other
#           alternative (Pierson Moskowitz): the dialog shown again holds
#           no control of the alternative not chosen (its fields' frames
#           take less of the screen than the first alternative's, fewer
#           fields; more, were the other's shown too), and a name and a
#           Tz typed into its shown fields make that spectrum;
#   cancel  Set > Display... with a refused Left Border (its box answered)
#           and a refused Bottom Border typed over, Return (one box, the
#           Left Border's, answered), then Escape; opened again, a refused
#           Bottom Border typed over, then Cancel clicked: each time the
#           dialog goes, no box shows and nothing more is said (its fields
#           are not checked again); nothing is journalled, and the database
#           keeps the borders it had.
# Each session ends with exit code 0 when its window is closed.
#   usage: xvfb_fields.sh PROGRAM SESSION_DRIVER SOURCE_DIR PART [--window-manager]
set -euo pipefail
program="$1"
driver="$2"
source="$3"
part="$4"
source "$source/tests/ui/windows/qt/xvfb_work.sh"
window_manager_option "${@:5}"

cat >session.sh <<'EOF'
set -uo pipefail
program="$1"
source="$2"
wm="$3"
part="$4"
source "$source/tests/ui/windows/qt/xvfb_session.sh"
# The dialog of that title shown, and the keyboard in it: $dlg.
shown() {
  wait_for 30 has_window "^$1\$" || fail "no dialog $1"
  dlg="$(window "^$1\$")"
  settle "$dlg" || fail "$1 did not settle"
  focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dlg" ]; }
  wait_for 10 focused || fail "the keyboard is not in $1"
}
# The menu dropped down on top ("X Y WIDTH HEIGHT"): in $menu.
row=22  # the height of a menu entry
top_menu() { menu=(); read -r -a menu < <(tool popups | tail -n 1); }
# Whether the top menu lies under the screen's column x, or differs from
# the one given.
under() { top_menu; ((${#menu[@]} == 4 && menu[0] <= $1 && $1 < menu[0] + menu[2])); }
moved() { top_menu; ((${#menu[@]} == 4)) && [ "${menu[*]}" != "$1" ]; }
# The menu of the menu bar's title at x dropped down by a click, and the
# one n titles to its right by the arrow key.
open_menu() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove --window "$main" "$1" 9 click --delay 0 1
  wait_for 10 under $((X + $1)) || fail "the menu at $1 did not drop down"
  for _ in $(seq "${2:-0}"); do
    # The menu settled, the key reaches it.
    tool settle-popup 1 >/dev/null || fail "the menu at $1 did not settle"
    xdotool key Right
    wait_for 10 moved "${menu[*]}" || fail "the arrow key did not drop the next menu down"
  done
}
# The pointer on the entry of the index (from 0) of the menu in $menu.
entry_point() { echo $((menu[0] + menu[2] / 2)) $((menu[1] + $1 * row + row / 2)); }
choose() { xdotool mousemove $(entry_point "$1") click --delay 0 1; }
# The sub-menu of the entry dropped down by the pointer resting on it.
open_submenu() {
  xdotool mousemove $(entry_point "$1")
  wait_for 10 moved "${menu[*]}" || fail "no sub-menu dropped down"
}
create=168
set=487
# Whether the journal holds n commands, or n sessions' opening lines.
holds() { [ -f FIELDS.JNL ] && [ "$(grep -vc '^%%' FIELDS.JNL)" -ge "$1" ]; }
opened() { grep -qs '^%% Opened' FIELDS.JNL; }
done=0
journalled() {
  done=$((done + 1))
  wait_for 30 holds "$done" || fail "not journalled: $1 ($(tail -n 5 WAVEREST.MLG))"
}
# Keys: the text over what the field holds, then Tab.
put() { xdotool key ctrl+a && xdotool type --delay 10 "$1" && xdotool key Tab; }
tabs() { for _ in $(seq "$1"); do xdotool key Tab; done; }
# OK by Return in the field that has the keyboard, the dialog closed and
# its command journalled.
accept() {
  xdotool key Return
  wait_for 10 closed "^$1\$" || fail "OK left $1 open ($(tail -n 5 WAVEREST.MLG))"
  journalled "$1"
}

"$program" >>run.out 2>&1 &
pid=$!
startup_dialog FIELDS 158
xdotool mousemove --window "$dialog" 29 228 click --delay 0 1
wait_for 30 opened || fail "no journal opened"
wait_for 30 dialog_gone || fail "the start-up dialog stayed"
settle "$main" || fail "the main window did not settle after the start-up dialog"
# A box shown, settled (the keyboard in it), answered by Return; then the
# dialog has the keyboard again.
answer_box() {
  settle "$(box)" || fail "the box did not settle"
  xdotool key Return
  wait_for 10 box_gone || fail "the box was not answered by Return"
  settle "$dlg" || fail "the dialog did not settle after its box"
}

case "$part" in
  labels)
    # Set > Display...: Colour, Device, Destination, then the four borders.
    open_menu "$set"; choose 1; shown "Display Options"
    tabs 3; put 10; put 100; put 11; xdotool key ctrl+a && xdotool type 90
    accept "Display Options"
    # Set > Plot...: Colour, then the file's prefix and name.
    open_menu "$set"; choose 4; shown "Plot Options"
    tabs 1; put plots/; xdotool key ctrl+a && xdotool type picture
    accept "Plot Options"
    # Set > Print...: Destination, the two heights, then prefix and name.
    open_menu "$set"; choose 5; shown "Print Options"
    tabs 3; put lists/; xdotool key ctrl+a && xdotool type listing
    accept "Print Options"
    # Set > Graph > Line Options...: the line type's line and type, the
    # marker toggle, the marker type's line and type (the next entry each).
    open_menu "$set"; open_submenu 3; choose 0; shown "Graph Line Options"
    put 3; xdotool key Down Tab Tab; put 4; xdotool key Down shift+Tab
    accept "Graph Line Options"
    # Define > Presentation Option...: the bodies and the abscissa, then
    # under the response variable its values, units and the second-order
    # graph's fixed direction (the next entry each).
    open_menu "$create" 1; choose 3; shown "Define Presentation Option"
    tabs 2; xdotool key Down Tab Down Tab Down Tab
    accept "Define Presentation Option"
    ;;
  loops)
    # Set > Print...: the destination a file (the next entry), the page
    # height 50.
    open_menu "$set"; choose 5; shown "Print Options"
    xdotool key Down Tab; xdotool key ctrl+a && xdotool type 50
    accept "Print Options"
    # Set > Drawing...: the grid and the frame turned over.
    open_menu "$set"; choose 2; shown "Drawing Options"
    xdotool key space Tab space Tab Tab Tab Tab
    accept "Drawing Options"
    # Define > Constants...: the water density 1000.
    open_menu "$create" 1; choose 0; shown "Define Constant"
    tabs 1; xdotool key ctrl+a && xdotool type 1000
    accept "Define Constant"
    # Define > Presentation Option...: the abscissa the period (the next
    # entry), the contour levels' low value -2.
    open_menu "$create" 1; choose 3; shown "Define Presentation Option"
    tabs 1; xdotool key Down; tabs 4; xdotool key ctrl+a && xdotool type -- -2
    accept "Define Presentation Option"
    ;;
  boxes)
    # Define > Constants...: a gravity that is no number, refused in a box
    # when Tab leaves it (answered by Return); then in the water density
    # (the keyboard there) another, and Return: one box, the first
    # field's, not the second's over it.
    open_menu "$create" 1; choose 0; shown "Define Constant"
    put x
    wait_for 10 has_box || fail "no box for the gravity left"
    answer_box
    # The water density's field (its middle 195 pixels right and 64 down
    # in the dialog) clicked: the keyboard there.
    xdotool mousemove --window "$dlg" 195 64 click --delay 0 1
    tool clicked "$dlg" || fail "the click into the water density was not taken"
    xdotool key ctrl+a && xdotool type y
    xdotool key Return
    wait_for 10 has_box || fail "no box for the refused values"
    # A second box would follow the first at once.
    ! wait_until 5 box_gone || fail "the box went at once"
    [ "$(boxes)" = 1 ] || fail "$(boxes) boxes shown for one Return"
    answer_box
    ;;
  cancel)
    # Set > Display...: the Left Border (after Colour, Device and
    # Destination) too large, refused in a box when Tab leaves it; then the
    # Bottom Border too large as well, and Return: one box, the Left
    # Border's. Under the window manager the keyboard comes back to the
    # Right Border after a box, and Tab goes on from there; without one it
    # comes back to no window, and the Bottom Border's field (its middle
    # 171 pixels right and 320 down in the dialog) is clicked.
    bottom_border() {
      if ((wm)); then
        xdotool key Tab
      else
        xdotool mousemove --window "$dlg" 171 320 click --delay 0 1
        tool clicked "$dlg" || fail "the click into the Bottom Border was not taken"
      fi
    }
    open_menu "$set"; choose 1; shown "Display Options"
    tabs 3; put 500
    wait_for 10 has_box || fail "no box for the Left Border left"
    answer_box
    bottom_border; xdotool key ctrl+a && xdotool type 999
    xdotool key Return
    wait_for 10 has_box || fail "no box for the refused values"
    ! wait_until 5 box_gone || fail "the box went at once"
    [ "$(boxes)" = 1 ] || fail "$(boxes) boxes shown for one Return"
    answer_box
    said="$(grep -c 'Border: ' WAVEREST.MLG)"
    # Escape cancels the dialog: it goes, and no box follows.
    ((wm)) || bottom_border
    xdotool key Escape
    wait_for 10 closed '^Display Options$' ||
      fail "Escape left the dialog open$(has_box && echo ", a box shown"): $(tail -n 3 WAVEREST.MLG)"
    settle "$main" || fail "the main window did not settle after Escape"
    box_gone || fail "a box shows after Escape: $(tail -n 3 WAVEREST.MLG)"
    [ "$(grep -c 'Border: ' WAVEREST.MLG)" = "$said" ] ||
      fail "cancelling the dialog checked its fields: $(tail -n 3 WAVEREST.MLG)"
    # Opened again, the Bottom Border typed over too large, and Cancel (its
    # middle 186 pixels right and 397 down) clicked: the keyboard goes to
    # the button, the dialog goes and no box shows.
    open_menu "$set"; choose 1; shown "Display Options"
    tabs 5; xdotool key ctrl+a && xdotool type 999
    xdotool mousemove --window "$dlg" 186 397 click --delay 0 1
    wait_for 10 closed '^Display Options$' ||
      fail "Cancel left the dialog open$(has_box && echo ", a box shown"): $(tail -n 3 WAVEREST.MLG)"
    settle "$main" || fail "the main window did not settle after Cancel"
    box_gone || fail "a box shows after Cancel: $(tail -n 3 WAVEREST.MLG)"
    [ "$(grep -c 'Border: ' WAVEREST.MLG)" = "$said" ] ||
      fail "the Cancel button checked the fields: $(tail -n 3 WAVEREST.MLG)"
    ;;
  pane)
    # Create > Wave Spectrum... from the menu, JONSWAP chosen (the entry
    # before the first, Pierson Moskowitz) and its single spectrum (the
    # last entry): its fields' frames as they draw (seven fields and three
    # choices); cancelled.
    open_menu "$create"; choose 10; shown "Create Wave Spectrum"
    # The pixels of the dialog's client area in the grey of the fields'
    # and choices' frames, once they are drawn (the same twice).
    drawn() {
      local X Y WIDTH HEIGHT SCREEN WINDOW
      eval "$(xdotool getwindowgeometry --shell "$dlg")"
      tool count 137 137 137 "$X" "$Y" "$WIDTH" "$HEIGHT"
    }
    settled() { local a; a="$(drawn)"; [ "$a" = "$(drawn)" ] && [ "$a" != "${1:-}" ] && echo "$a" >drawn.now; }
    wait_for 10 settled || fail "the wave spectrum dialog is not drawn"
    tabs 2; xdotool key Up; tabs 1; xdotool key End
    wait_for 10 settled "$(cat drawn.now)" || fail "choosing JONSWAP's single spectrum changed nothing"
    first="$(cat drawn.now)"
    xdotool key Escape
    wait_for 10 closed "^Create Wave Spectrum\$" || fail "Escape left the wave spectrum dialog open"
    # The command in the pane (the second tool button shows it), then its
    # answer with the other alternative, Return after each.
    settle "$main" || fail "the main window did not settle after Escape"
    xdotool mousemove --window "$main" 50 40 click --delay 0 1
    settle "$main" || fail "the command pane did not show"
    click_input
    xdotool type --delay 10 "CREATE WAVE-SPECTRUM"
    xdotool key Return
    wait_for 30 has_window "^Create Wave Spectrum\$" || fail "the pane command showed no dialog"
    xdotool type --delay 10 "WS8 'eight' PIERSON-MOSKOWITZ SINGLE 2.5 7.5"
    xdotool key Return
    journalled "the pane's command"
    # The dialog shown again: the four fields and two choices of Pierson
    # Moskowitz's single spectrum, none of JONSWAP's.
    dlg="$(window '^Create Wave Spectrum$')"
    [ -n "$dlg" ] || fail "the pane's command left no dialog shown"
    wait_for 10 settled || fail "the dialog shown again is not drawn"
    again="$(cat drawn.now)"
    echo "$first $again" >drawn.counts
    ((again * 10 < first * 9)) ||
      fail "the dialog shown again draws $again pixels of frames, the first alternative's $first: fields of the alternative not chosen are shown"
    # Brought up from the menu, its first field has the keyboard: a new
    # name, then Tab to Tz (description, type, range, Hs) and 11; OK.
    open_menu "$create"; choose 10; shown "Create Wave Spectrum"
    put WS9; tabs 3; put 2.5; xdotool key ctrl+a && xdotool type 11
    accept "Create Wave Spectrum"
    ;;
esac
close_main
code=0
wait "$pid" || code=$?
main=""
[ "$code" = 0 ] || fail "the session ended with exit code $code, not 0"
echo passed >session.passed
EOF

on_display timeout 120 bash session.sh "$program" "$source" "$wm" "$part" || true
[ -f failure ] && { cat failure; cat run.out; cat FIELDS.JNL 2>/dev/null; exit 1; }
[ -f session.passed ] || { echo "the session did not end"; cat run.out; exit 1; }
# The commands, a long one's lines joined.
grep -v '^%%' FIELDS.JNL | sed -e ':a' -e 'N' -e '$!ba' -e 's/\n    / /g' >commands.lines || true
# Every value a database holds, but the dates of its sessions.
dump() {
  (cd "$1" && "$driver" /NAME=FIELDS /STATUS=OLD -L -- dump 2>&1 || true) | grep '^dump' | grep -v ' ADM\.DT[AE] = '
}
dump . >desktop.dump
# The value of a setting the desktop's database holds.
stored() { sed -n "s/^dump COMMON D[A-Z][A-Z] '$1' D[A-Z][A-Z]\.\(CUR\|ARR\) = //p" desktop.dump; }
expect() {
  [ "$(stored "$1")" = "$2" ] || { echo "$1 is $(stored "$1"), not $2"; cat commands.lines; exit 1; }
}
# The journal replayed in line mode into a new database of the same name:
# every value the same.
replays() {
  mkdir -p line
  cp FIELDS.JNL line/replay.cmd
  (cd line && "$program" /NAME=FIELDS /STATUS=NEW /COMMAND-FILE=replay.cmd /FORCED-EXIT=ON -L </dev/null >run.out 2>&1) ||
    { echo "the replay failed"; cat line/run.out; exit 1; }
  dump line >line.dump
  # (A database made on the desktop has the desktop's display device.)
  diff <(grep -v "'DISP DEVICE'" desktop.dump) <(grep -v "'DISP DEVICE'" line.dump) >replay.diff || { echo "the replay's database differs:"; cat replay.diff; cat commands.lines; exit 1; }
}
case "$part" in
  labels)
    expect 'DISP WI LEFT' 10; expect 'DISP WI RIGH' 100; expect 'DISP WI BOTT' 11; expect 'DISP WI TOP' 90
    expect 'FIL PLO PRFX' "'plots/'"; expect 'FIL PLO NAME' "'picture'"
    expect 'FIL PRT PRFX' "'lists/'"; expect 'FIL PRT NAME' "'listing'"
    # Line 3's type and line 4's marker set, the others left undefined.
    expect 'GRA LIN L-TY' "[ -1 -1 $(stored 'GRA LIN L-TY' | awk '{print $4}') -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 ]"
    [ "$(stored 'GRA LIN L-TY' | awk '{print $4}')" != -1 ] && [ "$(stored 'GRA LIN M-TY' | awk '{print $5}')" != -1 ] ||
      { echo "the line and marker types are not set: $(stored 'GRA LIN L-TY') $(stored 'GRA LIN M-TY')"; exit 1; }
    expect 'ORDINATE VALUES' 2; expect 'ORDINATE UNITS' 2; expect 'SECOND ORDER zzv' 2
    replays
    ;;
  loops)
    for form in '^SET PRINT LOOP DESTINATION FILE PAGE-HEIGHT 50 END$' '^SET DRAWING LOOP GRID Off FRAME On END$' \
      '^DEFINE CONSTANTS LOOP WATER-DENSITY 1000(\.0*)? END$' \
      '^DEFINE PRESENTATION-OPTION LOOP ABSCISSA-AXIS PERIOD RESPONSE-VARIABLE LOOP CONTOUR-LEVELS -2(\.0*)? [^ ]+ [^ ]+ END END$'; do
      grep -Eq "$form" commands.lines || { echo "no command of the form $form:"; cat commands.lines; exit 1; }
    done
    # (The print destination and page height are the session's, not stored.)
    expect 'DRAW GRID' 0; expect 'DRAW FRAME' 1; expect 'WATER DENSITY' 1000
    expect 'ABSCISSA AXIS' 2
    replays
    ;;
  cancel)
    [ ! -s commands.lines ] || { echo "the cancelled dialog journalled:"; cat commands.lines; exit 1; }
    # The borders a new database has, made in line mode.
    mkdir -p line
    (cd line && "$program" /NAME=FIELDS /STATUS=NEW /FORCED-EXIT=ON -L </dev/null >run.out 2>&1) ||
      { echo "the line-mode database was not made"; cat line/run.out; exit 1; }
    diff <(grep "'DISP WI " desktop.dump) <(dump line | grep "'DISP WI ") ||
      { echo "the cancelled dialog changed the borders (above)"; exit 1; }
    ;;
  pane)
    grep -Eq "^CREATE WAVE-SPECTRUM WS9 '?eight'? PIERSON-MOSKOWITZ SINGLE 2\.5 11(\.0*)?$" commands.lines ||
      { echo "OK did not journal the typed Tz:"; cat commands.lines; exit 1; }
    printf '%s\n' "PRINT WAVE-SPECTRUM ( WS8 WS9 )" >kept.cmd
    "$program" /NAME=FIELDS /STATUS=OLD /COMMAND-FILE=kept.cmd /FORCED-EXIT=ON -L </dev/null >kept.out 2>&1 &&
      grep -Eq "^WS8 +2\.500E\+00 +7\.500 " kept.out && grep -Eq "^WS9 +2\.500E\+00 +11\.000 " kept.out ||
      { echo "the database lacks the spectra with the Tz given"; cat kept.out; exit 1; }
    ;;
esac
echo "passed"
