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
# With clang at hand, every loader is also fuzzed for a short while (fuzz/README.md).
if [[ "$preset" != fuzz ]] && command -v clang++ >/dev/null; then
  cmake --preset fuzz -S "$root"
  cmake --build "$root/build/fuzz" -j "$(nproc)"
  cd "$root/build/fuzz"
  ctest --output-on-failure -j "$(nproc)" --timeout 300
fi
