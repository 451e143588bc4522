#!/usr/bin/env bash
# Installs what the build needs, builds the optimised game and starts it with the given
# arguments. Without a display the game runs headless and says so.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/deps.sh
cindral_install_deps

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCINDRAL_TESTS=OFF -DCINDRAL_BENCHMARKS=OFF > /dev/null
cmake --build build/release -j "$(nproc)" --target cindral
exec build/release/src/app/cindral "$@"
