#!/usr/bin/env bash
# What Windows sees of velmoran.exe before it runs: a GUI program that needs no DLL but
# Windows' own, with the game's icon and version.
#   executable.sh EXE VERSION
set -euo pipefail
exe=${1:?velmoran.exe}
version=${2:?version}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
headers=$(x86_64-w64-mingw32-objdump -p "$exe")

grep -q "^Subsystem.*(Windows GUI)" <<<"$headers" || fail "not a program of the GUI subsystem"

# DLLs every Windows 10 and 11 has; anything else would have to travel with the game.
system_dlls='^(kernel32|user32|gdi32|advapi32|shell32|shcore|ole32|oleaut32|comdlg32|comctl32|imm32|winmm|ws2_32|uxtheme|dwmapi|version|shlwapi|netapi32|userenv|wtsapi32|setupapi|mpr|authz|d3d9|dxgi|d3d11|d3d12|dwrite|crypt32|msvcrt|api-ms-win-[a-z0-9-]+)\.dll$'
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z')
[[ -n $imports ]] || fail "no imports found"
others=$(grep -Ev "$system_dlls" <<<"$imports" || true)
[[ -z $others ]] || fail "imports DLLs that Windows does not have: $others"

resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc 2>/dev/null | iconv -f UTF-8 -t UTF-8 -c)
grep -q "ICON" <<<"$resources" || fail "no icon resource"
grep -qF "FILEVERSION ${version//./, }, 0" <<<"$resources" || fail "no file version $version"
grep -qF "VALUE \"ProductVersion\", \"$version\"" <<<"$resources" || fail "no product version"
# 勇者救出大作戦, as windres writes UTF-16 text.
grep -qF 'VALUE "ProductName", L"\x52c7\x8005\x6551\x51fa\x5927\x4f5c\x6226"' <<<"$resources" ||
    fail "the product is not named 勇者救出大作戦"
echo "PASS: GUI subsystem, imports $(tr '\n' ' ' <<<"$imports"), icon and version $version"
