#!/usr/bin/env bash
# One exercise per child from the class folder, on a virtual X server, driven only from outside
# with real mouse and keyboard events: the teacher's own settings name the protocol folder, the
# results page opens it with "Klassenordner öffnen", and "Übungen für jedes Kind erstellen…"
# writes, at most two words each, into a folder typed in the folder dialog. The files are read
# back with the tool: each child's own words, most errors first.
#
# Usage: jedes-kind.sh PROGRAM MVL_TOOL SCREENSHOT_FOLDER
# The screenshots of every step stay in SCREENSHOT_FOLDER only when the test fails.
set -euo pipefail

programm="$(realpath "$1")"
werkzeug="$(realpath "$2")"
bilder="$(realpath -m "$3")"
source "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"

# A protocol in Windows-1252 as the children's program saves it, with the given error lines.
protokoll() {
    local datei="$1" kopf="$2"
    shift 2
    {
        printf '%s\r\n\xdcbungszeit: 05:00\r\n\r\nAufgabenanzahl: 10\r\n\r\n- davon fehlerfrei: 9\r\n' "$kopf"
        printf -- '- davon mit Fehler: 1\r\n\r\nGesamtfehler: %d\r\n\r\nZahl der Zusatzanzeigen: 0\r\n\r\n' "$#"
        printf '%s\r\n' "$@"
    } >"$datei"
}

klasse="$arbeit/klasse 3b"
mkdir -p "$klasse/montag" "$arbeit/uebungen"
protokoll "$klasse/lisa.txt" "Lisa 3b" "Hx (Haus)" "Hx (Haus)" "Bx (Baum)"
protokoll "$klasse/montag/lisa.txt" "Lisa 3 b" "Mx (Maus)" "Hx (Haus)"
protokoll "$klasse/montag/tom.txt" "Tom 3b" "Hunt (Hund)" "Zuk (Zucker)"
# The teacher's own class folder, as "Einstellungen …" writes it.
mkdir -p "$arbeit/home/.config/Morvilo"
printf '[General]\nProtokollordner=%s\n' "$klasse" >"$arbeit/home/.config/Morvilo/Klassenordner.conf"

xvfb_starten

starten
ergebnisse_zeigen
# Ordner öffnen…, then Klassenordner öffnen.
xdotool key alt+e Down Return
sleep 1
bild gelesen

# Without a window manager the main window is active again only after a click (here on the
# empty part of the table). The last entry of the menu: Übungen für jedes Kind erstellen….
xdotool mousemove --window "$haupt" 300 400 click 1 sleep 0.2
xdotool key alt+e
sleep 0.3
xdotool key Up Return
anzahl=$(titelfenster '^Übungen für jedes Kind erstellen$')
bild anzahl
xdotool key ctrl+a
xdotool type --delay 20 "2"
xdotool key Return
weg "$anzahl" "the question for the number of words"

ordner=$(titelfenster '^Ordner für die Übungen wählen$')
xdotool type --delay 20 "$arbeit/uebungen"
xdotool key Return
sleep 0.5
bild ordner
# The typed folder is entered first; the second Return chooses it.
if xdotool search --onlyvisible --name '^Ordner für die Übungen wählen$' >/dev/null 2>&1; then
    xdotool key Return
fi
weg "$ordner" "the folder dialog"

bericht=$(titelfenster '^Übungen für jedes Kind erstellen$')
bild bericht
xdotool key Return
weg "$bericht" "the report"

beenden

dateien="$(cd "$arbeit/uebungen" && ls)"
[ "$dateien" = $'Lisa 3b Fehlerwörter.mvl\nTom 3b Fehlerwörter.mvl' ] ||
    scheitern "the exercises written are"$'\n'"$dateien"
# Lisa's words of both practices, "Haus" with three errors first, then the first of the rest in
# German order; at most two each.
for kind in "Lisa:Haus Baum" "Tom:Hund Zucker"; do
    name="${kind%%:*}"
    gelesen="$("$werkzeug" show "$arbeit/uebungen/$name 3b Fehlerwörter.mvl" | tail -n +2 | tr '\n' ' ')"
    [ "$gelesen" = "${kind#*:} " ] || scheitern "$name's exercise reads: $gelesen"
done
bestanden=1
echo "PASS: one exercise per child from the class folder"
