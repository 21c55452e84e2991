#!/usr/bin/env bash
# tests/ui/windows/qt/xvfb_print.sh: the Print window on a real X server
# (Xvfb), driven by xdotool. The program starts without arguments, the
# start-up dialog is filled and the command pane opened; a spectrum is
# made and listed, which brings the Print window up: it is light grey and
# ends at the desktop's bottom (under a window manager too, its frame with
# it). A DISPLAY docks its graph and the main window grows: the message
# pane shows its newest line (the wheel cannot scroll it further down).
# Then a large results file is read (the floating boxes at 72 headings and
# 150 frequencies, written by box_fixture), and each listing is sent to the
# printer (a PDF file) by Print All, the PDF's text compared with the same
# listings written by a line-mode session:
#   - a listing stopped by a click on Stop while it runs, a command typed
#     into the command pane meanwhile: the listing stops early, the typed
#     command runs afterwards and is journalled as line mode journals it;
#   - a listing started with the pointer resting on Stop and stopped by a
#     slow press: it stops within a few rows;
#   - a short listing (of the spectrum the typed command made) is shown
#     whole;
#   - a listing longer than the window holds, with Print All clicked and
#     the window's close asked for while it runs: the listing runs to its
#     end, the window holds one contiguous tail of what was written, and
#     the session then ends with exit code 0 and the journal's closing
#     lines.
#   usage: xvfb_print.sh PROGRAM BOX_FIXTURE SOURCE_DIR [--window-manager]
set -euo pipefail
program="$1"
fixture="$2"
source="$3"
source "$source/tests/ui/windows/qt/xvfb_work.sh"
window_manager_option "${@:4}"
"$fixture" "$work/examples" LONG 72 150 >fixture.out 2>&1 || { echo "box_fixture failed"; cat fixture.out; exit 1; }
rm -f examples/LONG.OIN examples/LONG.OIU
# The printer: a PDF file.
printf '[windows]\ndevice="PDF,PDF,%s/listing.pdf"\n' "$work" >"$XDG_CONFIG_HOME/waverest/waverest.ini"

typed=(
  "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;"
  "PRINT WAVE-SPECTRUM ( WS1 )"
  "FILE READ OIF-FORMATTED examples/ LONG"
  "PRINT RESPONSE-VARIABLE ( * ) ( * )"
  "CREATE WAVE-SPECTRUM WS2 'second' PIERSON-MOSKOWITZ SINGLE 3 9 ;"
  "PRINT WAVE-SPECTRUM ( WS2 )"
)
# The reference: the listings of the same commands in line mode.
line_mode_reference 6 "${typed[@]}"

cat >session.sh <<'EOF'
set -uo pipefail
source="$2"
wm="$3"
typed=("${@:4}")
source "$source/tests/ui/windows/qt/xvfb_session.sh"
"$1" >run.out 2>&1 &
pid=$!
# The start-up dialog: New, Return for OK.
startup_dialog PRINTS 158
xdotool key Return
wait_until 100 grep -q '^%% Opened' PRINTS.JNL 2>/dev/null || fail "no journal opened after the start-up dialog"
wait_for 30 dialog_gone || fail "the start-up dialog stayed"
settle "$main" || fail "the main window did not settle after the start-up dialog"
# The command-pane toggle: the second tool button.
xdotool mousemove --window "$main" 50 40 click --delay 0 1
settle "$main" || fail "the command pane did not show"
commands=0
journalled() { [ "$(grep -vc '^%%' PRINTS.JNL)" -ge "$1" ]; }
# Types a line into the command pane's input (without Return), once the
# click into it has given the main window the keyboard (the Print window
# may have had it). No listing runs then.
type_line() {
  click_input
  xdotool type --delay 10 "$1"
}
# Waits for the next command in the journal (it is journalled once it has
# run; a sanitizer build takes a while to read the large file).
await_journal() {
  commands=$((commands + 1))
  wait_until 900 journalled "$commands" || fail "$1"
}
run_command() {
  type_line "$1"
  xdotool key Return
  await_journal "not journalled: $1"
  placed "$main" || fail "the main window did not settle after $1"
}
# The buttons of the Print window's row at its bottom, 14 pixels above its
# bottom edge: Stop 73 and Print All 130 pixels from its left.
button_y() { echo $((print_height - 14)); }
# Print All, once the listing is over (the click waits for it), into
# listing.pdf; its text into the file named.
print_all() {
  rm -f listing.pdf
  xdotool mousemove --window "$print" 130 "$(button_y)" click --delay 0 1
  wait_until 900 pdfinfo listing.pdf >/dev/null 2>&1
  pdftotext -layout listing.pdf "$1" 2>pdf.err || fail "the hardcopy does not read back: $(cat pdf.err)"
}
run_command "${typed[0]}"
# A first listing brings the Print window up.
run_command "${typed[1]}"
print="$(xdotool search --onlyvisible --name 'Print$' | head -n 1)"
[ -n "$print" ] || fail "no Print window"
eval "$(xdotool getwindowgeometry --shell "$print")"
print_height="$HEIGHT"
read -r left top width height < <(python3 "$tools" extent "$print")
echo "$left $top $width $height" >print.frame
# Light grey: the background of its text, buttons and scroll bars.
python3 "$tools" count 192 192 192 "$left" "$top" "$width" "$height" >grey.count
print_all shown0.txt

