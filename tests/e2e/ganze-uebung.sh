#!/usr/bin/env bash
# One whole practice on a virtual X server, driven only from outside with real mouse and keyboard
# events, as a child would do it: start-up, open an exercise file, name and class, no time limit,
# START, spell both tasks by dragging keys onto slots (one wrong letter, one hint), rating
# windows, evaluation, save the protocol through the save dialog, end the program. The saved
# protocol must match the expected bytes, apart from the clock.
# With "antippen" the same practice is played by tapping only (a key, then its slot) with the
# template spoken instead of flashed, its sound going to a file; the protocol must be the same.
#
# Usage: ganze-uebung.sh PROGRAM SCREENSHOT_FOLDER [antippen]
# The screenshots of every step stay in SCREENSHOT_FOLDER only when the test fails.
set -euo pipefail

programm="$(realpath "$1")"
bilder="$(realpath -m "$2")"
weise="${3:-ziehen}"
source "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"

# Key k of the letter keyboard: rows of 16, pairs 600 twips apart, pairs 1320 apart.
taste() {
    local k="$1" j=$(($1 % 16))
    mitte $((840 + 1320 * (j / 2) + 600 * (j % 2))) $((1800 + 720 * (k / 16))) 495 495
}
# Key of a letter: upper case at 2L, lower case at 2L + 1.
tastenindex() {
    local c="$1" code
    code=$(printf '%d' "'$c")
    if [ "$code" -ge 97 ]; then echo $((2 * (code - 97) + 1)); else echo $((2 * (code - 65))); fi
}
feld() { mitte $((1200 + 480 * $1)) 4920 495 495; }

# Drags the key of LETTER onto slot i with the real mouse; with tapping, clicks the key, then
# the slot.
ziehen() {
    local kx ky fx fy
    read -r kx ky < <(taste "$(tastenindex "$2")")
    read -r fx fy < <(feld "$3")
    if [ "$weise" = antippen ]; then
        klick "$1" "$kx" "$ky"
        klick "$1" "$fx" "$fy"
        return
    fi
    xdotool mousemove --window "$1" "$kx" "$ky" sleep 0.05 mousedown 1 sleep 0.05 \
        mousemove --window "$1" $((kx + 5)) $((ky + 5)) sleep 0.05 \
        mousemove --window "$1" $((fx - 4)) $((fy - 4)) sleep 0.05 \
        mousemove --window "$1" "$fx" "$fy" sleep 0.05 mouseup 1
    sleep 0.1
}

