#!/usr/bin/env bash
# reproducible.sh SOURCE_DIR DEB_DIR
# Builds the package a second time, from a copy in another folder at another depth, with fresh
# file times, another time zone and another umask, and compares every .deb with the ones in
# DEB_DIR byte for byte. dpkg-buildpackage takes SOURCE_DATE_EPOCH from debian/changelog, so
# both builds share it. The first build skipped the package's tests (nocheck); this one runs
# them, as Debian's builders do, so it also shows that they pass inside the package build,
# that their summary is in its log, and that running them changes nothing in the package.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

usage="usage: reproducible.sh SOURCE_DIR DEB_DIR"
source_dir=${1:?$usage}
deb_dir=${2:?$usage}
first=("$deb_dir"/*.deb)
[[ -f ${first[0]} ]] || fail "no .deb in $deb_dir"

copy=$work/elsewhere/at/another/depth/velmoran-src
mkdir -p "$copy"
(umask 0002 && export TZ=Pacific/Kiritimati &&
    build_package "$source_dir" "$copy" "$work/build.log" check) || exit 1

# CTest's summary line, e.g. "100% tests passed, 0 tests failed out of 190".
summary='^100% tests passed, 0 tests failed out of [1-9][0-9]*$'
grep -q "$summary" "$work/build.log" ||
    { tail -n 40 "$work/build.log" >&2; fail "the package build printed no passing test summary"; }
grep -q 'tests passed' "$deb_dir/build.log" && fail "the nocheck build ran tests: $deb_dir/build.log"
echo "package build: $(grep "$summary" "$work/build.log")"

[[ $(cd "$(dirname "$copy")" && echo *.deb) == $(cd "$deb_dir" && echo *.deb) ]] ||
    fail "the two builds made different sets of packages"
# The second build's packages are kept beside the first's when they differ, for diffoscope.
kept=$deb_dir/second-build
rm -rf "$kept"
for deb in "${first[@]}"; do
    second=$(dirname "$copy")/$(basename "$deb")
    if ! cmp "$deb" "$second" >&2; then
        mkdir -p "$kept" && cp "$second" "$kept/"
        echo "see: diffoscope $deb $kept/$(basename "$deb")" >&2
    fi
done
[[ ! -e $kept ]] || fail "the packages differ between the two builds"
echo "PASS: two builds in different folders gave byte-identical packages: $(cd "$deb_dir" && echo *.deb)"
