#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks it as a distribution would:
# menu entries, metainfo, file type, icons, help and examples found by the installed programs, the
# tool on an installed example and the word bank; then builds the Debian package, installs it with
# apt-get, starts both programs through their menu entries' commands and removes the package again.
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
for app in org.morvilo.Morvilo org.morvilo.Lehrerzimmer; do
    desktop-file-validate "$share/applications/$app.desktop"
    appstreamcli validate --no-net --pedantic "$share/metainfo/$app.metainfo.xml" >/dev/null
done
# A double-click on an exercise file opens it in the teachers' room; the children's program
# takes no file.
grep -qx 'MimeType=application/x-morvilo-uebung;' "$share/applications/org.morvilo.Lehrerzimmer.desktop" ||
    fail "the teachers' room does not open exercise files"
grep -q '^Exec=morvilo-lehrerzimmer %f$' "$share/applications/org.morvilo.Lehrerzimmer.desktop" ||
    fail "the teachers' room is not given the file"
grep -q '^MimeType=' "$share/applications/org.morvilo.Morvilo.desktop" && fail "the children's program claims exercise files"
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
# Read whole first: grep -q would end the pipe early, and pipefail would take the tool's SIGPIPE for
# a failure.
woerter="$("$prefix/bin/morvilo-mvl" words --category ie --level 1/2)" || fail "the installed tool finds no word bank"
grep -q '^Biene ' <<<"$woerter" || fail "the installed tool lists no ie words of classes 1/2"
report="$(found_data "$prefix/bin/morvilo-lehrerzimmer" "$example")"
grep -q "Hilfedatei: \"$share/morvilo/ZUMIK_Hilfe.qhc\"" <<<"$report" || fail "the teachers' room finds no help: $report"
grep -q "Beispiele: \"$share/morvilo/examples\"" <<<"$report" || fail "the teachers' room finds no examples: $report"
echo "Installed into a temporary prefix: menu entries, metainfo, file type, icons, help and examples all found."

(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/morvilo_*.deb | head -n 1)"
dpkg-deb -f "$deb" Depends | grep -q fonts-liberation || fail "the package does not depend on the fonts"
apt-get install -y -qq "$deb" >/dev/null
command="$(sed -n 's/^Exec=//p' /usr/share/applications/org.morvilo.Morvilo.desktop)"
report="$(found_data $command)"
command="$(sed -n 's/^Exec=//p' /usr/share/applications/org.morvilo.Lehrerzimmer.desktop)"
teachers="$(found_data ${command% %f} "/usr/share/morvilo/examples/$(basename "$example")")"
apt-get remove -y -qq morvilo >/dev/null
grep -q 'Hilfedatei: "/usr/share/morvilo/ZUMIK_Hilfe.qhc"' <<<"$teachers" || fail "packaged teachers' room finds no help: $teachers"
grep -q 'Hilfedatei: "/usr/share/morvilo/ZUMIK_Hilfe.qhc"' <<<"$report" || fail "packaged help not found: $report"
echo "The Debian package $(basename "$deb") installs, both programs start from their menu entries and find their data."
