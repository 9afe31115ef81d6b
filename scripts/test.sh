#!/usr/bin/env bash
# Builds Vesmarin with its tests and runs every test through ctest: the unit and window tests
# on Qt's offscreen platform, the X11 tests on a private Xvfb display with openbox.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh" --tests
build="$here/build/test"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 600
