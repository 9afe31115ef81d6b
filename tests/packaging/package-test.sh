#!/usr/bin/env bash
# The Debian package as apt, a desktop and a software centre see it: built with cpack from a
# build folder where the program is built, its control fields and its file list read back with
# dpkg-deb, the menu entry and the metainfo validated, the icons' sizes, its dependencies
# resolved by apt (a simulated install), and lintian's verdict: an error fails the test,
# warnings are listed.
# Usage: package-test.sh <build folder> <version>
set -uo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

echo "== cpack -G DEB"
if ! (cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
deb=$work/out/vesmarin_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
  ls "$work/out" >&2
  echo "FAIL: no $(basename "$deb")" >&2
  exit 1
fi

echo "== dpkg-deb --info"
dpkg-deb --info "$deb" || fail "dpkg-deb cannot read the package"
expect_field() {
  local actual
  actual=$(dpkg-deb --field "$deb" "$1")
  [ "$actual" = "$2" ] || fail "field $1 is '$actual', not '$2'"
}
expect_field Package vesmarin
expect_field Version "$version"
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Section utils
expect_field Priority optional
expect_field Recommends "xdg-utils, qt6-translations-l10n"
[ -n "$(dpkg-deb --field "$deb" Maintainer)" ] || fail "no Maintainer"
[ "$(dpkg-deb --field "$deb" Description | head -1)" = "phone dialer, address book and memo board for a shared computer" ] ||
  fail "the description's first line is not the summary"
# The libraries the program links (found by dpkg-shlibdeps, with their versions) and the SVG
# plugin it loads.
depends=$(dpkg-deb --field "$deb" Depends)
depended=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6serialport6 \
               libqt6network6 libqt6dbus6 libqt6svg6; do
  grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package: $depends"
done
grep -q "libqt6core6 (>= " <<<"$depends" || fail "the library dependencies carry no versions (dpkg-shlibdeps did not run)"

echo "== dpkg-deb --contents"
dpkg-deb --contents "$deb" >"$work/contents" || fail "dpkg-deb cannot list the package"
cat "$work/contents"
awk '$2 != "root/root" { print "not owned by root: " $0 }' "$work/contents" | grep . && fail "files not owned by root"
awk '$1 !~ /^d/ { print $1, $6 }' "$work/contents" | sort >"$work/files"
{
  echo "-rwxr-xr-x ./usr/bin/vesmarin"
  echo "-rwxr-xr-x ./usr/bin/vesmarin-menu"
  echo "-rw-r--r-- ./usr/share/applications/vesmarin.desktop"
  echo "-rw-r--r-- ./usr/share/doc/vesmarin/changelog.gz"
  echo "-rw-r--r-- ./usr/share/doc/vesmarin/copyright"
  for size in 16 22 24 32 48 64 128 256; do
    echo "-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/vesmarin.png"
  done
  echo "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/vesmarin.svg"
  echo "-rw-r--r-- ./usr/share/man/man1/vesmarin-menu.1.gz"
  echo "-rw-r--r-- ./usr/share/man/man1/vesmarin.1.gz"
  echo "-rw-r--r-- ./usr/share/metainfo/org.vesmarin.Vesmarin.metainfo.xml"
} | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package's files are not the expected ones (- expected, + in the package)"
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print "directory not 0755: " $0 }' "$work/contents" | grep . &&
  fail "directories with other permissions than 0755"

echo "== the installed files"
root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot unpack the package"
desktop-file-validate "$root/usr/share/applications/vesmarin.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.vesmarin.Vesmarin.metainfo.xml" || fail "appstreamcli validate"
grep -qx 'Exec=vesmarin-menu' "$root/usr/share/applications/vesmarin.desktop" || fail "the menu entry does not run vesmarin-menu"
grep -qx 'Icon=vesmarin' "$root/usr/share/applications/vesmarin.desktop" || fail "the menu entry's icon is not vesmarin"
python3 - "$root/usr/share/icons/hicolor" <<'PY' || fail "icon sizes"
import struct, sys, pathlib
bad = 0
for png in sorted(pathlib.Path(sys.argv[1]).glob("*x*/apps/vesmarin.png")):
    header = png.read_bytes()[:24]
    width, height = struct.unpack(">II", header[16:24])
    expected = int(png.parent.parent.name.split("x")[0])
    if header[:8] != b"\x89PNG\r\n\x1a\n" or (width, height) != (expected, expected):
        print(f"{png}: {width}x{height}, not {expected}x{expected}")
        bad += 1
sys.exit(1 if bad else 0)
PY
answer=$("$root/usr/bin/vesmarin" --version) || fail "the packaged program does not run"
[ "$answer" = "Vesmarin $version" ] || fail "vesmarin --version says '$answer'"

echo "== apt-get install --simulate"
if apt-get install --simulate "$deb" >"$work/apt.log" 2>&1; then
  cat "$work/apt.log"
  grep -Eq "^Inst vesmarin |vesmarin is already the newest version" "$work/apt.log" ||
    fail "apt would not install vesmarin"
else
  cat "$work/apt.log" >&2
  fail "apt cannot resolve the package's dependencies"
fi

echo "== lintian"
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" 2>&1 | grep -v "running with root privileges"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "lintian found errors (status $status)"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The package passes."
