#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks it as a distribution would:
# menu entry, metainfo, file type, icons, help and examples found by the installed program, the
# tool on an installed example; then builds the Debian package, installs it with apt-get, starts
# the program through its menu entry's command and removes the package again.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MORVILO_BUILD_DIR:-$root/build}"
prefix="$(mktemp -d)"
runtime="$(mktemp -d)"
trap 'rm -rf "$prefix" "$runtime"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime"

fail() { echo "check-install: $*" >&2; exit 1; }

# Starts a program for a few seconds and prints where it found its data.
found_data() {
    QT_LOGGING_RULES="morvilo.daten.debug=true" timeout 5 "$@" 2>&1 || true
}

cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"
desktop-file-validate "$share/applications/org.morvilo.Morvilo.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/org.morvilo.Morvilo.metainfo.xml" >/dev/null
update-mime-database "$share/mime"
grep -q 'application/x-morvilo-uebung:\*\.mvl' "$share/mime/globs2" || fail "no *.mvl glob"
for icon in hicolor/scalable/apps/org.morvilo.Morvilo.svg hicolor/16x16/apps/org.morvilo.Morvilo.png \
            hicolor/256x256/apps/org.morvilo.Morvilo.png hicolor/scalable/mimetypes/application-x-morvilo-uebung.svg; do
    [ -s "$share/icons/$icon" ] || fail "icon $icon missing"
done

report="$(found_data "$prefix/bin/morvilo")"
grep -q "Hilfedatei: \"$share/morvilo/ZUMIK_Hilfe.qhc\"" <<<"$report" || fail "help not found: $report"
grep -q "Beispiele: \"$share/morvilo/examples\"" <<<"$report" || fail "examples not found: $report"
example="$(ls "$share/morvilo/examples/"*.mvl | head -n 1)"
"$prefix/bin/morvilo-mvl" show "$example" >/dev/null
echo "Installed into a temporary prefix: menu entry, metainfo, file type, icons, help and examples all found."

(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/morvilo_*.deb | head -n 1)"
dpkg-deb -f "$deb" Depends | grep -q fonts-liberation || fail "the package does not depend on the fonts"
apt-get install -y -qq "$deb" >/dev/null
command="$(sed -n 's/^Exec=//p' /usr/share/applications/org.morvilo.Morvilo.desktop)"
report="$(found_data $command)"
apt-get remove -y -qq morvilo >/dev/null
grep -q 'Hilfedatei: "/usr/share/morvilo/ZUMIK_Hilfe.qhc"' <<<"$report" || fail "packaged help not found: $report"
echo "The Debian package $(basename "$deb") installs, starts from its menu entry and finds its data."