# A graph docked in the main window, which grows while its message pane
# becomes shorter: the pane keeps its newest line in view. The window's
# picture stays the same when the wheel turns down over the pane and
# changes when the wheel turns up.
run_command "SET DISPLAY DEVICE WINDOWS"
run_command "DISPLAY WAVE-SPECTRUM ( WS1 )"
eval "$(xdotool getwindowgeometry --shell "$main")"
read -r mleft mtop mwidth mheight < <(python3 "$tools" extent "$main")
# What the window shows above the command input (whose cursor blinks).
picture() {
  xdotool mousemove 1275 1020
  placed "$main" || fail "the main window did not settle"
  python3 "$tools" digest "$mleft" "$mtop" "$mwidth" $((mheight - 60))
}
wheel() { xdotool mousemove --window "$main" $((WIDTH * 3 / 4)) $((HEIGHT - 75)) click --repeat 15 --delay 30 "$1"; }
picture >pane.before
wheel 5
picture >pane.down
wheel 4
picture >pane.up

run_command "${typed[2]}"
# While the listing runs a command is typed into the command pane, then
# Stop is clicked (a stopped listing is not journalled, the typed command
# is, once the listing is over).
type_line "${typed[3]}"
xdotool key Return sleep 0.3 type --delay 1 "${typed[4]}"
xdotool key Return mousemove --window "$print" 73 "$(button_y)" click 1
await_journal "the command typed during the listing did not run"
grep -v '^%%' PRINTS.JNL | tail -n 1 >typed.last
print_all shown1.txt

# The pointer rests on Stop when the listing starts; a slow press.
type_line "${typed[3]}"
xdotool mousemove --window "$print" 73 "$(button_y)"
sleep 0.3
xdotool key --delay 0 Return mousedown 1 sleep 0.4 mouseup 1
print_all shown2.txt

# A short listing (of the spectrum the typed command made), shown whole.
run_command "${typed[5]}"
print_all shown3.txt

# A listing longer than the window holds, to its end: Print All and the
# window's close, asked for while it runs, wait for it in their order.
type_line "${typed[3]}"
rm -f listing.pdf
xdotool key Return sleep 0.3 mousemove --window "$print" 130 "$(button_y)" click 1
close_main
code=0
wait "$pid" || code=$?
echo "$code" >exit.code
pdftotext -layout listing.pdf shown4.txt 2>pdf.err || fail "the last hardcopy does not read back: $(cat pdf.err)"
EOF

