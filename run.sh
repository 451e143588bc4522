#!/usr/bin/env bash
# Installs what the build needs, builds the optimised game and starts it with the given
# arguments. Without a display the game runs headless and says so. The build is quiet: its
# output goes to build/release/build.log and is shown only when the build fails.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/deps.sh
cindral_install_deps

mkdir -p build/release
log=build/release/build.log
if ! { cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCINDRAL_TESTS=OFF -DCINDRAL_BENCHMARKS=OFF \
        && cmake --build build/release -j "$(nproc)" --target cindral; } > "$log" 2>&1; then
    cat "$log" >&2
    echo "run.sh: the build failed (its output is above and in $log)" >&2
    exit 1
fi
exec build/release/src/app/cindral "$@"
