#!/usr/bin/env bash
# CI: the game installs the way a desktop expects. From the Release build in build/:
# `cmake --install` into a DESTDIR passes the desktop entry and AppStream validators, has
# every icon size, a manual page that describes every option, and a program without a
# build path in it; the Debian package installs, starts from its desktop entry's Exec line
# on PATH with a fresh HOME (headless, on the menu) and is removed without a trace.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
work=$(mktemp -d)
installed_package=false
cleanup() {
  if $installed_package; then dpkg -r grovekeep >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "install-check: $*" >&2
  exit 1
}

# --- cmake --install into a DESTDIR ---
dest="$work/dest"
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
share="$dest/usr/share"
id=$(basename "$(ls "$share"/applications/*.desktop)" .desktop)
[ -x "$dest/usr/bin/grovekeep" ] || fail "no program in bin/"
[ -f "$share/grovekeep/MyLocalizationData.json" ] || fail "no content pack in share/grovekeep/"
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate failed"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$work/as.out" 2>&1 ||
  { cat "$work/as.out" >&2; fail "appstreamcli validate failed"; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for size in 48 64 128 256 512; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
for doc in LICENSE copyright LICENSES.md; do
  [ -s "$share/doc/grovekeep/$doc" ] || fail "no $doc in share/doc/grovekeep/"
done
bash "$here/tests/program/man_page_options.sh" "$dest/usr/bin/grovekeep" "$share/man/man6/grovekeep.6"
if strings "$dest/usr/bin/grovekeep" | grep -F -e "$here" -e "$build"; then
  fail "the program holds a build path"
fi
echo "install-check: DESTDIR install valid ($(find "$dest" -type f | wc -l) files)"

# --- the Debian package ---
(cd "$build" && cpack -G DEB >"$work/cpack.out" 2>&1) || { tail -20 "$work/cpack.out" >&2; fail "cpack failed"; }
deb=$(ls "$build"/grovekeep_*_"$(dpkg --print-architecture)".deb)
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || fail "Depends lacks SDL: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Recommends | grep -q 'libcurl4' || fail "Recommends lacks libcurl4"
dpkg -i "$deb" >"$work/dpkg.out" 2>&1 || { cat "$work/dpkg.out" >&2; fail "dpkg -i failed"; }
installed_package=true
dpkg -L grovekeep >"$work/files"
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
home="$work/home"
mkdir -p "$home"
# Only what a session's launcher gives: PATH and a new HOME.
env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin SDL_AUDIODRIVER=dummy \
  $exec_line --headless --frames 60 --log "$work/run.log" >/dev/null 2>&1 ||
  { tail -20 "$work/run.log" >&2; fail "'$exec_line --headless --frames 60' failed"; }
grep -q "assets in '/usr/share/grovekeep'" "$work/run.log" || fail "the installed game did not read /usr/share/grovekeep"
grep -q "Scene 'Scene_Main' loaded" "$work/run.log" || fail "the installed game did not show the menu"
dpkg -r grovekeep >/dev/null
installed_package=false
left=0
while read -r file; do
  if [ -e "$file" ] && [ ! -d "$file" ]; then
    echo "left behind: $file" >&2
    left=$((left + 1))
  fi
done <"$work/files"
[ "$left" -eq 0 ] || fail "dpkg -r left $left files"
[ ! -d /usr/share/grovekeep ] || fail "dpkg -r left /usr/share/grovekeep"
echo "install-check: $(basename "$deb") installs ($(wc -l <"$work/files") paths), starts from '$exec_line' on PATH, removes cleanly"
