#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a bounded number of inputs,
# starting from its committed seed corpus (fuzz/corpus/<name>/, never
# written: new inputs go to a scratch folder). Usage: run-fuzzers.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?build folder}" && pwd)"
runs="${WR_FUZZ_RUNS:-50000}"
secs="${WR_FUZZ_SECONDS:-60}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
shopt -s nullglob
found=0
for bin in "$build"/fuzz/fuzz_*; do
  [ -x "$bin" ] || continue
  name="${bin##*/fuzz_}"
  seeds="$root/fuzz/corpus/$name"
  [ -d "$seeds" ] || { echo "run-fuzzers: no seed corpus for $name" >&2; exit 1; }
  mkdir -p "$scratch/$name"
  echo "== fuzz_$name: $runs inputs (at most ${secs}s)"
  log="$scratch/$name.log"
  if ! (cd "$scratch" && "$bin" -runs="$runs" -max_total_time="$secs" -timeout=10 \
      -rss_limit_mb=2048 "$scratch/$name" "$seeds" >"$log" 2>&1); then
    cat "$log"
    echo "run-fuzzers: fuzz_$name failed" >&2
    exit 1
  fi
  tail -n 1 "$log"
  found=$((found + 1))
done
[ "$found" -gt 0 ] || { echo "run-fuzzers: no fuzz targets in $build/fuzz" >&2; exit 1; }
