# tests/ui/windows/qt/xvfb_session.sh: sourced by the session scripts that
# the Xvfb tests run on their display (with $source set to the source
# folder and $wm to 1 when a window manager is to run): the window manager,
# started first when asked for; fail, which notes the reason and closes the
# main window ($main) when there is one; close_main, which closes it as its
# close box does (under a window manager through the manager's own close
# request); wait_until, which tries a command every tenth of a second, at
# most the given number of times, until it succeeds, and wait_for, which
# tries it so for at most the given number of seconds; tool, which runs a
# command of xvfb_tools.py in one process that serves the whole session;
# settle and placed, which wait until the program has taken its input and
# a window has settled; box and boxes, the message boxes shown; startup_dialog, which fills the start-up dialog of
# a program started without arguments, and dialog_gone, whether that
# dialog ($dialog) has gone; click_input, a click into the main window's
# input line.
tools="$source/tests/ui/windows/qt/xvfb_tools.py"
coproc tool_server { exec python3 "$tools" serve; }
# Its input and output on descriptors of their own, which pipelines keep.
exec {tool_in}>&"${tool_server[1]}" {tool_out}<&"${tool_server[0]}"
# A command of xvfb_tools.py run by the session's server (no start-up of
# its own): its output and its status.
# (The whole answer is read before any of it is written on, so that a
# reader that stops early leaves none of it for the next command.)
tool() {
  local line answer=""
  printf '%q ' "$@" >&"$tool_in"
  echo >&"$tool_in"
  while IFS= read -r line <&"$tool_out"; do
    if [[ "$line" == "~~ "* ]]; then
      printf '%s' "$answer"
      return "${line#"~~ "}"
    fi
    answer+="$line"$'\n'
  done
  return 1
}
wait_until() {
  local tries="$1"
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
wait_for() {
  local end=$((${EPOCHREALTIME//[.,]/} + $1 * 1000000))
  shift
  until "$@"; do
    ((${EPOCHREALTIME//[.,]/} < end)) || return 1
    sleep 0.1
  done
}
# Waits until the program has taken the input sent to it so far and the
# window is viewable, active under a window manager, and keeps its place
# (and the other windows theirs): its "X Y WIDTH HEIGHT" in $settled.
# placed: the same, the window active or not.
settle() {
  settled="$(tool settle "$1")"
}
placed() {
  settled="$(tool settle-placed "$1")"
}
# The message boxes shown: their empty caption is the program's name (in
# _NET_WM_NAME alone, which xdotool's search does not read), found in one
# query of the visible windows and their names: the first ("" none), how
# many there are, whether one is shown, whether none is.
box() { tool windows waverest | sed -n '1s/ .*//p'; }
boxes() { tool windows waverest | wc -l; }
has_box() { [ -n "$(box)" ]; }
box_gone() { [ -z "$(box)" ]; }
# The visible window of that title ("" none), in one query; whether one
# is shown; whether none is.
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window "$1")" ]; }
closed() { [ -z "$(window "$1")" ]; }
fail() {
  echo "$*" >failure
  [ -z "${main:-}" ] || python3 "$tools" close "$main" 2>/dev/null
  exit 1
}
close_main() {
  if ((wm)); then
    python3 "$tools" ask-close "$main"
  else
    python3 "$tools" close "$main"
  fi
}
# A click here waits nothing after itself (xdotool's --delay 0): what
# follows is a wait on what the click did, or on the click itself having
# been taken (tool clicked) where keys follow.
# The main window comes first, the start-up dialog over it ($main and
# $dialog): the name typed over the Name field, the status clicked at its
# height in the dialog (158 New, 180 Old).
startup_dialog() {
  twice() { [ "$(xdotool search --onlyvisible --name '^WAVEREST' 2>/dev/null | wc -l)" -ge 2 ]; }
  wait_until 100 twice
  main="$(xdotool search --onlyvisible --name '^WAVEREST' | head -n 1)"
  dialog="$(xdotool search --onlyvisible --name '^WAVEREST' | tail -n 1)"
  [ "$main" != "$dialog" ] || fail "no start-up dialog"
  settle "$dialog" || fail "the start-up dialog did not settle"
  xdotool mousemove --window "$dialog" 122 111 click --delay 0 1
  tool clicked "$dialog" || fail "the click into the start-up dialog's name was not taken"
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool mousemove --window "$dialog" 67 "$2" click --delay 0 1
  tool clicked "$dialog" || fail "the click on the start-up dialog's status was not taken"
}
dialog_gone() { ! xdotool search --onlyvisible --name '^WAVEREST' 2>/dev/null | grep -qx "$dialog"; }
# A click into the command pane's input line (the bottom of the client
# area, left of the choice list), then until the main window has the
# keyboard (a window the last command brought up may have taken it).
click_input() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove --window "$main" $((WIDTH - 180)) $((HEIGHT - 8)) click --delay 0 1
  tool clicked "$main" && settle "$main" || fail "the main window did not take the keyboard at a click into its input line"
}
if ((wm)); then
  openbox --sm-disable >wm.out 2>&1 &
  wait_until 100 python3 "$tools" manager >manager.name 2>/dev/null ||
    fail "the window manager did not start: $(cat wm.out)"
fi
