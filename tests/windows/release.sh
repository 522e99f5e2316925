#!/usr/bin/env bash
# The Windows release as a player meets it, under Wine in a fresh prefix on a private X server
# with no window manager.
#   release.sh zip ZIP              unzipped into C:\Users\山田\ゲーム and started from there:
#                                   the window with its portraits and the anger level's text,
#                                   飴 on page 1, its box, and exit status 0 once the box is
#                                   closed
#   release.sh installer SETUP      installed silently for the user, started from the Start
#                                   menu's folder, uninstalled silently: nothing left behind
set -euo pipefail
mode=${1:?zip or installer}
file=${2:?release file}
tests=$(dirname "$0")
source "$tests/wine-session.sh"
source "$tests/../e2e/screen.sh"
drive_c=$WINEPREFIX/drive_c

# The user's files and the user's part of the system's settings, to compare before and after.
# The temporary folder is left out (Temp in Wine 8, AppData\Local\Temp in Wine 10): the
# uninstaller runs from a copy of itself there, which Windows removes later.
snapshot() {
    wineserver -w
    (cd "$drive_c/users/$USER" &&
        find . \( -path ./Temp -o -path ./AppData/Local/Temp \) -prune -o -print | LC_ALL=C sort)
    wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion' /s 2>/dev/null |
        tr -d '\r' | LC_ALL=C sort
}

case $mode in
zip)
    folder=$drive_c/users/山田/ゲーム
    mkdir -p "$folder"
    (cd "$folder" && cmake -E tar xf "$file")
    exe=$(cd "$folder" && ls -d velmoran-*/velmoran.exe)
    start_game wine "C:\\users\\山田\\ゲーム\\${exe//\//\\}"
    wait_for_picture mao_well
    wait_for_picture trio_well
    # Wine's default interface font drew nothing in text fields holding Latin letters.
    wait_for_picture anger_text
    play_candy
    ;;
installer)
    before=$(snapshot)
    cp "$file" "$drive_c/setup.exe"
    wine 'C:\setup.exe' /S || fail "the installer failed"
    rm "$drive_c/setup.exe"
    programs=$drive_c/users/$USER/AppData/Local/Programs/velmoran
    [[ -f $programs/velmoran.exe ]] || fail "velmoran.exe is not in the user's programs"
    [[ -n $(find "$drive_c/users/$USER" -name '勇者救出大作戦.lnk') ]] ||
        fail "no Start menu entry named 勇者救出大作戦"
    wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\velmoran' \
        /v QuietUninstallString >/dev/null 2>&1 || fail "no entry among the installed programs"

    start_game wine "C:\\users\\$USER\\AppData\\Local\\Programs\\velmoran\\velmoran.exe"
    wait_for_picture mao_well
    play_candy

    wine "C:\\users\\$USER\\AppData\\Local\\Programs\\velmoran\\uninstall.exe" /S ||
        fail "the uninstaller failed"
    # The uninstaller copies itself away and returns at once; the copy does the work.
    for _ in $(seq 100); do
        [[ -e $programs ]] || break
        sleep 0.1
    done
    after=$(snapshot)
    diff <(echo "$before") <(echo "$after") >"$work/left" || {
        cat "$work/left" >&2
        fail "the uninstaller left these behind or changed them"
    }
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "PASS: $mode"
