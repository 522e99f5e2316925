# Helpers shared by the packaging tests; sourced, not run. The private folder `work`, `fail`
# and the X server come from the end-to-end tests' session.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/lib/mounts.sh"

# stage_install BUILD_DIR PREFIX: installs the build tree into PREFIX, output kept in a log so
# a failure shows why.
stage_install() {
    local build=$1 prefix=$2
    cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log" >&2; fail "cmake --install into $prefix failed"; }
}

# The name desktops know the game by, as the build defines it (CTest passes it on).
app_id() {
    echo "${VELMORAN_APP_ID:?not set: CTest gives the app id of the build}"
}

# check_layout USR COMMANDDIR PROGRAMDIR PORTRAITDIR SOURCE_DIR PORTRAIT...
# The executable is a real file in PROGRAMDIR/bin; the command and PROGRAMDIR/Resources are
# relative links (so the tree survives staging, unpacking and moving) that lead to it and to
# the portraits; the portraits are the sources' own; the desktop files, the icons at
# every size and the man page are there.
check_layout() {
    local usr=$1 commanddir=$2 programdir=$3 portraitdir=$4 source=$5 id
    id=$(app_id) || exit 1
    shift 5
    local program=$usr/$programdir/bin/velmoran

    [[ -f $program && -x $program && ! -L $program ]] ||
        fail "$program is not an installed executable"
    check_relative_link "$usr/$commanddir/velmoran" "$program"
    check_relative_link "$usr/$programdir/Resources" "$usr/$portraitdir"

    local portrait
    for portrait in "$@"; do
        [[ -f $usr/$portraitdir/$portrait && ! -L $usr/$portraitdir/$portrait ]] &&
            cmp -s "$usr/$portraitdir/$portrait" "$source/resources/$portrait" ||
            fail "portrait $portrait missing or different in $usr/$portraitdir"
    done

    local file
    for file in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/icons/hicolor/scalable/apps/$id.svg; do
        [[ -s $usr/$file ]] || fail "$usr/$file is missing or empty"
    done
    local size icon
    for size in "${icon_sizes[@]}"; do
        icon=$usr/share/icons/hicolor/${size}x$size/apps/$id.png
        [[ -f $icon && ! -L $icon ]] || fail "no ${size}x$size icon: $icon"
        file "$icon" | grep -q ": PNG image data, $size x $size, 8-bit/color RGBA," ||
            fail "the ${size}x$size icon is not a ${size}x$size PNG with alpha: $(file "$icon")"
    done
    compgen -G "$usr/share/man/man6/velmoran.6*" >/dev/null ||
        fail "no man page in $usr/share/man/man6"
}

# The sizes of the PNG icons installed beside the SVG: the ones desktops ask for, from a panel's
# 16 pixels to a launcher's 256.
icon_sizes=(16 22 32 48 64 128 256)

