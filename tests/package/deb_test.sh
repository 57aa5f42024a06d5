#!/usr/bin/env bash
# The Debian package as a student's computer gets it: built by CPack from
# the finished build, unpacked with dpkg -x into a temporary root, and
# checked for its files, its dependencies and programs that start.
# Usage: deb_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FEHLER: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack ist gescheitert"; }
debs=("$work"/out/mivo_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "kein Paket mivo_*.deb erzeugt"
deb=${debs[0]}

# Name, version and dependencies: the linked libraries (from dpkg-shlibdeps)
# and what the programs need at run time.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = mivo ] || fail "Paketname $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architektur $(field Architecture)"
# The description is prose, not a CMake list.
! field Description | grep -q ';' || fail "Beschreibung mit Semikolon: $(field Description)"
depends=$(field Depends)
for d in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libsqlcipher libzip libc6 \
         xdg-utils qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core; do
  grep -q "$d" <<<"$depends" || fail "Abhängigkeit $d fehlt: $depends"
done
# Never the system's plain SQLite beside SQLCipher.
! grep -q "libsqlite3" <<<"$depends" || fail "libsqlite3 unter den Abhängigkeiten: $depends"

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/bin/mivo usr/bin/mivo-cli \
         usr/share/applications/mivo.desktop \
         usr/share/mime/packages/mivo.xml \
         usr/share/icons/hicolor/scalable/apps/mivo.svg \
         usr/share/icons/hicolor/scalable/mimetypes/application-x-mivo-beratungsdatei.svg; do
  [ -f "$root/$f" ] || fail "$f fehlt im Paket"
done
[ -x "$root/usr/bin/mivo" ] && [ -x "$root/usr/bin/mivo-cli" ] || fail "die Programme sind nicht ausführbar"
# Nothing else: no tests, no build tools, no static libraries.
extra=$(cd "$root" && find . -type f | grep -v -E '^\./usr/(bin/mivo|bin/mivo-cli|share/(applications|mime/packages|icons/hicolor)/)' || true)
[ -z "$extra" ] || fail "unerwartete Dateien im Paket: $extra"

# The programs find their libraries on the system, not in the build folder.
for p in mivo mivo-cli; do
  ! readelf -d "$root/usr/bin/$p" | grep -q -E 'R(UN)?PATH' || fail "$p trägt einen Bibliothekspfad"
done
"$root/usr/bin/mivo-cli" --help | grep -q "^Aufruf: mivo-cli" || fail "mivo-cli --help"

# The menu entry starts the program with the file, and the file type it
# names is the one the MIME package defines for "*.mvd".
desktop="$root/usr/share/applications/mivo.desktop"
grep -qx 'Exec=mivo %f' "$desktop" || fail "Exec-Zeile des Menüeintrags"
grep -qx 'Icon=mivo' "$desktop" || fail "Icon-Zeile des Menüeintrags"
mime=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$desktop")
[ -n "$mime" ] || fail "der Menüeintrag nennt keinen Dateityp"
grep -q "<mime-type type=\"$mime\">" "$root/usr/share/mime/packages/mivo.xml" || fail "Dateityp $mime fehlt in mivo.xml"
grep -q '<glob pattern="\*\.mvd"/>' "$root/usr/share/mime/packages/mivo.xml" || fail "*.mvd fehlt in mivo.xml"
# The MIME database built from the package's file knows "*.mvd".
if command -v update-mime-database >/dev/null; then
  cp -r "$root/usr/share/mime" "$work/mime"
  update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database"
  grep -q ":$mime:\*\.mvd" "$work/mime/globs2" || fail "*.mvd ist nach update-mime-database nicht $mime"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
echo "Paket in Ordnung: $(basename "$deb")"
