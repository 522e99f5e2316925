#!/usr/bin/env bash
# deb_lintian.sh DEB_DIR SOURCE_DIR
# Runs lintian on the built packages with every level shown (pedantic, info, experimental) and
# fails on any tag it reports. A tag may only be overridden in debian/*.lintian-overrides with
# the reason written in a comment right above the override.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

usage="usage: deb_lintian.sh DEB_DIR SOURCE_DIR"
deb_dir=${1:?$usage}
source_dir=${2:?$usage}

for overrides in "$source_dir"/debian/*lintian-overrides; do
    [[ -e $overrides ]] || continue
    awk -v file="$overrides" '
        /^[^#[:space:]]/ && previous !~ /^#/ { print file ":" NR ": no reason above: " $0; bad = 1 }
        { previous = $0 }
        END { exit bad }' "$overrides" >&2 || fail "an override without its reason"
done

changes=("$deb_dir"/*.changes)
[[ -f ${changes[0]} ]] || fail "no .changes in $deb_dir"
lintian --pedantic --display-info --display-experimental "${changes[@]}" >"$work/lintian" 2>&1
status=$?
# Debian 13's lintian no longer counts "Resizeable" as a misspelling, so there it reports the
# override for Debian 12's as unused; that one note is expected, any other is not.
grep -E '^[EWIPX]: |^N: .*overrides? (were|was) ignored' "$work/lintian" |
    grep -Ev '^I: velmoran: unused-override spelling-error-in-binary Resizeable ' >"$work/tags"
if [[ -s $work/tags ]] || ((status != 0)); then
    cat "$work/lintian" >&2
    fail "lintian reported the tags above (exit status $status)"
fi
echo "PASS: lintian --pedantic --display-info --display-experimental: nothing but explained overrides"
