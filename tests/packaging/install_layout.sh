#!/usr/bin/env bash
# install_layout.sh BUILD_DIR SOURCE_DIR VERSION PORTRAIT...
# Installs the build twice, into a prefix of one's own (as with --prefix ~/.local) and staged
# under DESTDIR as distribution packagers do, and checks each tree: the layout and its relative
# links, the desktop entry, the AppStream metadata, the man page and the installed command line.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

usage="usage: install_layout.sh BUILD_DIR SOURCE_DIR VERSION PORTRAIT..."
build=${1:?$usage}
source_dir=${2:?$usage}
version=${3:?$usage}
shift 3
(($# > 0)) || fail "no portrait names given"

# check_tree ROOT: ROOT is the folder that holds usr/.
check_tree() {
    local root=$1
    shift
    check_layout "$root/usr" bin lib/velmoran share/velmoran "$source_dir" "$@"
    check_metadata "$root"
    local out
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/velmoran.6" 2>&1 >/dev/null)
    [[ -z $out ]] || fail "man reports on velmoran.6: $out"
    grep -q "^\.TH VELMORAN 6 \"[0-9-]*\" \"velmoran $version\"" "$root/usr/share/man/man6/velmoran.6" ||
        fail "the man page does not carry version $version"
    check_command_line "$root/usr/bin/velmoran" "$version"
}

stage_install "$build" "$work/prefix/usr"
check_tree "$work/prefix" "$@"

# An installation from before the portraits moved kept them in a real Resources folder; the
# link takes its place.
rm "$work/prefix/usr/lib/velmoran/Resources"
mkdir "$work/prefix/usr/lib/velmoran/Resources"
touch "$work/prefix/usr/lib/velmoran/Resources/mao.jpg"
stage_install "$build" "$work/prefix/usr"
check_tree "$work/prefix" "$@"

# The prefix lies inside the work folder too, so that an install that ignored DESTDIR would
# still write nowhere else, and would be caught below.
DESTDIR=$work/destdir stage_install "$build" "$work/staged/usr"
[[ ! -e $work/staged ]] || fail "files were installed into the prefix itself, not under DESTDIR"
check_tree "$work/destdir$work/staged" "$@"

echo "PASS: install layout, metadata, man page and command line, with a prefix and with DESTDIR"
