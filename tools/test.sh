#!/usr/bin/env bash
# Sets up a fresh Debian machine (as root), builds everything and runs the tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
preset=${PRESET:-ci}
cmake --preset "$preset" -S "$root"
cmake --build "$root/build/$preset" -j "$(nproc)"
cd "$root/build/$preset"
ctest --output-on-failure -j "$(nproc)" --timeout 300
