#!/usr/bin/env bash
# Installs the Debian 12 packages that building (and, with --tests, testing) needs and that
# are not installed yet. Runs apt-get as root, through sudo when not root.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev qt6-serialport-dev libqt6svg6 libgl-dev fonts-dejavu-core)
# ICU: the contacts import guesses character sets and writes names in Latin letters.
packages+=(libicu-dev)
packages+=(libical-dev qtkeychain-qt6-dev)  # sync: tasks as iCalendar, server passwords in the secret store
if [ "${1:-}" = "--tests" ]; then
  # Besides the test tools, the programs no one here wrote that the tests check against: an
  # address book and a vCard parser (contacts import and export), xdg-open (the tel: handover),
  # and the accessibility bus with its Python client (what a screen reader reads).
  packages+=(libgtest-dev libbenchmark-dev xvfb openbox x11-utils xdotool poppler-utils
             abook python3-vobject xdg-utils libglib2.0-bin dbus dbus-x11 at-spi2-core python3-pyatspi)
  packages+=(gnome-keyring)  # sync: a Secret Service on a private session bus
  packages+=(clang-format)  # the house style, checked before the build (scripts/format.sh --check)
  # The server sync: two CardDAV/CalDAV servers the tests start on 127.0.0.1, a client that plays
  # the phone, and openssl for a certificate that does not check out.
  packages+=(radicale xandikos python3-caldav openssl)
  packages+=(git curl)  # the sync benchmark: a seeded Xandikos store (git), a seeded book listed (curl)
fi
# The desktop's install: the icon drawn at each size (rsvg-convert) and the Debian package (cpack
# with dpkg-shlibdeps); the package test checks it with lintian, desktop-file-validate and
# appstreamcli, and the notification tests run a private dbus-daemon.
packages+=(librsvg2-bin dpkg-dev)
if [ "${1:-}" = "--tests" ]; then
  packages+=(lintian desktop-file-utils appstream dbus-daemon)
fi

# The program's texts in other languages: lupdate, lrelease and CMake's Qt LinguistTools to build
# them, and Qt's own texts (the buttons of message boxes and dialogs) at run time.
packages+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
