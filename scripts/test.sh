#!/usr/bin/env bash
# Installs what is missing, builds Morvilo with warnings as errors and runs every test headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${MORVILO_BUILD_DIR:-$root/build}"
# MORVILO_CMAKE_ARGS adds options, e.g. -DMORVILO_SANITIZE=ON for the sanitizer build.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVILO_WERROR=ON ${MORVILO_CMAKE_ARGS:-} >/dev/null
cmake --build "$build"
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" ${MORVILO_CTEST_ARGS:-}
