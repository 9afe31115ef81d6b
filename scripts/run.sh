#!/usr/bin/env bash
# Builds Vesmarin and starts it with the current folder as its working folder: the data files
# Book.dat, Phone.dat, Memos.dat and Log.dat are read and written there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build/release" -DCMAKE_BUILD_TYPE=Release -DVESMARIN_TESTS=OFF -DVESMARIN_BENCH=OFF >/dev/null
cmake --build "$here/build/release" -j"$(nproc)"
exec "$here/build/release/vesmarin"
