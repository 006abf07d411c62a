# Shared by the end-to-end tests: a work folder, screenshots of the steps kept only when a test
# fails, and a virtual X server of its own. The sourcing script sets bilder (the screenshot
# folder) before, programm_pid once its program runs, and bestanden=1 when everything passed.

# xdotool types the umlauts of a UTF-8 text.
export LC_ALL=C.UTF-8

arbeit="$(mktemp -d)"
xvfb_pid=""
programm_pid=""
schritt=0
bestanden=0

aufraeumen() {
    local pid
    for pid in $programm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$arbeit"
    if [ "$bestanden" = 1 ]; then
        rm -rf "$bilder"
    else
        echo "Screenshots of the steps: $bilder" >&2
    fi
}
trap aufraeumen EXIT

bild() {
    schritt=$((schritt + 1))
    command -v import >/dev/null || return 0
    import -window root "$(printf '%s/%02d-%s.png' "$bilder" "$schritt" "$1")" 2>/dev/null || true
}

scheitern() {
    echo "FAIL: $*" >&2
    bild fehler
    if [ -s "$arbeit/programm.log" ]; then
        echo "--- program output" >&2
        cat "$arbeit/programm.log" >&2
    fi
    exit 1
}

# Waits until the window ID is no longer visible.
weg() {
    local id="$1" was="$2" sekunden="${3:-15}"
    local ende=$((SECONDS + sekunden))
    while [ "$SECONDS" -le "$ende" ]; do
        xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$id" || return 0
        sleep 0.1
    done
    scheitern "$was did not go away within $sekunden s"
}

# Waits up to five seconds until FILE holds something; fails with WHAT when it does not.
geschrieben() {
    local datei="$1" was="$2"
    for _ in $(seq 50); do
        [ -s "$datei" ] && return 0
        sleep 0.1
    done
    scheitern "$was"
}

