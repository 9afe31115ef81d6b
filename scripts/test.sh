#!/usr/bin/env bash
# Builds Vesmarin with its tests and runs every test through ctest: the unit and window tests
# on Qt's offscreen platform, the X11 tests on a private Xvfb display with openbox; then the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer (build/asan).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh" --tests
# The sources in the house style (.clang-format); a file that differs fails the run at once.
bash "$here/scripts/format.sh" --check
build="$here/build/test"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

# The same tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer in
# build/asan. Its outcome is told in a few lines here (the whole log stays in build/asan/ctest.log,
# and is shown when something fails); the last thing the script prints is the ctest summary of
# the ordinary build above, and it fails if either run failed.
asan="$here/build/asan"
cmake -S "$here" -B "$asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESMARIN_SANITIZE=ON -DVESMARIN_BENCH=OFF >/dev/null
cmake --build "$asan" -j"$(nproc)"
# Leaks inside the libraries below Qt (fonts, X11, GLib) and Qt's own caches that live until the
# process ends are theirs, not ours; a leak with one of our frames on top is still reported.
cat >"$asan/lsan.supp" <<'SUPP'
leak:libfontconfig.so
leak:libxcb*.so
leak:libX11.so
leak:libglib-2.0.so
leak:libdbus-1.so
SUPP
sanitizer_status=0
(
  cd "$asan"
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1"
  export LSAN_OPTIONS="suppressions=$asan/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --output-on-failure -j"$(nproc)" --timeout 900 >"$asan/ctest.log" 2>&1
) || sanitizer_status=$?
if [ "$sanitizer_status" -eq 0 ]; then
  echo "Sanitizer run (build/asan): $(grep -E 'tests passed' "$asan/ctest.log" | tail -1)"
else
  echo "Sanitizer run (build/asan) FAILED; its log follows:"
  cat "$asan/ctest.log"
fi

cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 600
exit "$sanitizer_status"
