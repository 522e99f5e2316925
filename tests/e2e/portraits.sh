#!/usr/bin/env bash
# Where the game finds its portraits and what it makes of odd files, as only the whole
# program shows it: a copy of the built game and its Resources in a private folder.
#   portraits.sh GAME SCENARIO
#     folder_name    the copy's folder has a Shift_JIS name, which is not UTF-8, and the game
#                    is started through a symbolic link with the current folder elsewhere:
#                    it shows its own portraits, and never those beside the current folder
#     special_files  a portrait that is a FIFO and one that links to /dev/zero: start-up goes
#                    on at once, with those wells empty and the others filled
set -euo pipefail
game=${1:?game executable}
scenario=${2:?scenario}
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/screen.sh"
resources=$(dirname "$game")/../Resources

# Copies the game into FOLDER/bin and its portraits into FOLDER/Resources.
install_copy() {
    mkdir -p "$1/bin" "$1/Resources"
    cp "$game" "$1/bin/velmoran"
    cp "$resources"/*.jpg "$1/Resources/"
}

# start_in FOLDER COMMAND: starts COMMAND with FOLDER as the current folder and waits for its
# window.
start_in() {
    start_game env -C "$1" "$2"
}

quit_game() {
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+q
    expect_exit 0
}

start_xvfb
case $scenario in
folder_name)
    # "ゲーム" in Shift_JIS.
    app=$work/$'\x83\x51\x81\x5b\x83\x80'
    install_copy "$app"
    mkdir -p "$work/launcher" "$work/elsewhere/bin"
    ln -s "$app/bin/velmoran" "$work/launcher/velmoran"
    # Pictures where a lookup relative to the current folder would find them.
    cp -r "$resources" "$work/elsewhere/Resources"

    start_in "$work/elsewhere/bin" "$work/launcher/velmoran"
    wait_for_picture mao_well
    wait_for_picture trio_well
    quit_game

    rm -r "$app/Resources"
    start_in "$work/elsewhere/bin" "$work/launcher/velmoran"
    wait_for_picture whole_window
    expect_empty mao_well
    expect_empty trio_well
    quit_game
    ;;
special_files)
    app=$work/app
    install_copy "$app"
    rm "$app/Resources/mao.jpg" "$app/Resources/nikkusu.jpg"
    mkfifo "$app/Resources/mao.jpg"
    ln -s /dev/zero "$app/Resources/nikkusu.jpg"

    start_in "$app" "$app/bin/velmoran"
    wait_for_picture trio_well
    expect_empty mao_well
    quit_game
    ;;
*)
    fail "unknown scenario $scenario"
    ;;
esac
echo "PASS: $scenario"
