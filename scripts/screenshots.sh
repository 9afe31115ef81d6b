#!/usr/bin/env bash
# Pictures of every window with typical data, on a 1024x768 and a 1280x1024 screen (Xvfb with
# openbox): build/screenshots/<size>/<window>.png, or with a language (de, fr, es) the program as
# LANG=<language>_<LANGUAGE>.UTF-8 shows it: build/screenshots/<language>/<size>/<window>.png.
# Usage: scripts/screenshots.sh [build folder] [language]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/dev}" && pwd)
language=${2:-}
cmake --build "$build" -j4 --target vesmarin ves_screen_grab >/dev/null
out=$root/build/screenshots${language:+/$language}
for size in 1024x768 1280x1024; do
  mkdir -p "$out/$size"
  VESMARIN_SCREEN=$size "$root/tests/x11/with-x11.sh" /usr/bin/python3 "$root/tests/a11y/screenshots.py" \
    "$build/vesmarin" "$build/tests/x11/ves_screen_grab" "$out/$size" "$language" "$root/translations"
done
echo "pictures in $out"
