#!/usr/bin/env bash
# Include arrows run downward only: the programs' main and the tool → flow → the windows (screens,
# and lehrerzimmer for the teachers' room) → practice, protocol, exercise → state, ui (ui/qt is the
# Qt side of ui; the widget-free ui never includes it).
# Lists every include of the sources that points upward across that order; fails if any.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"

grep -rH '^#include "' --include='*.cpp' --include='*.h' . | sed 's#^\./##' | awk -F'"' '
    function ort(pfad) {
        if (pfad ~ /^ui\/qt\//) return "ui/qt"
        if (pfad ~ /(^|\/)main\.cpp$/) return "main.cpp"
        if (pfad !~ /\//) return pfad
        sub(/\/.*/, "", pfad)
        return pfad
    }
    BEGIN {
        stufe["main.cpp"] = 4; stufe["tool"] = 4; stufe["flow"] = 3; stufe["screens"] = 2; stufe["lehrerzimmer"] = 2
        stufe["practice"] = 1; stufe["protocol"] = 1; stufe["exercise"] = 1
        stufe["state"] = 0; stufe["ui"] = 0; stufe["ui/qt"] = 0
    }
    {
        datei = $1; sub(/:.*/, "", datei)
        von = ort(datei); nach = ort($2)
        if (!(von in stufe)) { print datei ": folder without a place in the order"; falsch = 1; next }
        if (von == nach || !(nach in stufe)) next
        if (stufe[nach] > stufe[von] || (von == "ui" && nach == "ui/qt")) {
            print datei ": #include \"" $2 "\""
            falsch = 1
        }
    }
    END { exit falsch }'
