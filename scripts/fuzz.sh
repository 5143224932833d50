#!/usr/bin/env bash
# Builds the fuzzers (fuzz/) with clang and runs each for SECONDS (default 60) on its seed
# corpus, two at a time (FUZZ_PARALLEL). New inputs a run finds go to a scratch folder, never
# into the tree; a crashing input is kept under build/fuzz/crashes/. Exits non-zero when any
# harness crashed. FUZZ_RUNS=N also stops each after N executions, whichever comes first.
# Usage: scripts/fuzz.sh [SECONDS] [HARNESS...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
build=build/fuzz
parallel="${FUZZ_PARALLEL:-2}"

CC=clang CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${FUZZ_JOBS:-$parallel}" >/dev/null

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do harnesses+=("$(basename "$dir")"); done
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/crashes"

run_one() {
  local name=$1 seconds=$2 build=$3 scratch=$4
  local dict=() runs=() found="$scratch/$name"
  mkdir -p "$found"
  [ -f "fuzz/dict/$name.dict" ] && dict=(-dict="fuzz/dict/$name.dict")
  [ -n "${FUZZ_RUNS:-}" ] && runs=(-runs="$FUZZ_RUNS")
  if "$build/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$build/crashes/$name-" \
      "${dict[@]}" "${runs[@]}" "$found" "fuzz/corpus/$name" >"$scratch/$name.log" 2>&1; then
    local done
    done=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$name.log")
    echo "fuzz $name: ${done:-?} executions, 0 crashes"
  else
    echo "fuzz $name: CRASHED; the input is in $build/crashes/"
    tail -n 40 "$scratch/$name.log"
    return 1
  fi
}
export -f run_one

printf '%s\n' "${harnesses[@]}" |
  xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$build" "$scratch"
