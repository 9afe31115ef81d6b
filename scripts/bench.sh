#!/usr/bin/env bash
# Builds the benchmarks (Release, build/bench) and runs them on data files at the record limit
# (32767 records each in Book.dat, Phone.dat, Memos.dat and Log.dat, made afresh in a temporary
# folder under $TMPDIR). Prints Google Benchmark's figures (the mean, median and spread of three
# repetitions), then one table of every figure's median as a time, as a ratio to one raw read
# of the same file and to a plain and a synced copy of it, and its verdict against the targets
# in docs/performance.md.
#
#   scripts/bench.sh                                  everything
#   scripts/bench.sh --benchmark_filter='UserBox|Sort' a part (any Google Benchmark flag)
#
# Not part of scripts/test.sh: timings are never asserted in tests.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BENCH_BUILD:-$here/build/bench}"   # BENCH_BUILD: another build folder
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVESMARIN_BENCH=ON -DVESMARIN_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target vesmarin_bench
# Three repetitions of each figure, judged by their median; flags given here come later and win.
QT_QPA_PLATFORM=offscreen "$build/bench/vesmarin_bench" --benchmark_color=false --benchmark_repetitions=3 \
  --benchmark_display_aggregates_only=true "$@"
