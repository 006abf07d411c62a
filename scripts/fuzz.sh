#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs each for a bounded time (FUZZ_SECONDS, default 60) on a copy of the seed corpus.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MORVILO_FUZZ_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMORVILO_FUZZ=ON -DMORVILO_TESTS=OFF -DMORVILO_WERROR=ON >/dev/null
cmake --build "$build" --target fuzz_leser fuzz_kodierer fuzz_protokoll
for pair in fuzz_leser:leser fuzz_kodierer:kodierer fuzz_protokoll:protokoll; do
    target="${pair%%:*}" corpus="${pair##*:}"
    work="$(mktemp -d)"
    cp "$root/fuzz/korpus/$corpus/"* "$work/"
    echo "Fuzzing $target for ${seconds}s"
    (cd "$work" && "$build/fuzz/$target" -max_total_time="$seconds" -max_len=40000 -print_final_stats=0 . \
        >"$work.log" 2>&1) || { tail -40 "$work.log"; echo "$target found a fault; the input is in $work"; exit 1; }
    grep -E '^Done' "$work.log" || true
    rm -rf "$work" "$work.log"
done
