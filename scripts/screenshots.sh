#!/usr/bin/env bash
# Builds what is needed and takes a screenshot of every window on a virtual X server, at a
# scale of 1 and of 2, into screenshots/1x and screenshots/2x of the build folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${MORVILO_BUILD_DIR:-$root/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# The helper is built with the tests.
cmake -S "$root" -B "$build" -DMORVILO_TESTS=ON >/dev/null
cmake --build "$build" --target morvilo-screenshots
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
for scale in 1 2; do
    out="$build/screenshots/${scale}x"
    rm -rf "$out"
    echo "Scale $scale:"
    env -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
        QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" XDG_RUNTIME_DIR="$runtime" \
        xvfb-run -a -s "-screen 0 1920x1440x24 -dpi 96" "$build/tests/morvilo-screenshots" "$out"
done
