#!/usr/bin/env bash
# Installs what is missing, builds and runs the game: a window where a display exists, otherwise headless autoplay.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVO_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target zarvo
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/game/app/zarvo "$@"
else
  exec build/release/game/app/zarvo --headless --autoplay 3 "$@"
fi
