#!/usr/bin/env bash
# Runs one command on a private X display of 1024x768, the smallest screen the windows must fit,
# with the openbox window manager. Xvfb picks a free display itself (-displayfd), so tests run
# side by side never share one. Usage: with-small-screen.sh <program> [args...]
set -u
fifo_dir="$(mktemp -d)"
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo_dir/display" >/dev/null 2>&1 &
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
