#!/usr/bin/env bash
# Keeps the C++ sources in the house style (.clang-format at the top of the tree).
#   bash scripts/format.sh           formats every tracked .cpp and .h file in place
#   bash scripts/format.sh --check   changes nothing; lists the files that differ and fails if any do
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing: apt-get install clang-format" >&2; exit 2; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  differing=()
  for f in "${files[@]}"; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || differing+=("$f")
  done
  if [ ${#differing[@]} -gt 0 ]; then
    echo "Not in the house style (run: bash scripts/format.sh):"
    printf '  %s\n' "${differing[@]}"
    exit 1
  fi
  echo "Format: all ${#files[@]} source files are in the house style."
else
  clang-format -i "${files[@]}"
fi
