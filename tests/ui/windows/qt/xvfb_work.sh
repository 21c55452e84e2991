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
