#!/usr/bin/env bash
# The game meets a display that is not there or goes away: it must end with status 1 and one
# line on stderr, never with a crash or the toolkit's page of advice.
#   display_faults.sh GAME SCENARIO
#     lost     the X server dies under the running game
#     absent   DISPLAY, or WAYLAND_DISPLAY, names no server
set -euo pipefail
game=${1:?game executable}
scenario=${2:?scenario}
source "$(dirname "$0")/session.sh"

# Checks the ended game's status and that it said exactly one line.
expect_one_line_and_failure() {
    local what=$1
    [[ $status == 1 ]] || fail "$what: exit status $status, wanted 1; stderr: $(cat "$work/stderr")"
    local lines
    lines=$(wc -l <"$work/stderr")
    [[ $lines == 1 ]] || fail "$what: $lines lines on stderr, wanted 1:"$'\n'"$(cat "$work/stderr")"
    echo "$what: $(cat "$work/stderr")"
}

case $scenario in
lost)
    start_xvfb
    "$game" 2>"$work/stderr" &
    game_pid=$!
    wait_for_window
    kill "$xvfb"
    wait_for_exit
    expect_one_line_and_failure "X server gone"
    ;;
absent)
    for display in DISPLAY=:"$((90000 + RANDOM))" WAYLAND_DISPLAY=nowhere-$RANDOM; do
        env "$display" "$game" 2>"$work/stderr" &
        game_pid=$!
        wait_for_exit
        expect_one_line_and_failure "$display"
        grep -q "${display%%=*}" "$work/stderr" || fail "$display: the line does not name the display"
    done
    ;;
*)
    fail "unknown scenario $scenario"
    ;;
esac
echo "PASS: $scenario"
