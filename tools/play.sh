#!/usr/bin/env bash
# Sets up a fresh Debian machine (as root), builds the game and runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
cmake --preset release -S "$root"
cmake --build "$root/build/release" --target app -j "$(nproc)"
exec "$root/build/release/app/app" "$@"
