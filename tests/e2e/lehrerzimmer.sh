#!/usr/bin/env bash
# The teachers' room on a virtual X server, driven only from outside with real keyboard events:
# start it, type four words of which one has a hyphen, see the status report one line that
# cannot be practised, mend the word, save with Ctrl+S into a new exercise file through the save
# dialog, add a word and save a copy with Ctrl+Shift+S, open the results of a folder of
# protocols on the page "Ergebnisse", end the program, and read both files back with the tool.
#
# Usage: lehrerzimmer.sh PROGRAM TOOL SCREENSHOT_FOLDER
# The screenshots of every step stay in SCREENSHOT_FOLDER only when the test fails.
set -euo pipefail

programm="$(realpath "$1")"
werkzeug="$(realpath "$2")"
bilder="$(realpath -m "$3")"
source "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"

xvfb_starten

status_starten

haupt=$(titelfenster '^Unbenannt.* – Morvilo Lehrerzimmer$')
# Without a window manager the pointer decides where keys go.
xdotool mousemove --window "$haupt" 200 200
status '0 Aufgaben||'
bild gestartet

# The focus is in the editor from the start: the teacher types at once.
xdotool type --delay 30 Haus
for wort in Sonnen-schein Baum Maus; do
    xdotool key Return type --delay 30 "$wort"
done
status '3 Aufgaben|1 Zeile kann nicht geübt werden|'
bild bindestrich

# Line 2, after "Sonnen": the hyphen goes.
xdotool key --delay 50 ctrl+Home Down Home Right Right Right Right Right Right Delete
status '4 Aufgaben||'
bild verbessert

xdotool key ctrl+s
speichern=$(titelfenster 'bung speichern unter$')
xdotool type --delay 20 "$arbeit/woerter.mvl"
bild speichern
xdotool key Return
weg "$speichern" "the save dialog"
geschrieben "$arbeit/woerter.mvl" "no exercise file was saved"
titelfenster '^woerter.mvl – Morvilo Lehrerzimmer$' >/dev/null
bild gespeichert

# Ctrl+Shift+S has a key on every desktop, this bare X server included. Without a window
# manager the main window is active again only after a click.
xdotool mousemove --window "$haupt" 200 200 click 1 sleep 0.2 key ctrl+End
xdotool key Return type --delay 30 Igel
status '5 Aufgaben||'
xdotool key ctrl+shift+s
speichern=$(titelfenster 'bung speichern unter$')
xdotool key ctrl+a
xdotool type --delay 20 "$arbeit/kopie.mvl"
bild speichern-unter
xdotool key Return
weg "$speichern" "the save-as dialog"
titelfenster '^kopie.mvl – Morvilo Lehrerzimmer$' >/dev/null
bild kopie

# A folder with two children's protocols and a shopping list in a subfolder.
mkdir -p "$arbeit/klasse/montag"
printf 'Lisa 3 b\r\n\r\n\xdcbungszeit: 07:35\r\n\r\nAufgabenanzahl: 12\r\n\r\n- davon fehlerfrei: 10\r\n- davon mit Fehler: 2\r\n\r\nGesamtfehler: 2\r\n\r\nZahl der Zusatzanzeigen: 1\r\n\r\nHx (Haus)\r\nZuker (Zucker)\r\n\r\n' \
    >"$arbeit/klasse/lisa.txt"
printf 'Tom 3 b\r\n\r\n\xdcbungszeit: 09:00\r\n\r\nAufgabenanzahl: 4\r\n\r\n- davon fehlerfrei: 4\r\n- davon mit Fehler: 0\r\n\r\nGesamtfehler: 0\r\n\r\nZahl der Zusatzanzeigen: 0\r\n\r\n' \
    >"$arbeit/klasse/montag/tom.txt"
printf 'Milch\nBrot\n' >"$arbeit/klasse/montag/einkauf.txt"

# Ctrl+Tab shows the results, whose own menu opens the folder.
xdotool mousemove --window "$haupt" 200 200 click 1 sleep 0.2 key ctrl+Tab
status 'Ergebnisse|0|0|Fehlerprofil: ganze Klasse'
xdotool key alt+e sleep 0.3 key Return
ordner=$(titelfenster '^Ordner mit Protokollen öffnen$')
xdotool key ctrl+a
xdotool type --delay 20 "$arbeit/klasse"
bild ordner
xdotool key Return
weg "$ordner" "the folder dialog"
status 'Ergebnisse|2|1|Fehlerprofil: ganze Klasse'
bild ergebnisse

# Nothing is unsaved, so Ctrl+Q ends the program without a question. Without a window manager
# the main window is active again only after a click.
xdotool mousemove --window "$haupt" 200 200 click 1 sleep 0.2 key ctrl+q
for _ in $(seq 100); do
    kill -0 "$programm_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$programm_pid" 2>/dev/null && scheitern "the program did not end after Ctrl+Q"
status=0
wait "$programm_pid" || status=$?
programm_pid=""
[ "$status" = 0 ] || scheitern "the program ended with status $status"

erwartet=$'4 tasks:\nHaus\nSonnenschein\nBaum\nMaus'
gelesen="$("$werkzeug" show "$arbeit/woerter.mvl")" || scheitern "morvilo-mvl refuses the saved file"
[ "$gelesen" = "$erwartet" ] || scheitern "the saved file reads"$'\n'"$gelesen"
erwartet=$'5 tasks:\nHaus\nSonnenschein\nBaum\nMaus\nIgel'
gelesen="$("$werkzeug" show "$arbeit/kopie.mvl")" || scheitern "morvilo-mvl refuses the copy"
[ "$gelesen" = "$erwartet" ] || scheitern "the copy reads"$'\n'"$gelesen"

bestanden=1
echo "PASS: typed, mended, saved, saved a copy with Ctrl+Shift+S and read the results of a folder"
