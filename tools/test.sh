#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test.
# Extra arguments go to cmake's configure step (for example -DZARVO_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD_DIR="${BUILD_DIR:-build/release}"
jobs="$(nproc)"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DZARVO_WERROR=ON "$@"
cmake --build "$BUILD_DIR" -j "$jobs"
cd "$BUILD_DIR"
# Window tests need a display: give them a virtual one.
if command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs"
else
  ctest --output-on-failure -j "$jobs"
fi
