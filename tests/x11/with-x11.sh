#!/usr/bin/env bash
# Runs one command on a private X display: Xvfb with the openbox window manager, so that
# window activation behaves as on a real desktop. Usage: with-x11.sh <program> [args...]
set -u
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then display=":${n}"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }

# VESMARIN_SCREEN sets the screen size (default 1280x1024).
Xvfb "$display" -screen 0 "${VESMARIN_SCREEN:-1280x1024}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() { kill "$wm_pid" 2>/dev/null; kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null; }
wm_pid=""
trap cleanup EXIT

for _ in $(seq 1 100); do
  DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done
DISPLAY="$display" openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
# openbox takes the _NET_SUPPORTING_WM_CHECK property once it manages the screen
for _ in $(seq 1 100); do
  DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@"
