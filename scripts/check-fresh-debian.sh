#!/usr/bin/env bash
# Runs the README's two set-up commands as a newcomer would, on a fresh Debian 12 and a fresh
# Debian 13 with nothing but apt: for each, a minbase root made by debootstrap from the mirror this
# machine's apt uses, the committed sources copied in with git archive, /proc, /sys and /dev as a
# booted machine has them, a clean environment. The test command must pass; the run command must
# build and, with no display, print its hint and exit 2. Needs root.
#
#     scripts/check-fresh-debian.sh [SUITE...]     # default: bookworm trixie
#
# Each bare root is kept as a tarball (MORVILO_ROOTFS_CACHE) and its downloaded packages in a
# folder beside it, so that a second run only unpacks; what gets installed is decided afresh
# every time.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${MORVILO_ROOTFS_CACHE:-/var/cache/morvilo-ci}"
if [ $# -gt 0 ]; then suites=("$@"); else suites=(bookworm trixie); fi

[ "$(id -u)" -eq 0 ] || { echo "check-fresh-debian: needs root (debootstrap, chroot)" >&2; exit 1; }
fail() { echo "check-fresh-debian: $*" >&2; exit 1; }

# The first Debian mirror apt is set up with, in either format of sources.
mirror() {
    local uri
    uri="$(grep -hs -m1 -E '^URIs:.*/debian/?$' /etc/apt/sources.list.d/*.sources | awk '{print $2}' || true)"
    [ -n "$uri" ] || uri="$(grep -hs -m1 -E '^deb .*/debian/? ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
        awk '{print $2}' || true)"
    echo "${uri:-http://deb.debian.org/debian}"
}

command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null

work=""
root=""
cleanup() {
    [ -n "$work" ] || return 0
    # Lazy and recursive: a process still holding a mount must not leave the host's /dev behind.
    local m
    for m in var/cache/apt/archives dev sys proc; do
        mountpoint -q "$root/$m" 2>/dev/null && umount -R -l "$root/$m"
    done
    rm -rf --one-file-system "$work"
    work=""
}
trap cleanup EXIT

inside() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd /root/morvilo && $1"
}

# Both README commands in a fresh root of one Debian release.
check() {
    local suite="$1" base archives status start
    work="$(mktemp -d /var/tmp/morvilo-fresh.XXXXXX)"
    root="$work/root"
    # Each release keeps its own packages: the same name may stand for other files in the other.
    archives="$cache/archives-$suite"
    mkdir -p "$archives" "$root"
    base="$cache/$suite-minbase.tar"
    if [ -s "$base" ]; then
        tar -C "$root" -xf "$base"
    else
        echo "== Making a minbase Debian root ($suite) from $(mirror)"
        debootstrap --variant=minbase "$suite" "$root" "$(mirror)" >"$work/debootstrap.log" 2>&1 ||
            { tail -n 30 "$work/debootstrap.log" >&2; fail "debootstrap $suite failed"; }
        mountpoint -q "$root/proc" && umount -l "$root/proc"
        tar -C "$root" -cf "$base.part" . && mv "$base.part" "$base"
    fi

    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # What a booted machine has mounted: a test relies on /sys refusing new files even to root.
    mount -t proc proc "$root/proc"
    mount -t sysfs -o ro sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    mount --bind "$archives" "$root/var/cache/apt/archives"
    mkdir -p "$root/root/morvilo"
    git -C "$src" archive --format=tar HEAD | tar -C "$root/root/morvilo" -x

    echo "== The run command in a fresh Debian root ($suite)"
    start=$SECONDS
    set +e
    inside scripts/run.sh >"$work/run.log" 2>&1
    status=$?
    set -e
    [ "$status" -eq 2 ] || { tail -n 40 "$work/run.log" >&2; fail "$suite: scripts/run.sh exited $status, not 2"; }
    grep -q 'xvfb-run -a' "$work/run.log" || { tail -n 40 "$work/run.log" >&2; fail "$suite: scripts/run.sh gave no hint"; }
    [ -x "$root/root/morvilo/build/morvilo" ] || fail "$suite: scripts/run.sh did not build the program"
    echo "The run command took $((SECONDS - start)) s on $suite, installing and building."

    echo "== The test command in the same root ($suite)"
    start=$SECONDS
    if ! inside scripts/test.sh; then
        # The end-to-end tests leave their screenshots in the root's build folder, which goes with it.
        mkdir -p "$src/build/fresh-debian-$suite"
        cp -r "$root"/root/morvilo/build/e2e-* "$src/build/fresh-debian-$suite/" 2>/dev/null &&
            echo "Screenshots of the failed end-to-end steps: $src/build/fresh-debian-$suite" >&2
        fail "$suite: scripts/test.sh failed"
    fi
    echo "The test command took $((SECONDS - start)) s on $suite after the run command."
    cleanup
}

for suite in "${suites[@]}"; do
    check "$suite"
done