# check_relative_link LINK TARGET: LINK is a relative symlink that resolves to TARGET.
check_relative_link() {
    local link=$1 target=$2 value
    [[ -L $link ]] || fail "$link is not a symlink"
    value=$(readlink "$link")
    [[ $value != /* ]] || fail "$link points to the absolute path $value"
    [[ $(readlink -f "$link") == $(readlink -f "$target") ]] ||
        fail "$link -> $value does not lead to $target"
}

# check_metadata ROOT: ROOT holds usr/. desktop-file-validate exits 0 on some errors, so
# anything it prints is a failure. appstreamcli's hints pass through unexplained_hints.
check_metadata() {
    local usr=$1/usr out id
    id=$(app_id) || exit 1
    out=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1)
    [[ $? -eq 0 && -z $out ]] || fail "desktop-file-validate: $out"

    out=$(appstreamcli validate --pedantic --no-net \
        "$usr/share/metainfo/$id.metainfo.xml" 2>&1) || fail "appstreamcli validate: $out"
    unexplained_hints <<<"$out" && fail "appstreamcli validate: $out"
    # The tree check also matches the metadata against the installed desktop entry and icons.
    out=$(appstreamcli validate-tree --pedantic --no-net "$1" 2>&1) ||
        fail "appstreamcli validate-tree: $out"
    unexplained_hints <<<"$out" && fail "appstreamcli validate-tree: $out"
}

# Succeeds when appstreamcli's output (on stdin) holds a hint that is not one of these:
# - cid-contains-uppercase-letter (pedantic): the id names the desktop entry, the icons and
#   the window's app id everywhere; changing it would orphan every installed launcher.
# - unknown-tag developer (info, appstreamcli before 1.0): 1.0 deprecates developer_name in
#   favour of this tag, which the older validator does not know yet.
unexplained_hints() {
    grep -E '^ *[EWIP]: ' | grep -Ev ': (cid-contains-uppercase-letter|unknown-tag developer)( |$)' |
        grep -q .
}

# check_command_line COMMAND VERSION: help, version and a wrong option, with no display at all.
check_command_line() {
    local command=$1 version=$2 out err status
    local -a no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

    out=$("${no_display[@]}" "$command" --help 2>"$work/err")
    status=$?
    ((status == 0)) || fail "$command --help exited with $status: $(cat "$work/err")"
    [[ -z $(cat "$work/err") ]] || fail "$command --help wrote to stderr: $(cat "$work/err")"
    grep -q '^Usage: .*velmoran \[options\]$' <<<"$out" && grep -q -- '--version' <<<"$out" ||
        fail "$command --help printed: $out"

    out=$("${no_display[@]}" "$command" --version 2>"$work/err")
    status=$?
    ((status == 0)) || fail "$command --version exited with $status: $(cat "$work/err")"
    [[ $out == "velmoran $version" ]] || fail "$command --version printed '$out', not 'velmoran $version'"

    out=$("${no_display[@]}" "$command" --no-such-option 2>"$work/err")
    status=$?
    err=$(cat "$work/err")
    ((status == 1)) || fail "$command --no-such-option exited with $status, not 1"
    [[ -z $out ]] || fail "$command --no-such-option wrote to stdout: $out"
    grep -q "no-such-option" <<<"$err" || fail "$command --no-such-option said: $err"
}

# copy_sources SOURCE_DIR COPY_DIR [fresh-times]: copies the sources that git knows of (tracked
# files and new ones it does not ignore, as they are in the working tree) into COPY_DIR, which
# must be empty. The copies keep their files' times, or with fresh-times take the time of copying.
copy_sources() {
    local source_dir=$1 copy=$2 times=()
    [[ ${3:-} == fresh-times ]] && times=(--touch)
    git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
        fail "$source_dir is no git checkout: the package is built from the files git knows"
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            [[ -e $source_dir/$file || -L $source_dir/$file ]] && printf '%s\0' "$file"
        done | tar -C "$source_dir" --null -T - -cf - | tar -C "$copy" "${times[@]}" -xf - ||
        fail "cannot copy the sources into $copy"
}

# build_package SOURCE_DIR COPY_DIR LOG check|nocheck binary|full [fresh-times]: copies the
# sources into COPY_DIR, which must be empty (see copy_sources), and runs dpkg-buildpackage
# there; the packages land in COPY_DIR/.. With "check" the package's own unit tests are built
# and run in it, as Debian's builders do; "nocheck" leaves them out. "full" builds the source
# package too, as an upload does, and its .changes then lists the source with the binaries.
build_package() {
    local source_dir=$1 copy=$2 log=$3 options="parallel=$(nproc)" kind
    case ${4:-} in
        check) ;;
        nocheck) options="nocheck $options" ;;
        *) fail "build_package: check or nocheck, not '${4:-}'" ;;
    esac
    case ${5:-} in
        binary) kind=-b ;;
        full) kind=-F ;;
        *) fail "build_package: binary or full, not '${5:-}'" ;;
    esac
    local tool
    for tool in dpkg-buildpackage dh; do
        command -v "$tool" >/dev/null || fail "no $tool: dpkg-dev and debhelper are needed"
    done
    copy_sources "$source_dir" "$copy" "${6:-}"
    (cd "$copy" && DEB_BUILD_OPTIONS=$options dpkg-buildpackage -us -uc "$kind") >"$log" 2>&1 ||
        { tail -n 40 "$log" >&2; fail "dpkg-buildpackage failed in $copy (log: $log)"; }
}

# The line CTest ends a package build's unit tests with when every one of them passed, e.g.
# "100% tests passed, 0 tests failed out of 190"; a build whose log lacks it ran none, or not all.
unit_tests_passed='^100% tests passed, 0 tests failed out of [1-9][0-9]*$'

# clean_root_suite WHAT: for WHAT, done in a clean, minimal Debian of this machine's release:
# sets `suite` to that release. Skips, with the status CTest counts as skipped, without root
# (debootstrap, chroot and mounts) or outside Debian.
clean_root_suite() {
    if ((EUID != 0)); then
        echo "SKIP: $1 needs root"
        exit 77
    fi
    suite=$(. /etc/os-release && [[ ${ID:-} == debian ]] && echo "${VERSION_CODENAME:-}")
    if [[ -z $suite ]]; then
        echo "SKIP: not a Debian system: no clean root of its release to test in"
        exit 77
    fi
}

# clean_root_test TOOL DEB_DIR SOURCE_DIR: the opening of the tests that put the built package
# through TOOL in a clean, minimal Debian of this machine's release. Skips as clean_root_suite
# does; fails without TOOL. Sets `deb_dir`, `source_dir`, `suite` (the release), `deb` (the
# game's package in DEB_DIR) and `tarball` (the clean root of that release as it is kept: the
# fixture packaging.deb.clean_root makes or renews it once per test run, before these tests, so
# that every one of them tests in the same root and none waits for a new one).
clean_root_test() {
    local tool=$1
    [[ -n ${2:-} && -n ${3:-} ]] || fail "usage: $(basename "$0") DEB_DIR SOURCE_DIR"
    deb_dir=$2
    source_dir=$3
    clean_root_suite "$tool in a clean root"
    command -v "$tool" >/dev/null || fail "no $tool (tools/setup installs it)"
    deb=$(deb_file "$deb_dir") || exit 1
    tarball=$("$source_dir/tools/debian-root" --kept "$suite") || fail "no clean Debian $suite root"
}

# own_mounts NAME ARGS...: runs this script again, with ARGS, in a mount namespace of its own and
# exits with its status; in that run own_mounts returns at once, with `scratch` set to a new,
# empty folder under /var/tmp for a whole clean system. What that run mounts is seen by it alone
# and is gone when its last process ends, however it ends: nothing stays mounted on this
# machine, and `scratch`, which this outer run removes afterwards, holds no mount to remove
# through. The clean system lives in memory, on a tmpfs of at most 2 GiB, when 4 GiB are
# available: with the game, its dependencies and the tests' own installed it takes about 700 MB,
# and on a busy disk the checks took twice as long, up to a minute of it in removing its tens of
# thousands of files afterwards. With less memory it lives on the disk.
# Inside a chroot no namespace can be made private (its root is no mount point): there
# own_mounts returns at once too, the run mounts in the machine's namespace, on the disk, and
# what it mounted under `scratch` is taken down when it ends.
own_mounts() {
    local name=$1
    shift
    if [[ -n ${VELMORAN_OWN_MOUNTS:-} ]]; then
        scratch=$VELMORAN_OWN_MOUNTS
        if memory_to_spare; then
            mount -t tmpfs -o size=2g,mode=755 "velmoran-$name" "$scratch" ||
                fail "cannot mount a tmpfs on $scratch"
        fi
        return 0
    fi
    command -v unshare >/dev/null || fail "no unshare (util-linux)"
    scratch=$(mktemp -d "/var/tmp/velmoran-$name.XXXXXX") || fail "cannot make a folder in /var/tmp"
    at_exit release_scratch
    if private_mounts_possible; then
        VELMORAN_OWN_MOUNTS=$scratch unshare --mount --propagation private bash "$0" "$@"
        exit
    fi
}
release_scratch() {
    release_folder "$scratch" || true
}

# deb_file DIR: the game's package in DIR (not its debug symbols).
deb_file() {
    local debs=("$1"/velmoran_*.deb)
    ((${#debs[@]} == 1)) && [[ -f ${debs[0]} ]] || fail "expected one velmoran_*.deb in $1"
    echo "${debs[0]}"
}
