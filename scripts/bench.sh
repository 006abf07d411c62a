#!/usr/bin/env bash
# Builds the benchmark in Release in its own folder and prints its table. Everything runs
# under a virtual X server with the xcb platform when xvfb-run is there, else offscreen.
#   --idle SECONDS   how long the idle practice is watched (default 30)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
idle=30
if [ "${1:-}" = "--idle" ]; then
    idle="${2:?--idle needs a number of seconds}"
fi
"$root/scripts/install-deps.sh"
build="${MORVILO_BENCH_DIR:-$root/build-bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVILO_BENCH=ON >/dev/null
cmake --build "$build" --target morvilo-bench
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
if command -v xvfb-run >/dev/null; then
    echo "Platform: xcb under Xvfb"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/morvilo-bench" "$idle"
else
    echo "Platform: offscreen"
    QT_QPA_PLATFORM=offscreen "$build/bench/morvilo-bench" "$idle"
fi
