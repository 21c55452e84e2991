# tests/ui/windows/qt/xvfb_session.sh: sourced by the session scripts that
# the Xvfb tests run on their display (with $source set to the source
# folder and $wm to 1 when a window manager is to run): the window manager,
# started first when asked for; fail, which notes the reason and closes the
# main window ($main) when there is one; close_main, which closes it as its
# close box does (under a window manager through the manager's own close
# request); wait_until, which tries a command every tenth of a second, at
# most the given number of times, until it succeeds.
tools="$source/tests/ui/windows/qt/xvfb_tools.py"
wait_until() {
  local tries="$1"
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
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
if ((wm)); then
  openbox --sm-disable >wm.out 2>&1 &
  wait_until 100 python3 "$tools" manager >manager.name 2>/dev/null ||
    fail "the window manager did not start: $(cat wm.out)"
fi