on_display timeout 420 bash session.sh "$program" "$source" "$wm" "${typed[@]}" || true
[ -f failure ] && { cat failure; tail -n 20 run.out; cat PRINTS.JNL 2>/dev/null; exit 1; }
[ -f exit.code ] || { echo "the session did not end"; tail -n 20 run.out; exit 1; }
code="$(cat exit.code)"
[ "$code" = 0 ] || { echo "exit code $code, not 0"; tail -n 20 run.out; exit 1; }
# The command typed during the listing is journalled as line mode journals it.
grep -v '^%%' line/REF.JNL | grep '^CREATE WAVE-SPECTRUM WS2 ' >typed.reference
diff typed.reference typed.last || { echo "the command typed during the listing differs from line mode's (above)"; exit 1; }
# The last listing ran to its end before the close: journalled, then the
# journal's closing lines.
grep -v '^%%' line/REF.JNL | grep '^PRINT RESPONSE-VARIABLE' >last.reference
grep -v '^%%' PRINTS.JNL | tail -n 1 | diff last.reference - || { echo "the last listing was not journalled last"; exit 1; }
[ "$(grep -c '^%% Closed' PRINTS.JNL)" = 1 ] || { echo "the journal lacks its closing lines"; cat PRINTS.JNL; exit 1; }

python3 - "${typed[@]}" <<'EOF'
import sys

typed = sys.argv[1:]


def words(line):
    return " ".join(line.split())


def shown(name):
    """The lines of a hardcopy of the Print window, blanks closed up."""
    with open(name) as f:
        return [w for w in (words(l) for l in f.read().replace("\f", "\n").splitlines()) if w]


# The line-mode listings: the lines after each PRINT's echo up to the next
# command's echo.
with open("line/run.out") as f:
    out = f.read().splitlines()
echoes = [out.index(c) for c in typed]
end = next(i for i in range(echoes[-1], len(out)) if out[i].startswith("Closing input file"))
bounds = echoes[1:] + [end]
listing = {c: [w for w in (words(l) for l in out[a + 1:b]) if w] for c, a, b in zip(typed, echoes, bounds)}
first, everything, spectrum = listing[typed[1]], listing[typed[3]], listing[typed[5]]
failed = []


def check(what, ok):
    if not ok:
        failed.append(what)


def rows_after(before, window, listing, most):
    """The fewest rows of the listing (at most `most`) that, written after
    the window's earlier text, leave the window's text: one contiguous tail
    of what was written. None when there are none."""
    n = len(window)
    for rows in range(0, most + 1):
        if rows > 0 and listing[rows - 1] != window[-1]:
            continue
        if rows >= n:
            if listing[rows - n:rows] == window:
                return rows
        elif len(before) >= n - rows and before[len(before) - (n - rows):] + listing[:rows] == window:
            return rows
    return None


s0, s1, s2, s3, s4 = (shown(f"shown{i}.txt") for i in range(5))
check("the first listing is not shown whole", s0 == first)
# Stopped while it ran: it ends early.
rows = rows_after(s0, s1, everything, len(everything) // 2)
check(f"the listing stopped by a click is no early part of it (rows {rows})", rows is not None and rows > 0)
# Stopped by a press that came right after the listing began: within a
# few rows (of 500 000, a few milliseconds' worth: the press reaches the
# program while the first rows go out; none when it waited already).
rows = rows_after(s1, s2, everything, len(everything) // 50)
check("the listing stopped by a slow press ran on", rows is not None)
# The next listing whole, after the earlier text.
check("the short listing is not shown whole after the earlier text",
      rows_after(s2, s3, spectrum, len(spectrum)) == len(spectrum))
# A listing longer than the window, to its end: one contiguous tail of
# what was written.
check("the long listing's window is not its tail", len(s4) < len(everything) and s4 == everything[-len(s4):])
for f in failed:
    print(f)
sys.exit(1 if failed else 0)
EOF

read -r left top width height <print.frame
((top + height == 1024 && left >= 0 && top >= 0)) || { echo "the Print window's frame lies at $left $top, $width x $height, not on the desktop's bottom"; exit 1; }
grey="$(cat grey.count)"
((grey * 2 > width * height)) || { echo "the Print window is not light grey: $grey of $((width * height)) pixels"; exit 1; }
[ "$(cat pane.before)" = "$(cat pane.down)" ] || { echo "after the main window grew the message pane did not show its newest line"; exit 1; }
[ "$(cat pane.before)" != "$(cat pane.up)" ] || { echo "the message pane did not scroll up (no older lines, or the wheel missed it)"; exit 1; }
echo "passed"
