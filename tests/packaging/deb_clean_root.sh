#!/usr/bin/env bash
# deb_clean_root.sh SOURCE_DIR
# The fixture of the checks that test the package in a clean, minimal Debian of this machine's
# release (deb_autopkgtest.sh, deb_piuparts.sh): makes that root with tools/debian-root, or
# renews it when it is over two weeks old, once per test run and before them, so both test in
# the same root and its making is counted here, not in either. They take it as it is kept. Needs
# root and the mirror when it makes one; skips, with status 77, without root or outside Debian.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

source_dir=${1:?usage: deb_clean_root.sh SOURCE_DIR}
clean_root_suite "making a clean Debian root"
tarball=$("$source_dir/tools/debian-root" "$suite") || fail "no clean Debian $suite root"
[[ -s $tarball ]] || fail "tools/debian-root gave no tarball: '$tarball'"
echo "PASS: a clean Debian $suite: $tarball ($(du -h "$tarball" | cut -f1), made $(date -r "$tarball" '+%F %R'))"