# The id of a visible window of the program whose title matches TITLE; waits up to SECONDS.
titelfenster() {
    local titel="$1" sekunden="${2:-15}"
    local ende=$((SECONDS + sekunden)) id
    while [ "$SECONDS" -le "$ende" ]; do
        kill -0 "$programm_pid" 2>/dev/null || scheitern "the program ended while waiting for '$titel'"
        id=$(xdotool search --onlyvisible --name "$titel" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    scheitern "no window '$titel' appeared within $sekunden s"
}

# A free display of our own; Xvfb writes its number once it listens. Exports DISPLAY.
# Starts the program under test from the work folder, with a home of its own and the extra
# variables given as NAME=VALUE.
starten() {
    cd "$arbeit"
    env HOME="$arbeit/home" XDG_CONFIG_HOME="$arbeit/home/.config" XDG_RUNTIME_DIR="$arbeit/laufzeit" \
        QT_QPA_PLATFORM=xcb "$@" "$programm" >"$arbeit/programm.log" 2>&1 &
    programm_pid=$!
}

# Ends the program without asking it.
beenden() {
    kill "$programm_pid"
    wait "$programm_pid" 2>/dev/null || true
    programm_pid=""
}

# Waits until the last status the teachers' room reported is STATUS: on "Übungen" "tasks|lines
# that cannot be practised|too long", on "Ergebnisse" "Ergebnisse|practices read|files not
# read|heading of the profile". The program is started with QT_LOGGING_RULES and QT_MESSAGE_PATTERN
# as in status_starten.
status() {
    local erwartet="$1" sekunden="${2:-10}" zuletzt=""
    local ende=$((SECONDS + sekunden))
    while [ "$SECONDS" -le "$ende" ]; do
        kill -0 "$programm_pid" 2>/dev/null || scheitern "the program ended while waiting for '$erwartet'"
        zuletzt="$(sed -n 's/^morvilo.status: //p' "$arbeit/programm.log" | tail -n 1)"
        [ "$zuletzt" = "$erwartet" ] && return 0
        sleep 0.1
    done
    scheitern "the status bar reads '$zuletzt', not '$erwartet'"
}

# Starts the teachers' room so that it reports its status bar for status().
status_starten() {
    starten QT_LOGGING_RULES="morvilo.status.debug=true" QT_MESSAGE_PATTERN='%{category}: %{message}'
}

# The teachers' room at the top left of the screen, on its page "Ergebnisse"; sets haupt.
ergebnisse_zeigen() {
    haupt=$(titelfenster '^Unbenannt.* – Morvilo Lehrerzimmer$')
    xdotool windowmove "$haupt" 0 0
    bild gestartet
    # The tab "Ergebnisse" is the second of the tab bar below the menu and the tool bar.
    xdotool mousemove --window "$haupt" 105 80 click 1
    sleep 0.3
}

xvfb_starten() {
    mkdir -p "$bilder" "$arbeit/home" "$arbeit/laufzeit"
    rm -f "$bilder"/*.png
    chmod 700 "$arbeit/laufzeit"
    # A display number of our own, far from the low numbers other servers take: a server of the
    # host (or one a killed test left) shares its socket names with a chroot, whose lock files it
    # cannot see. -noreset: without it the server starts over when its last client leaves
    # (setxkbmap below), which drops the German keyboard and refuses a program connecting then.
    local nummer versuch
    for versuch in 1 2 3 4 5; do
        nummer=$((200 + (RANDOM * 32768 + RANDOM) % 30000))
        : >"$arbeit/display"
        Xvfb ":$nummer" -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp \
            3>"$arbeit/display" 2>"$arbeit/xvfb.log" &
        xvfb_pid=$!
        for _ in $(seq 100); do
            # The number is complete once its line has ended.
            [ -s "$arbeit/display" ] && [ -z "$(tail -c 1 "$arbeit/display")" ] && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        [ -s "$arbeit/display" ] && break
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    [ -n "$xvfb_pid" ] || scheitern "Xvfb did not start: $(cat "$arbeit/xvfb.log")"
    DISPLAY=":$(tr -d '\n' <"$arbeit/display")"
    export DISPLAY
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    xdotool getdisplaygeometry >/dev/null 2>&1 || scheitern "no client can reach Xvfb on $DISPLAY: $(cat "$arbeit/xvfb.log")"
    # A German keyboard, as in class. With the server's default US map xdotool types an umlaut by
    # remapping a spare key for a moment, and the program loses the letter when it reads the map
    # after xdotool has put the key back.
    setxkbmap -layout de || scheitern "setxkbmap could not set the German keyboard"
}

# Types TEXT into the line edit that has the focus and reads it back through the clipboard, so that
# a letter the keyboard set-up lost is reported here and not as a wrong file at the end. xdotool
# now and then loses an umlaut on a busy machine: the field is typed again, up to three times.
tippen() {
    local text="$1" angekommen="" versuch
    for versuch in 1 2 3; do
        [ "$versuch" -gt 1 ] && xdotool key ctrl+a BackSpace
        xdotool type --delay 30 "$text"
        xdotool key ctrl+a ctrl+c
        angekommen="$(timeout 5 xclip -selection clipboard -o 2>/dev/null || true)"
        xdotool key End
        [ "$angekommen" = "$text" ] && return 0
    done
    scheitern "typed \"$text\" three times, but the field holds \"$angekommen\""
}

# For the children's program, whose windows all carry the class Morvilo.
# The id of a visible window whose title matches TITLE and whose client area is WIDTHxHEIGHT
# (any size when empty), other than EXCEPT; waits up to SECONDS.
fenster() {
    local titel="$1" groesse="$2" ausser="${3:-}" sekunden="${4:-15}"
    local ende=$((SECONDS + sekunden)) id
    while [ "$SECONDS" -le "$ende" ]; do
        kill -0 "$programm_pid" 2>/dev/null || scheitern "the program ended while waiting for '$titel'"
        # Windows without a caption carry their title only as _NET_WM_NAME, which search --name
        # does not see; all windows of the program share its class.
        for id in $(xdotool search --onlyvisible --class '^Morvilo$' 2>/dev/null); do
            [ "$id" = "$ausser" ] && continue
            [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ $titel ]] || continue
            if [ -z "$groesse" ] || xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: $groesse\$"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    scheitern "no window '$titel' of $groesse appeared within $sekunden s"
}

klick() {
    xdotool mousemove --window "$1" "$2" "$3" sleep 0.05 click 1
    sleep 0.2
}

# Twips of the design become pixels of the client area; the middle of a control.
mitte() { echo $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)); }
