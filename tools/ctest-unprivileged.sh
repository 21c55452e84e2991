#!/usr/bin/env bash
# Runs ctest on a build tree as an ordinary user would: uid and gid 65534,
# no supplementary groups (so no private mounts: the tests that need them
# skip), HOME and TMPDIR a folder of that user's own. The build tree is that
# user's for the run (ctest writes its logs there) and given back after it.
# A folder above the tree that the user may not enter (a tree under /root)
# is opened for the run alone: in a mount namespace of its own it is
# covered by an empty folder that holds the tree at its own path, so that
# every path the build recorded still holds. Run as root; the arguments
# after the build folder go to ctest.
#   usage: tools/ctest-unprivileged.sh BUILD_DIR [CTEST_ARGUMENTS...]
set -euo pipefail
build="$(cd "${1:?build folder}" && pwd)"
shift
[ "$(id -u)" = 0 ] || { echo "ctest-unprivileged: run as root (it takes the user's ids)" >&2; exit 2; }
source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
[ -f "$source_dir/CMakeLists.txt" ] || { echo "ctest-unprivileged: no source folder in $build/CMakeCache.txt" >&2; exit 2; }
as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
# The tree: the source folder with the build tree in it (else the build
# tree alone, the source folder reachable as it is); the highest folder
# above it that the user may not enter.
top="$source_dir"
case "$build/" in "$source_dir"/*) ;; *) top="$build" ;; esac
blocked=""
dir="$top"
while [ "$dir" != / ]; do
  dir="$(dirname "$dir")"
  "${as_user[@]}" test -x "$dir" || blocked="$dir"
done
[ "$blocked" != / ] || { echo "ctest-unprivileged: the user may not enter /" >&2; exit 2; }
[ -n "$(find "$top" -maxdepth 0 -perm -o+rx)" ] || { echo "ctest-unprivileged: the user may not enter $top" >&2; exit 2; }
[ "$top" = "$source_dir" ] || "${as_user[@]}" test -r "$source_dir/CMakeLists.txt" ||
  { echo "ctest-unprivileged: the user may not read $source_dir" >&2; exit 2; }
# A short folder: the program's temporary file names hold 80 characters.
home="$(mktemp -d /tmp/wrXXXX)"
kept="$(mktemp -d)"
owner="$(stat -c %u:%g "$build")"
chown 65534:65534 "$home"
trap 'chown -R "$owner" "$build"; rm -rf "$home"; rmdir "$kept"' EXIT
chown -R 65534:65534 "$build"
run=("${as_user[@]}" env HOME="$home" TMPDIR="$home" ctest --test-dir "$build" "$@")
code=0
if [ -z "$blocked" ]; then
  (cd "$home" && "${run[@]}") || code=$?
else
  unshare -m bash -c '
    set -euo pipefail
    top="$1" blocked="$2" kept="$3" home="$4"
    shift 4
    umask 022
    mount --bind "$top" "$kept"
    mount -t tmpfs -o mode=755 tmpfs "$blocked"
    mkdir -p "$top"
    mount --bind "$kept" "$top"
    cd "$home"
    exec "$@"' _ "$top" "$blocked" "$kept" "$home" "${run[@]}" || code=$?
fi
exit "$code"
