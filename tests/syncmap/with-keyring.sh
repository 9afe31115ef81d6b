#!/bin/sh
# Runs a test program on a private session bus with a gnome-keyring of its own (unlocked, in a
# temporary home), so that the program reaches a real Secret Service and no one else's secrets.
set -eu
if ! command -v gnome-keyring-daemon >/dev/null || ! command -v dbus-run-session >/dev/null; then
  echo "gnome-keyring or dbus is not installed (scripts/install-deps.sh --tests installs them)"
  exit 77
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- sh -c '
  printf "keyring-of-the-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  "$@"
' sh "$@"
