#!/usr/bin/env bash
# The results page of the teachers' room on a virtual X server, driven only from outside with
# real mouse and keyboard events: open a class folder whose subfolder holds protocols with the
# class typed three ways and a shopping list, export the table through the save dialog, and check
# the file: one child in one class, its practices in date order. Then search, choose a row, read
# the folder again (F5), clear the search, search again and empty the list: the profile follows
# every step, and the program lives on.
#
# Usage: ergebnisse.sh PROGRAM SCREENSHOT_FOLDER
# The screenshots of every step stay in SCREENSHOT_FOLDER only when the test fails.
set -euo pipefail

programm="$(realpath "$1")"
bilder="$(realpath -m "$2")"
source "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"

# A protocol in Windows-1252 as the children's program saves it, dated DATE (touch -d).
protokoll() {
    local datei="$1" kopf="$2" datum="$3"
    printf '%s\r\n\xdcbungszeit: 05:00\r\n\r\nAufgabenanzahl: 10\r\n\r\n- davon fehlerfrei: 9\r\n- davon mit Fehler: 1\r\n\r\nGesamtfehler: 1\r\n\r\nZahl der Zusatzanzeigen: 0\r\n\r\nHunt (Hund)\r\n' \
        "$kopf" >"$datei"
    touch -d "$datum" "$datei"
}

klasse="$arbeit/klasse 2b"
mkdir -p "$klasse/woche 1"
protokoll "$klasse/noah.txt" "Noah 2b" "2025-03-03 10:00"
protokoll "$klasse/woche 1/noah.txt" "Noah 2 b" "2025-02-24 09:00"
protokoll "$klasse/woche 1/noah2.txt" "noah 2B" "2025-02-26 11:30"
printf 'Milch\r\nBrot\r\n' >"$klasse/woche 1/einkauf.txt"

xvfb_starten

status_starten
ergebnisse_zeigen
bild ergebnisse

xdotool key alt+e Return
ordner=$(titelfenster '^Ordner mit Protokollen öffnen$')
xdotool type --delay 20 "$klasse"
xdotool key Return
sleep 0.5
bild ordner
# The typed folder is entered first; the second Return chooses it.
if xdotool search --onlyvisible --name '^Ordner mit Protokollen öffnen$' >/dev/null 2>&1; then
    xdotool key Return
fi
weg "$ordner" "the folder dialog"
status 'Ergebnisse|3|1|Fehlerprofil: ganze Klasse'
bild gelesen

# Without a window manager the main window is active again only after a click (here on the
# empty part of the table). On this page the menu "Datei" exports the table.
xdotool mousemove --window "$haupt" 300 400 click 1 sleep 0.2
xdotool key alt+d
sleep 0.3
xdotool key t
speichern=$(titelfenster '^Tabelle exportieren$')
xdotool type --delay 20 "$arbeit/klasse"
xdotool key Return
weg "$speichern" "the save dialog"
geschrieben "$arbeit/klasse.csv" "no table was exported"
bild exportiert

# The class first, then name and class apart, one child in one class, its practices in date order.
titel="$(head -n 1 "$arbeit/klasse.csv" | tr -d '\r' | sed 's/^\xEF\xBB\xBF//')"
[ "$titel" = "Klasse 2b" ] || scheitern "the exported table is headed"$'\n'"$titel"
gelesen="$(tail -n +3 "$arbeit/klasse.csv" | cut -d';' -f1-3 | tr -d '\r')"
erwartet=$'Noah;2b;24.02.2025 09:00\nNoah;2b;26.02.2025 11:30\nNoah;2b;03.03.2025 10:00'
[ "$gelesen" = "$erwartet" ] || scheitern "the exported table reads"$'\n'"$gelesen"

# A search by the day, Ctrl+F from the table; Ctrl+A in the table chooses the row it shows.
xdotool mousemove --window "$haupt" 300 400 click 1 sleep 0.2
xdotool key ctrl+f
tippen "26.02."
status 'Ergebnisse|3|1|Fehlerprofil: Suche „26.02.“ (1 Übung)'
# The empty part of the table, below its one row.
xdotool mousemove --window "$haupt" 300 220 click 1 sleep 0.2
xdotool key ctrl+a
status 'Ergebnisse|3|1|Fehlerprofil: Auswahl (1 Übung)'
bild gewaehlt

# Another child of the same day comes in; F5 reads it and keeps the search and the row chosen.
protokoll "$klasse/lea.txt" "Lea 2b" "2025-02-26 08:00"
xdotool key F5
status 'Ergebnisse|4|1|Fehlerprofil: Auswahl (1 Übung)'
bild aktualisiert

# The search cleared: the whole class shows, and nothing chosen stays hidden behind it.
xdotool key ctrl+f BackSpace
status 'Ergebnisse|4|1|Fehlerprofil: ganze Klasse'
tippen "noah"
status 'Ergebnisse|4|1|Fehlerprofil: Suche „noah“ (3 Übungen)'

# "Liste leeren" while the search holds text.
xdotool key alt+e
sleep 0.3
xdotool key l
status 'Ergebnisse|0|0|Fehlerprofil: ganze Klasse'
bild geleert
sleep 0.5
kill -0 "$programm_pid" 2>/dev/null || scheitern "the program ended after the list was emptied"

beenden

bestanden=1
echo "PASS: a class folder read and exported; one child, its practices in date order"