# Spells WORD from slot i on; a space leaves its slot empty.
buchstabieren() {
    local fenster="$1" wort="$2" i="$3" n
    for ((n = 0; n < ${#wort}; n++)); do
        [ "${wort:n:1}" != " " ] && ziehen "$fenster" "${wort:n:1}" $((i + n))
    done
}

# The sound the spoken template has written so far, in bytes.
tonbytes() { stat -c %s "$arbeit/ton.raw" 2>/dev/null || echo 0; }
ton_bisher=0

# The template window covers the slots while it shows. A spoken template shows none: its word
# must have reached the sound output instead.
vorgabe_abwarten() {
    if [ "$weise" = antippen ]; then
        local ende=$((SECONDS + 10))
        while [ "$(tonbytes)" -le "$ton_bisher" ]; do
            [ "$SECONDS" -le "$ende" ] || scheitern "the template was not spoken ($1)"
            sleep 0.1
        done
        ton_bisher=$(tonbytes)
        bild "$1"
        return
    fi
    local id
    id=$(fenster '^Form1$' 691x137)
    bild "$1"
    weg "$id" "the template window"
}

# Two tasks "Der Hund", stored as the program stores them: every byte, line break included, + 2.
printf 'Fgt"Jwpf\x0f\x0cFgt"Jwpf' >"$arbeit/hund.mvl"

# Windows-1252, CR LF, and the CR LF the save adds at the end.
printf '%s\r\n' 'Lena M'$'\xfc''ller 3 b' '' $'\xdc''bungszeit: MM:SS' '' 'Aufgabenanzahl: 2' '' \
    '- davon fehlerfrei: 1' '- davon mit Fehler: 1' '' 'Gesamtfehler: 1' '' \
    'Zahl der Zusatzanzeigen: 1' '' 'Der x (Der Hund)' '' >"$arbeit/erwartet.txt"

xvfb_starten

if [ "$weise" = antippen ]; then
    mkdir -p "$arbeit/home/.config/Morvilo"
    printf '[General]\nVorgabe=hoeren\nAntippen=true\n' >"$arbeit/home/.config/Morvilo/Klassenordner.conf"
    starten MORVILO_TONAUSGABE="$arbeit/ton.raw"
else
    starten
fi

# Start-up window; it closes itself after 3 s and the selection window comes up.
begruessung=$(fenster '^Morvilo$' 482x262)
bild begruessung
auswahl=$(fenster '^ZUMIK-Morvilo$' 800x600 '' 10)
weg "$begruessung" "the start-up window"
bild auswahl

read -r x y < <(mitte 720 4560 3015 735) # "Übungsdatei öffnen"
klick "$auswahl" "$x" "$y"
oeffnen=$(fenster '^mvl-Datei' '')
# Qt 6.8 shows the dialog before its name field takes keys: the first letters were lost.
sleep 0.3
tippen "$arbeit/hund.mvl"
bild oeffnen
xdotool key Return
weg "$oeffnen" "the open dialog"
sleep 0.2
bild geoeffnet

read -r x y < <(mitte 9240 7320 2175 735) # "Weiter"
klick "$auswahl" "$x" "$y"
name=$(fenster '^Morvilo$' 527x511)
read -r x y < <(mitte 2400 4080 4695 375) # txtName
klick "$name" "$x" "$y"
tippen "Lena Müller"
read -r x y < <(mitte $((2280 + 120 + 480 * 2)) $((4560 + 240)) 400 400) # grade "3"
klick "$name" "$x" "$y"
read -r x y < <(mitte $((2280 + 120 + 480 * 1)) $((5280 + 240)) 400 400) # group "b"
klick "$name" "$x" "$y"
bild name
read -r x y < <(mitte 5880 6600 1215 495) # "Weiter"
klick "$name" "$x" "$y"

zeit=$(fenster '^Morvilo$' 527x511 "$name")
read -r x y < <(mitte 4320 5760 1815 375) # "ohne Zeitbegrenzung"
klick "$zeit" "$x" "$y"
bild zeit
read -r x y < <(mitte 5880 6840 1215 495) # "Weiter"
klick "$zeit" "$x" "$y"

uebung=$(fenster '^Morvilo$' 800x600)
bild uebung
read -r x y < <(mitte $((2520 + 2520)) $((5880 + 1440)) 2415 615) # START
klick "$uebung" "$x" "$y"
vorgabe_abwarten vorgabe1

# First task: "Der", a wrong "x" on slot 4, then "Hund".
buchstabieren "$uebung" "Der" 0
ziehen "$uebung" x 4
bild fehler-x
buchstabieren "$uebung" "Hund" 4
richtig=$(fenster '^Morvilo$' 486x403)
bild bewertung1
weg "$richtig" "the first rating window" 10

# Second task: "Der ", a hint takes the "r" back and shows the template again, then the rest.
vorgabe_abwarten vorgabe2
buchstabieren "$uebung" "Der" 0
read -r x y < <(mitte $((840 + 2880 + 600)) $((5880 + 240 + 720)) 1695 495) # "Vorgabe noch einmal anzeigen"
klick "$uebung" "$x" "$y"
vorgabe_abwarten hinweis
buchstabieren "$uebung" "r Hund" 2
richtig=$(fenster '^Morvilo$' 486x403)
bild bewertung2
weg "$richtig" "the second rating window" 10

auswertung=$(fenster '^Form1$' 800x600)
bild auswertung
read -r x y < <(mitte 9840 6240 1575 495) # "Speichern"
klick "$auswertung" "$x" "$y"
speichern=$(fenster '^Protokoll speichern$' '')
sleep 0.3
tippen "$arbeit/protokoll.txt"
bild speichern
xdotool key Return
weg "$speichern" "the save dialog"
# The file is written once the dialog has closed.
geschrieben "$arbeit/protokoll.txt" "no protocol was saved"

read -r x y < <(mitte 9840 7920 1575 495) # "Beenden"
klick "$auswertung" "$x" "$y"
fenster '^Sicherheitsabfrage$' '' >/dev/null
bild beenden
xdotool key alt+j

for _ in $(seq 100); do
    kill -0 "$programm_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$programm_pid" 2>/dev/null && scheitern "the program did not end after Ja"
status=0
wait "$programm_pid" || status=$?
programm_pid=""
[ "$status" = 0 ] || scheitern "the program ended with status $status"

# Only the clock may differ; it must read MM:SS.
LC_ALL=C sed -E '3s/^(\xdcbungszeit: )[0-9]{2}:[0-9]{2}\r$/\1MM:SS\r/' "$arbeit/protokoll.txt" \
    >"$arbeit/vergleich.txt"
if ! cmp -s "$arbeit/erwartet.txt" "$arbeit/vergleich.txt"; then
    echo "--- expected" >&2
    cat -v "$arbeit/erwartet.txt" >&2
    echo "--- saved" >&2
    cat -v "$arbeit/protokoll.txt" >&2
    scheitern "the saved protocol differs"
fi

bestanden=1
echo "PASS: the whole practice ($weise), protocol $(LC_ALL=C sed -n 3p "$arbeit/protokoll.txt" | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8)"
