#!/usr/bin/env bash
# Runs one command on a private X display: Xvfb with the openbox window manager, so that
# window activation behaves as on a real desktop. Xvfb picks a free display itself (-displayfd),
# so tests run side by side never share one. VESMARIN_SCREEN sets the screen size (default
# 1280x1024; 1024x768 is the smallest screen the windows must fit).
# Usage: [VESMARIN_SCREEN=WxH] with-x11.sh <program> [args...]
set -u
fifo_dir="$(mktemp -d)"
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 "${VESMARIN_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$fifo_dir/display" >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=""
cleanup() { [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$fifo_dir"; }
trap cleanup EXIT

read -r -t 20 number <"$fifo_dir/display" || { echo "Xvfb did not start" >&2; exit 1; }
display=":${number}"
DISPLAY="$display" openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
# openbox takes the _NET_SUPPORTING_WM_CHECK property once it manages the screen
for _ in $(seq 1 100); do
  DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@"
