#!/usr/bin/env bash
# Installs what the build needs, builds the sanitized test build and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/deps.sh
cindral_install_deps

jobs=$(nproc)
# A sanitised test file batch takes up to about 2.5 GB to compile and the game library more to
# link: keep the jobs within the memory there is, or the kernel stops one of them.
mem_gb=$(awk '/MemAvailable/ {print int($2 / 1048576)}' /proc/meminfo)
cap=$(( mem_gb * 2 / 5 ))
(( cap < 1 )) && cap=1
(( jobs > cap )) && jobs=$cap
# Line tables are all the sanitizers' stack traces need; full debug info made each test
# executable's link take more than 5 GB.
# The test files are compiled in batches (unity builds): what a test file costs is mostly the
# fixtures and templates it includes, so a batch of eight costs little more than one. A test
# program's start-up (the sanitised libraries) costs more than most of its tests, so CTest runs
# each program in shards of about 40 tests rather than a process per test or per suite.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCINDRAL_SANITIZE=ON -DCINDRAL_BENCHMARKS=OFF \
  -DCINDRAL_SHARED_LIBS=ON -DCINDRAL_UNITY_TESTS=ON -DCINDRAL_TEST_SHARD_SIZE=40
cmake --build build/test -j "$jobs"
# The benchmarks are measured in Release, so they are built there: they keep compiling, and
# without the sanitised debug build's symbols each is a small file rather than a gigabyte.
# Their build runs beside the tests, at a lower priority: the sanitised test programs spend
# much of their time starting up rather than computing, which leaves the processors room.
# The same Release tree builds the campaign road test (campaign_tests): the whole campaign
# played by the test player, far too long under the sanitizers, run here after the tests.
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCINDRAL_TESTS=OFF -DCINDRAL_BENCHMARKS=ON \
  -DCINDRAL_CAMPAIGN_TESTS=ON
bench_log=build/bench/build.log
nice -n 10 cmake --build build/bench -j "$jobs" > "$bench_log" 2>&1 &
bench_build=$!

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
tests_status=0
(cd build/test && ctest --output-on-failure -j "$jobs") || tests_status=$?
bench_status=0
wait "$bench_build" || bench_status=$?
if [[ $bench_status -ne 0 ]]; then
  cat "$bench_log"
  echo "test.sh: the benchmarks did not build" >&2
fi
if [[ $tests_status -ne 0 || $bench_status -ne 0 ]]; then
  exit 1
fi
# The campaign, played from a new game, in the Release build.
(cd build/bench && ctest -L campaign --output-on-failure)
# Every benchmark started once, as briefly as it allows: it checks they run, not their speed.
scripts/bench-smoke.sh build/bench
