#!/usr/bin/env bash
# One exercise per child and one for a group, from the class folder, on a virtual X server, driven
# only from outside with real mouse and keyboard events: the teacher's own settings name the
# protocol folder and the class exercise folder, the results page opens the protocols with
# "Klassenordner öffnen", and "Übungen für jedes Kind erstellen…" writes five words each into
# the exercise folder the folder dialog starts in. The files are found where the help says, each
# in its child's folder as "Meine Wörter DD.MM.mvl", and read back with the tool: each on the
# child's weakest category, its own words first. A cell of the class matrix then makes a group,
# whose exercise of four words comes to the page "Übungen" and is saved there.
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
uebungen="$arbeit/uebungen 3b"
mkdir -p "$klasse/montag" "$uebungen"
# Lisa leaves out doubled consonants (and once doubles one where none belongs); Tom leaves out ck.
protokoll "$klasse/lisa.txt" "Lisa 3b" "Sone (Sonne)" "Sone (Sonne)" "Brudd (Bruder)" "Spil (Spiel)"
protokoll "$klasse/montag/lisa.txt" "Lisa 3 b" "Tele (Teller)"
protokoll "$klasse/montag/tom.txt" "Tom 3b" "Hunt (Hund)" "Zuk (Zucker)" "Zuk (Zucker)"
# Zoe's one slip is elsewhere, so that Lisa stands clearly above her class in doubled consonants.
protokoll "$klasse/zoe.txt" "Zoe 3b" "Hunt (Hund)"
# The teacher's own class folders, as "Einstellungen …" writes them.
mkdir -p "$arbeit/home/.config/Morvilo"
printf '[General]\nProtokollordner=%s\nUebungsordner=%s\n' "$klasse" "$uebungen" \
    >"$arbeit/home/.config/Morvilo/Klassenordner.conf"

xvfb_starten

starten
ergebnisse_zeigen
# Ordner öffnen…, then Klassenordner öffnen.
xdotool key alt+e Down Return
sleep 1
bild gelesen

# Without a window manager the main window is active again only after a click (here on the
# empty part of the table). Übungen für jedes Kind erstellen… by its letter, j.
xdotool mousemove --window "$haupt" 300 400 click 1 sleep 0.2
xdotool key alt+e
sleep 0.3
xdotool key j
anzahl=$(titelfenster '^Übungen für jedes Kind erstellen$')
bild anzahl
xdotool key ctrl+a
xdotool type --delay 20 "5"
xdotool key Return
weg "$anzahl" "the question for the number of words"

# The folder dialog starts in the class exercise folder: Return chooses it.
ordner=$(titelfenster '^Ordner für die Übungen wählen$')
sleep 0.5
bild ordner
xdotool key Return
sleep 0.5
if xdotool search --onlyvisible --name '^Ordner für die Übungen wählen$' >/dev/null 2>&1; then
    xdotool key Return
fi
weg "$ordner" "the folder dialog"

bericht=$(titelfenster '^Übungen für jedes Kind erstellen$')
bild bericht
xdotool key Return
weg "$bericht" "the report"

# Where the help says: a folder per child in the class exercise folder, a file named by the day.
heute="Meine Wörter $(date +%d.%m).mvl"
dateien="$(cd "$uebungen" && find . -type f | sort)"
[ "$dateien" = "./Lisa 3b/$heute"$'\n'"./Tom 3b/$heute"$'\n'"./Zoe 3b/$heute" ] ||
    scheitern "the exercises written are"$'\n'"$dateien"
# Lisa: the doubled consonants she left out, most errors first, then "Bruder", which she wrote
# with one too many, then the bank. Tom: ck. Zoe: d/t. Five words each, none twice.
for kind in "Lisa:Sonne Teller Bruder" "Tom:Zucker" "Zoe:Hund"; do
    name="${kind%%:*}"
    gelesen="$("$werkzeug" show "$uebungen/$name 3b/$heute" | tail -n +2)"
    [ "$(echo "$gelesen" | wc -l)" = 5 ] || scheitern "$name's exercise has not five words: $gelesen"
    [ "$(echo "$gelesen" | sort -u | wc -l)" = 5 ] || scheitern "$name's exercise repeats a word: $gelesen"
    anfang="$(echo "$gelesen" | head -n "$(echo "${kind#*:}" | wc -w)" | tr '\n' ' ')"
    [ "$anfang" = "${kind#*:} " ] || scheitern "$name's exercise begins: $anfang"
done

# A group: a click on Lisa's name in the class matrix (its first row) chooses her row; the group
# works on the category where she stands clearly above the class, "Doppelte Mitlaute".
xdotool mousemove --window "$haupt" 38 397 click 1
sleep 0.5
bild gruppe
xdotool key alt+e
sleep 0.3
# Übung für diese Gruppe by its letter, u.
xdotool key u
laenge=$(titelfenster '^Übung für diese Gruppe$')
xdotool key ctrl+a
xdotool type --delay 20 "4"
xdotool key Return
weg "$laenge" "the question for the length of the group's exercise"
sleep 0.5
bild gruppenuebung
# The new list on "Übungen", saved there; a click into the editor makes the window active again.
xdotool mousemove --window "$haupt" 500 300 click 1 sleep 0.2
xdotool key ctrl+s
speichern=$(titelfenster 'bung speichern unter$')
xdotool type --delay 20 "$arbeit/gruppe.mvl"
xdotool key Return
weg "$speichern" "the save dialog"
geschrieben "$arbeit/gruppe.mvl" "the group's exercise was not saved"

beenden

gruppe="$("$werkzeug" show "$arbeit/gruppe.mvl" | tail -n +2 | tr '\n' ' ')"
[ "$(echo "$gruppe" | wc -w)" = 4 ] || scheitern "the group's exercise is not four words: $gruppe"
[ "${gruppe%% *}" = Sonne ] || scheitern "the group's exercise begins: $gruppe"
bestanden=1
echo "PASS: one exercise per child and one for a group, where the help says"
