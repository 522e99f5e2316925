#!/usr/bin/env bash
# deb_contents.sh DEB_DIR SOURCE_DIR VERSION HOMEPAGE PORTRAIT...
# Checks the built package: its control fields, that it holds exactly Debian's layout for a
# game, that the links in it lead where they must once unpacked, that the metadata validates,
# that the version and the homepage are the same everywhere, and the command line of
# /usr/games/velmoran with no display.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

usage="usage: deb_contents.sh DEB_DIR SOURCE_DIR VERSION HOMEPAGE PORTRAIT..."
deb_dir=${1:?$usage}
source_dir=${2:?$usage}
version=${3:?$usage}
homepage=${4:?$usage}
shift 4
(($# > 0)) || fail "no portrait names given"
deb=$(deb_file "$deb_dir") || exit 1
id=$(app_id) || exit 1
[[ $(basename "$deb") == "velmoran_${version}_$(dpkg --print-architecture).deb" ]] ||
    fail "unexpected package file name $(basename "$deb")"

fields_ok=1
while IFS='|' read -r name pattern; do
    value=$(dpkg-deb -f "$deb" "$name")
    if ! grep -Eq -- "$pattern" <<<"$value"; then
        echo "field $name is '$value', expected to match /$pattern/" >&2
        fields_ok=0
    fi
done <<EOF_FIELDS
Package|^velmoran$
Version|^${version//./\\.}$
Section|^games$
Homepage|^${homepage//./\\.}$
Depends|(^|, )libqt6widgets6( \(|,|$)
Depends|(^|, )libstdc\+\+6( \(|,|$)
Recommends|^fonts-noto-cjk \| fonts-japanese-gothic, qt6-translations-l10n, qt6-wayland$
EOF_FIELDS
((fields_ok)) || { dpkg-deb -I "$deb" >&2; fail "control fields"; }

# Every entry but the folders, as "path" or "path -> target".
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' |
    sort >"$work/contents"
{
    echo "./usr/games/velmoran -> ../lib/games/velmoran/bin/velmoran"
    echo "./usr/lib/games/velmoran/bin/velmoran"
    echo "./usr/lib/games/velmoran/Resources -> ../../../share/games/velmoran"
    for portrait in "$@"; do echo "./usr/share/games/velmoran/$portrait"; done
    echo "./usr/share/applications/$id.desktop"
    echo "./usr/share/metainfo/$id.metainfo.xml"
    echo "./usr/share/icons/hicolor/scalable/apps/$id.svg"
    for size in "${icon_sizes[@]}"; do
        echo "./usr/share/icons/hicolor/${size}x$size/apps/$id.png"
    done
    echo "./usr/share/man/man6/velmoran.6.gz"
    echo "./usr/share/doc/velmoran/changelog.gz"
    echo "./usr/share/doc/velmoran/copyright"
    echo "./usr/share/lintian/overrides/velmoran"
} | sort >"$work/expected"
diff -u "$work/expected" "$work/contents" >&2 ||
    fail "package contents differ from the expected layout (- expected, + in the package)"

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "cannot unpack $deb"
check_layout "$root/usr" games lib/games/velmoran share/games/velmoran "$source_dir" "$@"
check_metadata "$root"

metainfo=$root/usr/share/metainfo/$id.metainfo.xml
grep -Fq "<url type=\"homepage\">$homepage</url>" "$metainfo" ||
    fail "the metadata does not give the homepage $homepage"
grep -Eq "<release version=\"${version//./\\.}\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$metainfo" ||
    fail "the metadata's newest release is not $version"
zcat "$root/usr/share/man/man6/velmoran.6.gz" >"$work/velmoran.6"
grep -Fq "$homepage" "$work/velmoran.6" || fail "the man page does not give the homepage $homepage"
grep -q "^\.TH VELMORAN 6 \"[0-9-]*\" \"velmoran $version\"" "$work/velmoran.6" ||
    fail "the man page does not carry version $version"
check_command_line "$root/usr/games/velmoran" "$version"

echo "PASS: $(basename "$deb"): control fields, layout, links, metadata, version, command line"
