#!/usr/bin/env bash
# deb_lintian.sh DEB_DIR SOURCE_DIR
# Runs lintian on the source package and the binary packages of the build, through the .changes
# that lists them all, with every level shown (pedantic, info, experimental), and fails on any
# tag it reports, unused overrides included. A tag may only be overridden in
# debian/*lintian-overrides with the reason written in a comment right above the override.
#
# An override file cannot tell one Debian from another, and lintian reports an override that
# nothing used; so the few source tags that only some releases' lintian gives, for what another
# release needs, are accepted here instead, each in that exact form, and named in the output.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

usage="usage: deb_lintian.sh DEB_DIR SOURCE_DIR"
deb_dir=${1:?$usage}
source_dir=${2:?$usage}

for overrides in "$source_dir"/debian/*lintian-overrides \
    "$source_dir"/debian/source/lintian-overrides; do
    [[ -e $overrides ]] || continue
    awk -v file="$overrides" '
        /^[^#[:space:]]/ && previous !~ /^#/ { print file ":" NR ": no reason above: " $0; bad = 1 }
        { previous = $0 }
        END { exit bad }' "$overrides" >&2 || fail "an override without its reason"
done

changes=("$deb_dir"/*.changes)
((${#changes[@]} == 1)) && [[ -f ${changes[0]} ]] || fail "expected one .changes in $deb_dir"
# Without the source package in it, lintian would check the binaries alone and say nothing.
grep -Eq '^ [0-9a-f]{64} [0-9]+ velmoran_[^ ]+\.dsc$' "${changes[0]}" ||
    fail "${changes[0]} lists no source package"

standards=$(sed -n 's/^Standards-Version: *//p' "$source_dir/debian/control")
[[ -n $standards ]] || fail "no Standards-Version in debian/control"

# The source tags accepted where they come, as patterns of the whole hint, each for what Debian
# 12, the oldest release the package builds on, needs of it:
# - newer-standards-version: a lintian older than the policy the package follows does not know
#   its newest rules (Debian 12's knows policy 4.6.2, 13's 4.7.2).
# - package-uses-old-debhelper-compat-version 13: the newest level that Debian 12's debhelper
#   counts as stable; newer lintian recommends 14.
# - redundant-priority-optional-field, redundant-rules-requires-root-no-field: newer dpkg takes
#   these values when the fields are left out; Debian 12's would write no Priority and would
#   build the package as root.
accepted=(
    "newer-standards-version $standards (current is [0-9]*)"
    "package-uses-old-debhelper-compat-version 13"
    "redundant-priority-optional-field \[debian/control:[0-9]*\]"
    "redundant-rules-requires-root-no-field \[debian/control:[0-9]*\]"
)

lintian --pedantic --display-info --display-experimental "${changes[@]}" >"$work/lintian" 2>&1
status=$?
: >"$work/unexpected"
: >"$work/accepted"
grep -E '^[EWIPX]: |^N: .*overrides? (were|was) ignored' "$work/lintian" |
    while IFS= read -r line; do
        hint=${line#[EWIPX]: velmoran source: }
        if [[ $hint != "$line" ]]; then
            for pattern in "${accepted[@]}"; do
                # shellcheck disable=SC2053 # a pattern, matched as one
                if [[ $hint == $pattern ]]; then
                    echo "$line" >>"$work/accepted"
                    continue 2
                fi
            done
        fi
        echo "$line" >>"$work/unexpected"
    done
if [[ -s $work/unexpected ]] || ((status != 0)); then
    cat "$work/lintian" >&2
    fail "lintian reported the tags above (exit status $status)"
fi
[[ ! -s $work/accepted ]] || sed 's/^/accepted for this release: /' "$work/accepted"
echo "PASS: lintian $(lintian --print-version) --pedantic --display-info --display-experimental" \
    "on $(basename "${changes[0]}") (source and binaries): nothing but explained overrides"
