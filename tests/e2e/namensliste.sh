#!/usr/bin/env bash
# The children's name window with a class list in the class folder, driven from outside with real
# keyboard events: the first letters of a listed name are typed, the name is picked from the
# suggestions, and name and class hold what the list says.
#
# Usage: namensliste.sh PROGRAM SCREENSHOT_FOLDER
set -euo pipefail

programm="$(realpath "$1")"
bilder="$(realpath -m "$2")"
source "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"

# What the line edit with the focus holds, through the clipboard.
feldinhalt() {
    xdotool key ctrl+a ctrl+c
    timeout 5 xclip -selection clipboard -o 2>/dev/null || true
}

printf 'Fgt"Jwpf' >"$arbeit/hund.mvl"
klasse="$arbeit/klasse"
mkdir -p "$klasse" "$arbeit/home/.config/Morvilo"
printf '# Klasse 3b\nLena M\xc3\xbcller;3b\nLeon Berg;3 b\nMara \xc3\x96z;3b\n' >"$klasse/Klassenliste.txt"
printf '[General]\nProtokollordner=%s\n' "$klasse" >"$arbeit/home/.config/Morvilo/Klassenordner.conf"

xvfb_starten
starten

begruessung=$(fenster '^Morvilo$' 482x262)
auswahl=$(fenster '^ZUMIK-Morvilo$' 800x600 '' 10)
weg "$begruessung" "the start-up window"
read -r x y < <(mitte 720 4560 3015 735) # "Übungsdatei öffnen"
klick "$auswahl" "$x" "$y"
oeffnen=$(fenster '^mvl-Datei' '')
sleep 0.3
tippen "$arbeit/hund.mvl"
xdotool key Return
weg "$oeffnen" "the open dialog"
sleep 0.2
read -r x y < <(mitte 9240 7320 2175 735) # "Weiter"
klick "$auswahl" "$x" "$y"

name=$(fenster '^Morvilo$' 527x511)
read -r x y < <(mitte 2400 4080 4695 375) # txtName
klick "$name" "$x" "$y"
xdotool type --delay 60 "le"
sleep 0.5
bild vorschlaege
# "Lena Müller" and "Leon Berg" are offered; the first is picked.
xdotool key Down Return
sleep 0.3
bild gewaehlt
gewaehlt="$(feldinhalt)"
[ "$gewaehlt" = "Lena Müller" ] || scheitern "the name field holds \"$gewaehlt\", not \"Lena Müller\""
read -r x y < <(mitte 5520 6120 1575 375) # txtKlasse
klick "$name" "$x" "$y"
klasse_gelesen="$(feldinhalt)"
[ "$klasse_gelesen" = "3b" ] || scheitern "the class field holds \"$klasse_gelesen\", not \"3b\""
beenden
