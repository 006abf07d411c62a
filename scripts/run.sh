#!/usr/bin/env bash
# Installs what is missing, builds Morvilo and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${MORVILO_BUILD_DIR:-$root/build}"
# A build folder that the test command configured already is used as it is.
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" >/dev/null
else
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Only what the programs need to run: the tests, fuzzers and benchmark are the test command's.
cmake --build "$build" --target morvilo morvilo-lehrerzimmer morvilo-mvl morvilo_hilfe examples wortschatz
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Morvilo is built, but there is no display to show it on." >&2
    echo "Start it on a desktop, or without one under a virtual X server:" >&2
    echo "    xvfb-run -a $build/morvilo" >&2
    exit 2
fi
exec "$build/morvilo" "$@"
