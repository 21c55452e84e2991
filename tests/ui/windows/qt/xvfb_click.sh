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
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir examples
cp "$source/examples/box.OIF" examples/
export XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$work"
# Under the sanitizers: what the system's libraries keep is not reported.
export LSAN_OPTIONS="suppressions=$source/tests/ui/windows/qt/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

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
python3 - "$window" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class Message(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("message", Message), ("pad", ctypes.c_long * 24)]
d = x.XOpenDisplay(None)
e = Event()
e.message.type = 33  # ClientMessage
e.message.window = int(sys.argv[1])
e.message.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.message.format = 32
e.message.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
x.XSendEvent(d, int(sys.argv[1]), 0, 0, ctypes.byref(e))
x.XFlush.argtypes = [ctypes.c_void_p]
x.XFlush(d)
PY
code=0
wait "$pid" || code=$?
echo "$code" >exit.code
EOF

timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" bash session.sh "$program"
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
