#!/usr/bin/env bash
# install_layout.sh BUILD_DIR PORTRAIT...
# Installs the build twice, into a prefix and staged under DESTDIR as distribution packagers
# do, and checks the self-contained layout, the relative command link, the desktop entry and
# the AppStream metadata of each tree.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

build=${1:?usage: install_layout.sh BUILD_DIR PORTRAIT...}
shift
(($# > 0)) || fail "no portrait names given"
portraits=("$@")
id=io.github.velmoran.Velmoran
make_work_dir

# check_tree ROOT: ROOT is the folder that holds usr/.
check_tree() {
    local root=$1 usr=$1/usr
    local app=$usr/lib/velmoran

    [[ -f $app/bin/velmoran && -x $app/bin/velmoran && ! -L $app/bin/velmoran ]] ||
        fail "$app/bin/velmoran is not an installed executable"

    # Relative, so the tree still works after DESTDIR staging, unpacking or moving.
    [[ -L $usr/bin/velmoran ]] || fail "$usr/bin/velmoran is not a symlink"
    local link
    link=$(readlink "$usr/bin/velmoran")
    [[ $link == ../lib/velmoran/bin/velmoran ]] ||
        fail "$usr/bin/velmoran points to '$link', not ../lib/velmoran/bin/velmoran"
    [[ $(readlink -f "$usr/bin/velmoran") == $(readlink -f "$app/bin/velmoran") ]] ||
        fail "$usr/bin/velmoran does not resolve to the installed executable"

    local portrait
    for portrait in "${portraits[@]}"; do
        cmp -s "$app/Resources/$portrait" "$build/Resources/$portrait" ||
            fail "portrait $portrait missing or different in $app/Resources"
    done

    local file
    for file in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
        share/$id/screenshot.png; do
        [[ -s $usr/$file ]] || fail "$usr/$file is missing or empty"
    done
    file "$usr/share/icons/hicolor/48x48/apps/$id.png" | grep -q 'PNG image data, 48 x 48' ||
        fail "the 48x48 icon is not a 48x48 PNG: $(file -b "$usr/share/icons/hicolor/48x48/apps/$id.png")"

    # desktop-file-validate exits 0 on some errors, so anything it prints is a failure.
    local out
    out=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1)
    [[ $? -eq 0 && -z $out ]] || fail "desktop-file-validate: $out"

    out=$(appstreamcli validate --strict --no-net "$usr/share/metainfo/$id.metainfo.xml" 2>&1) ||
        fail "appstreamcli validate: $out"
    # The tree check also matches the metadata against the installed desktop entry and icons.
    out=$(appstreamcli validate-tree --strict --no-net "$root" 2>&1) ||
        fail "appstreamcli validate-tree $root: $out"
}

stage_install "$build" "$work/prefix/usr"
check_tree "$work/prefix"

# The prefix lies inside the work folder too, so that an install that ignored DESTDIR would
# still write nowhere else, and would be caught below.
DESTDIR=$work/destdir stage_install "$build" "$work/staged/usr"
[[ ! -e $work/staged ]] || fail "files were installed into the prefix itself, not under DESTDIR"
check_tree "$work/destdir$work/staged"

echo "PASS: install layout, desktop entry and AppStream metadata, with a prefix and with DESTDIR"
