# tests/ui/windows/qt/xvfb_work.sh: sourced by the Xvfb tests (with
# $source set to the source folder): a private working folder, removed at
# the end, holding the example results file, with its own configuration
# and runtime folders for Qt.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir examples
cp "$source/examples/box.OIF" examples/
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/waverest" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Under the sanitizers: what the system's libraries keep is not reported.
export LSAN_OPTIONS="suppressions=$source/tests/ui/windows/qt/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Runs a command on a display of its own: an X server (Xvfb, a 1280x1024
# screen of 24 bits) on a display number it chooses itself, which it says
# once it takes connections (tests started together cannot choose the same
# one), stopped after the command. The command's status.
on_display() {
  local server number="" code=0
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display.number" >"$work/xvfb.out" 2>&1 &
  server=$!
  # The number is said on a line of its own.
  for _ in $(seq 300); do
    read -r number <"$work/display.number" && break
    number=""
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$number" ]; then
    echo "the X server did not start: $(cat "$work/xvfb.out")"
    kill "$server" 2>/dev/null || true
    return 1
  fi
  DISPLAY=":$number" "$@" || code=$?
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  return "$code"
}
# The options after a script's positional arguments: --window-manager sets
# wm (a window manager runs on the display first); any other is refused.
window_manager_option() {
  wm=0
  local option
  for option; do
    case "$option" in
      --window-manager) wm=1 ;;
      *) echo "unknown option $option"; exit 2 ;;
    esac
  done
}
# The reference of typed lines (with $program set): the lines run in line
# mode as a command file on a new database in line/; the journal's command
# lines, as many as given first, go to reference.lines, the lines
# themselves to typed.lines.
line_mode_reference() {
  local count="$1"
  shift
  mkdir -p line
  printf '%s\n' "$@" >line/typed.cmd
  "$program" /PREFIX=line/ /NAME=REF /STATUS=NEW /COMMAND-FILE=line/typed.cmd /FORCED-EXIT=ON -L </dev/null \
    >line/run.out 2>&1 || { echo "the line-mode reference failed"; cat line/run.out; exit 1; }
  grep -v '^%%' line/REF.JNL >reference.lines
  [ "$(wc -l <reference.lines)" = "$count" ] || { echo "the reference journal:"; cat line/REF.JNL; exit 1; }
  printf '%s\n' "$@" >typed.lines
}
