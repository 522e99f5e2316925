#!/usr/bin/env bash
# debian_package.sh BUILD_DIR VERSION PORTRAIT...
# Builds the .deb with CPack into a temporary folder (never installs it) and checks its
# control fields, that dpkg-shlibdeps filled in the library dependencies, and that it holds
# exactly the installed layout.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

build=${1:?usage: debian_package.sh BUILD_DIR VERSION PORTRAIT...}
version=${2:?usage: debian_package.sh BUILD_DIR VERSION PORTRAIT...}
shift 2
(($# > 0)) || fail "no portrait names given"
id=io.github.velmoran.Velmoran
make_work_dir

# -B keeps the package and CPack's staging folder out of the shared build folder.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$work"/out/*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
    cat "$work/cpack.log" >&2
    fail "expected one .deb, got: ${debs[*]}"
fi
deb=${debs[0]}
[[ $(basename "$deb") == "velmoran_${version}_$(dpkg --print-architecture).deb" ]] ||
    fail "unexpected package file name $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
fields_ok=1
while IFS='|' read -r name pattern; do
    value=$(field "$name")
    if ! grep -Eq -- "$pattern" <<<"$value"; then
        echo "field $name is '$value', expected to match /$pattern/" >&2
        fields_ok=0
    fi
done <<EOF_FIELDS
Package|^velmoran$
Version|^${version//./\\.}$
Section|^games$
Maintainer|^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$
Description|^[^[:space:]].{9,}
Depends|(^|, )libqt6widgets6( \(|,|$)
Depends|(^|, )libstdc\+\+6( \(|,|$)
Recommends|(^|, )fonts-noto-cjk($|,| )
EOF_FIELDS
((fields_ok)) || { dpkg-deb -I "$deb" >&2; fail "control fields"; }

# Every entry but the folders, as "path" or "path -> target"; the mode tells files apart.
dpkg-deb -c "$deb" >"$work/listing" || fail "dpkg-deb -c cannot read the package"
awk '$1 !~ /^d/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' "$work/listing" |
    sort >"$work/contents"
{
    echo "./usr/bin/velmoran -> ../lib/velmoran/bin/velmoran"
    echo "./usr/lib/velmoran/bin/velmoran"
    for portrait in "$@"; do echo "./usr/lib/velmoran/Resources/$portrait"; done
    echo "./usr/share/applications/$id.desktop"
    echo "./usr/share/metainfo/$id.metainfo.xml"
    echo "./usr/share/icons/hicolor/scalable/apps/$id.svg"
    echo "./usr/share/icons/hicolor/48x48/apps/$id.png"
    echo "./usr/share/$id/screenshot.png"
} | sort >"$work/expected"
diff -u "$work/expected" "$work/contents" >&2 ||
    fail "package contents differ from the expected layout (- expected, + in the package)"

grep -Eq '^-rwxr-xr-x .* \./usr/lib/velmoran/bin/velmoran$' "$work/listing" ||
    fail "the packaged executable is not mode 0755"

echo "PASS: $(basename "$deb"): control fields, Depends from dpkg-shlibdeps, contents"
