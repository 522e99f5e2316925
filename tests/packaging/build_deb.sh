#!/usr/bin/env bash
# build_deb.sh SOURCE_DIR OUT_DIR
# Builds the Debian package the way Debian builds it: dpkg-buildpackage on a copy of the
# sources, with Debian's compiler flags whatever the configuration of the calling build, and
# with the package's own unit tests built and run inside it, as Debian's builders do. Fails
# unless every one of them passed. Builds the source package as well, as an upload does. Leaves
# the .deb files, the source package (.dsc and its tarball), the .changes and .buildinfo that
# list them all, and the build's log in OUT_DIR, for the tests that check them; packaging.deb.reproducible builds the
# package again without the unit tests and compares.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

usage="usage: build_deb.sh SOURCE_DIR OUT_DIR"
source_dir=${1:?$usage}
out=${2:?$usage}
rm -rf "$out"
mkdir -p "$out/src/velmoran"
build_package "$source_dir" "$out/src/velmoran" "$out/build.log" check full
grep -q "$unit_tests_passed" "$out/build.log" ||
    { tail -n 40 "$out/build.log" >&2; fail "the package build printed no passing unit test summary"; }
mv "$out"/src/*.deb "$out"/src/*.dsc "$out"/src/*.tar.* "$out"/src/*.changes \
    "$out"/src/*.buildinfo "$out/" || fail "dpkg-buildpackage left no package in $out/src"
rm -rf "$out/src"
echo "package build: $(grep "$unit_tests_passed" "$out/build.log")"
echo "PASS: built $(cd "$out" && echo *.deb)"
