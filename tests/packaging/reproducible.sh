#!/usr/bin/env bash
# reproducible.sh SOURCE_DIR DEB_DIR
# Builds the package a second time, from a copy in another folder at another depth, with fresh
# file times, another time zone and another umask, and compares every .deb with the ones in
# DEB_DIR byte for byte. dpkg-buildpackage takes SOURCE_DATE_EPOCH from debian/changelog, so
# both builds share it. The first build (build_deb.sh) built and ran the package's unit tests;
# this one leaves them out (nocheck), so the comparison also shows that building and running
# them changes nothing in the package, and this check costs one build of the game alone.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

usage="usage: reproducible.sh SOURCE_DIR DEB_DIR"
source_dir=${1:?$usage}
deb_dir=${2:?$usage}
first=("$deb_dir"/*.deb)
[[ -f ${first[0]} ]] || fail "no .deb in $deb_dir"
# What the comparison shows rests on one build with the tests and one without.
grep -q "$unit_tests_passed" "$deb_dir/build.log" ||
    fail "the first build ran no unit tests, or not all passed: $deb_dir/build.log"

copy=$work/elsewhere/at/another/depth/velmoran-src
mkdir -p "$copy"
(umask 0002 && export TZ=Pacific/Kiritimati &&
    build_package "$source_dir" "$copy" "$work/build.log" nocheck binary fresh-times) || exit 1
grep -q 'tests passed' "$work/build.log" &&
    { tail -n 40 "$work/build.log" >&2; fail "the nocheck build ran tests"; }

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
echo "PASS: two builds in different folders, with and without the unit tests, gave byte-identical packages: $(cd "$deb_dir" && echo *.deb)"
