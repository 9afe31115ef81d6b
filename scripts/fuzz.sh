#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) in
# build/fuzz and runs each for a bounded time. Finds go to build/fuzz/findings/<target>/;
# the corpora grow in build/fuzz/corpus/<target>/ from one run to the next.
#
#   scripts/fuzz.sh                 every target, 30 s each
#   FUZZ_SECONDS=300 scripts/fuzz.sh fuzz_numbers
#
# Exit status: 0 when no target found anything.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD:-$here/build/fuzz}"   # FUZZ_BUILD: another build folder
seconds="${FUZZ_SECONDS:-30}"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_record_file fuzz_numbers fuzz_date_text fuzz_phone_number fuzz_memo_text fuzz_contacts)

CXX=clang++ CC=clang cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESMARIN_FUZZ=ON \
  -DVESMARIN_TESTS=OFF -DVESMARIN_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  # Seeds: the spellings the readers are documented with.
  cp -n "$here"/fuzz/seeds/"$target"/* "$corpus"/ 2>/dev/null || true
  echo "== $target: ${seconds}s"
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4400 \
       -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" >"$build/$target.log" 2>&1; then
    grep -E '^Done|stat::number_of_executed_units' "$build/$target.log" | head -1
  else
    failed=1
    echo "!! $target found a fault; the input is in $findings, the report in $build/$target.log"
    grep -E 'ERROR|runtime error|SUMMARY' "$build/$target.log" | head -5
  fi
done
exit $failed
