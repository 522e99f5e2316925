#!/usr/bin/env bash
# deb_piuparts.sh DEB_DIR SOURCE_DIR
# Puts the built package through piuparts in a clean, minimal Debian of this machine's release
# (tools/debian-root): installs it with its dependencies, removes and purges it, and fails on
# any file it leaves behind or changes, or on a maintainer script that fails. Needs root and
# the mirror; skips, with status 77, without root or outside Debian.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
clean_root_test piuparts "$@"
own_mounts piuparts "$@"
mirror=$("$source_dir/tools/debian-root" --mirror)
[[ -n $mirror ]] || fail "no mirror in apt's sources"

# The package is not in the archive, so there is no earlier version to upgrade from. On Debian
# 13, installing the dependencies leaves debconf's /var/cache/debconf/tmp.ci, where
# dpkg-preconfigure unpacks their configuration scripts: the system's folder, not this
# package's, so piuparts passes over it. piuparts makes its clean system in `scratch`.
piuparts --basetgz "$tarball" --distribution "$suite" --mirror "$mirror main" \
    --no-upgrade-test --ignore=/var/cache/debconf/tmp.ci/ --tmpdir "$scratch" "$deb" \
    >"$work/piuparts.log" 2>&1
status=$?
if ((status != 0)); then
    tail -n 60 "$work/piuparts.log" >&2
    fail "piuparts exited with status $status"
fi
grep -E 'PASS: ' "$work/piuparts.log" | tail -n 3
echo "PASS: piuparts installed, removed and purged $(basename "$deb") in a clean Debian $suite"
