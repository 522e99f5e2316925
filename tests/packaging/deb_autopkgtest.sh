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
own_mounts autopkgtest "$@"

arch=$(dpkg --print-architecture)
archives=${XDG_CACHE_HOME:-$HOME/.cache}/velmoran/apt/$suite-$arch
mkdir -p "$archives/partial"

# The clean system and, beside it, what autopkgtest reads and writes outside it.
root=$scratch/root
outside=$scratch/outside
mkdir -m 755 "$root" || fail "cannot make $root"  # apt's own user must get into the root
mkdir -p "$outside/src" "$outside/out"
tar -C "$root" -xzf "$tarball" || fail "cannot unpack $tarball"
for m in proc sys dev dev/pts var/cache/apt/archives; do
    source=/$m
    [[ $m == var/cache/apt/archives ]] && source=$archives
    mount --bind "$source" "$root/$m" || fail "cannot mount $root/$m"
done
# Keep what apt downloads: the next run installs the same packages without the network.
echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$root/etc/apt/apt.conf.d/90keep-downloads"
chroot "$root" apt-get update -qq >"$root/tmp/update.log" 2>&1 ||
    { cat "$root/tmp/update.log" >&2; fail "apt-get update failed in the clean root"; }

# autopkgtest copies the sources into the root: the files git knows, without any build tree.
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
