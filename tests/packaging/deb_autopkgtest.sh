#!/usr/bin/env bash
# deb_autopkgtest.sh DEB_DIR SOURCE_DIR
# Runs the package's autopkgtest (debian/tests/control) against the built package, installed
# into a clean, minimal Debian of this machine's release (tools/debian-root) with the chroot
# virtualisation server: apt installs the package and what the tests declare, exactly as
# Debian's CI would, so a missing dependency fails here. This machine is left as it was.
# Needs root (chroot and mounts) and the mirror; skips, with status 77, without root or
# outside Debian. Downloaded packages are kept in ~/.cache/velmoran/apt for the next run.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
clean_root_test autopkgtest "$@"

arch=$(dpkg --print-architecture)
archives=${XDG_CACHE_HOME:-$HOME/.cache}/velmoran/apt/$suite-$arch
mkdir -p "$archives/partial"

# Under /var/tmp, not a tmpfs /tmp: the root and what apt installs in it take about 700 MB.
root=$(mktemp -d /var/tmp/velmoran-autopkgtest.XXXXXX)
chmod 755 "$root"  # the root folder of the system inside: apt's own user must get in
mounted=()
cleanup_root() {
    local m
    for ((m = ${#mounted[@]} - 1; m >= 0; m--)); do
        umount "${mounted[m]}" || umount -l "${mounted[m]}"
    done
    # Never remove through a mount that is still there: that would reach this machine's files.
    if grep -q " $root/" /proc/mounts; then
        echo "deb_autopkgtest: still mounted under $root; left in place" >&2
    else
        rm -rf --one-file-system "$root"
    fi
    rm -rf "$root.outside"
}
at_exit cleanup_root
tar -C "$root" -xzf "$tarball" || fail "cannot unpack $tarball"
for m in proc sys dev dev/pts var/cache/apt/archives; do
    source=/$m
    [[ $m == var/cache/apt/archives ]] && source=$archives
    mount --bind "$source" "$root/$m" || fail "cannot mount $root/$m"
    mounted+=("$root/$m")
done
# Keep what apt downloads: the next run installs the same packages without the network.
echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$root/etc/apt/apt.conf.d/90keep-downloads"
chroot "$root" apt-get update -qq >"$root/tmp/update.log" 2>&1 ||
    { cat "$root/tmp/update.log" >&2; fail "apt-get update failed in the clean root"; }

# autopkgtest copies the sources into the root: the files git knows, without any build tree.
outside=$root.outside
mkdir -p "$outside/src" "$outside/out"
copy_sources "$source_dir" "$outside/src"
autopkgtest --no-built-binaries --output-dir "$outside/out" "$deb" "$outside/src" -- chroot "$root" \
    >"$outside/autopkgtest.log" 2>&1
status=$?
summary=$outside/out/summary
if ((status != 0)) || [[ ! -s $summary ]]; then
    cat "$outside/autopkgtest.log" >&2
    fail "autopkgtest exited with status $status"
fi
cat "$summary"
echo "PASS: autopkgtest in a clean Debian $suite: $(wc -l <"$summary") tests"
