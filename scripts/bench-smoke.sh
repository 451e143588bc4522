#!/usr/bin/env bash
# Runs every benchmark executable of a build once, as briefly as Google Benchmark allows, to
# check that each starts and finishes: not how fast it is. Fails naming every benchmark that
# aborted, exited non-zero, timed out or reported an error.
#
#   scripts/bench-smoke.sh BENCH_BUILD_DIR     (the build dir, or its bench/ folder)
#
# BENCH_SMOKE_TIMEOUT: seconds one executable may take (default 300).
set -uo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 BENCH_BUILD_DIR" >&2
  exit 2
fi
dir="$1"
[[ -d "$dir/bench" ]] && dir="$dir/bench"
if [[ ! -d "$dir" ]]; then
  echo "bench-smoke: no such directory: $1" >&2
  exit 2
fi
limit="${BENCH_SMOKE_TIMEOUT:-300}"

mapfile -t benches < <(find "$dir" -maxdepth 1 -type f -name '*Bench' -perm -u+x | sort)
if [[ ${#benches[@]} -eq 0 ]]; then
  echo "bench-smoke: no benchmark executable in $dir" >&2
  exit 2
fi

# The installed library takes the minimum time as seconds (1.7) or with a unit (1.8 and
# later, where "1x" means one iteration): ask it which.
if "${benches[0]}" --help 2>&1 | grep -q '<integer>x'; then
  min_time=1x
else
  min_time=0.000001
fi

log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
failed=()
start=$SECONDS
for bench in "${benches[@]}"; do
  name=$(basename "$bench")
  out="$log/$name.txt"
  timeout --kill-after=10 "$limit" "$bench" --benchmark_min_time="$min_time" --benchmark_repetitions=1 \
    --benchmark_format=console >"$out" 2>&1
  rc=$?
  if [[ $rc -ne 0 ]]; then
    [[ $rc -eq 124 ]] && why="timed out after ${limit}s" || why="exit code $rc"
    failed+=("$name ($why)")
    echo "FAIL $name: $why" >&2
    tail -n 20 "$out" | sed 's/^/    /' >&2
  elif grep -q 'ERROR OCCURRED' "$out"; then
    failed+=("$name (a benchmark reported an error)")
    echo "FAIL $name: a benchmark reported an error" >&2
    grep 'ERROR OCCURRED' "$out" | sed 's/^/    /' >&2
  else
    echo "ok   $name"
  fi
done

echo "bench-smoke: ${#benches[@]} executables in $((SECONDS - start)) s"
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "bench-smoke: ${#failed[@]} failed:" >&2
  printf '  %s\n' "${failed[@]}" >&2
  exit 1
fi
