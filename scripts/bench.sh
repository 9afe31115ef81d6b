#!/usr/bin/env bash
# Builds the benchmarks (Release, build/bench) and runs them on data files at the record limit
# (32767 records each in Book.dat, Phone.dat, Memos.dat and Log.dat, made afresh in a temporary
# folder under $TMPDIR). Prints one table: each figure, its time, its yardstick measured in the
# same run and that yardstick's time, the ratio, the target, the verdict and the figure once more
# with the data files evicted from the page cache; it ends with the count of misses.
# Google Benchmark's own lines (mean, median and spread of three repetitions) go to
# $build/bench-details.txt.
#
#   scripts/bench.sh                                  everything
#   scripts/bench.sh --benchmark_filter='UserBox|Sort' a part (any Google Benchmark flag)
#   VES_BENCH_NO_START=1 scripts/bench.sh              without the start-up and memory processes
#   BENCH_BUILD=/some/folder BENCH_JOBS=8 scripts/bench.sh
#
# Not part of scripts/test.sh: timings are never asserted in tests.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BENCH_BUILD:-$here/build/bench}"   # BENCH_BUILD: another build folder
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVESMARIN_BENCH=ON -DVESMARIN_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"${BENCH_JOBS:-4}" --target vesmarin_bench >/dev/null
# The windows are measured in-process on the offscreen platform. Start-up is measured on offscreen
# and, when there is an X server, on xcb as well: without one, a private Xvfb with openbox is
# started for the run when they are installed.
runner=()
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null && command -v openbox >/dev/null; then
  runner=("$here/tests/x11/with-x11.sh")
fi
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
# Three repetitions of each figure, judged by their median; flags given here come later and win.
"${runner[@]}" env QT_QPA_PLATFORM=offscreen "$build/bench/vesmarin_bench" --benchmark_color=false --benchmark_repetitions=3 \
  --benchmark_display_aggregates_only=true "$@" 2>"$build/bench-details.txt"
