# tests/ui/windows/qt/xvfb_session.sh: sourced by the sessions of the Xvfb
# tests (on the X server, with $source set to the source folder and $wm to
# 1 when a window manager is to run):
#   fail TEXT            the session failed: TEXT into the file "failure",
#                        the main window closed, the session ended
#   start_session PROGRAM
#                        the window manager first (when asked), then the
#                        program without arguments, its output in run.out;
#                        waits for its main window and the start-up dialog
#                        over it: $pid, $main, $dialog
#   end_session          closes the main window as its close box does (under
#                        a window manager through the manager's own close
#                        request) and waits for the program: its exit code
#                        into the file "exit.code"
tools="$source/tests/ui/windows/qt/xvfb_tools.py"
fail() {
  echo "$*" >failure
  [ -z "${main:-}" ] || python3 "$tools" close "$main" 2>/dev/null
  exit 1
}
start_session() {
  if ((wm)); then
    openbox --sm-disable >wm.out 2>&1 &
    for _ in $(seq 100); do
      python3 "$tools" manager >manager.name 2>/dev/null && break
      sleep 0.1
    done
    [ -s manager.name ] || fail "the window manager did not start: $(cat wm.out)"
  fi
  "$1" >run.out 2>&1 &
  pid=$!
  # The main window comes first, the start-up dialog over it.
  for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --name '^WAVEREST' 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.1
  done
  main="$(xdotool search --onlyvisible --name '^WAVEREST' | head -n 1)"
  dialog="$(xdotool search --onlyvisible --name '^WAVEREST' | tail -n 1)"
  [ "$main" != "$dialog" ] || fail "no start-up dialog"
}
end_session() {
  if ((wm)); then
    python3 "$tools" ask-close "$main"
  else
    python3 "$tools" close "$main"
  fi
  local code=0
  wait "$pid" || code=$?
  echo "$code" >exit.code
}
