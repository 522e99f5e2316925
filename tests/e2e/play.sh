#!/usr/bin/env bash
# Plays the built game from outside, as a person would: a private X server, keys and clicks
# with xdotool, and the process's exit status.
#   play.sh GAME SCENARIO
set -euo pipefail
game=${1:?game executable}
scenario=${2:?scenario}
source "$(dirname "$0")/session.sh"
start_xvfb

"$game" &
game_pid=$!
wait_for_window
sleep 0.5
xdotool windowfocus --sync "$window"

# Waits for the game to end and checks its exit status.
expect_exit() {
    wait_for_exit
    [[ $status == "$1" ]] || fail "exit status $status, wanted $1"
}

# The newest window of the game other than the main one: a message box.
message_box() {
    local box=""
    for _ in $(seq 50); do
        box=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$window" | tail -n1 || true)
        [[ -n $box ]] && { echo "$box"; return; }
        sleep 0.1
    done
    fail "no message box appeared"
}

case $scenario in
window)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ $WIDTH == 777 ]] || fail "window is $WIDTH wide, wanted 777"
    menu=$((HEIGHT - 517))
    ((menu > 10 && menu < 60)) || fail "content is not 517 high below a menu bar (window $HEIGHT)"
    # The window manager learns the largest size the window may take.
    xprop -id "$window" WM_NORMAL_HINTS | grep -q "program specified maximum size: 32000 by $((32000 + menu))" ||
        fail "WM_NORMAL_HINTS carry no maximum of 32000 by $((32000 + menu)): $(xprop -id "$window" WM_NORMAL_HINTS)"
    xdotool key ctrl+q
    expect_exit 0
    ;;
quit)
    xdotool key ctrl+q
    expect_exit 0
    ;;
candy)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    menu=$((HEIGHT - 517))
    # The middle of the candy button on the first page, in window coordinates.
    xdotool mousemove --window "$window" 406 $((306 + menu)) click 1
    box=$(message_box)
    xdotool windowfocus --sync "$box" key Return
    expect_exit 0
    ;;
keyboard)
    # Page 5 with Ctrl+Tab, then Tab from the Demon King's name through isyutohp, TextField3,
    # bosshp, the tabs, TextField9 and garahadhp31 to the Despair Break button.
    xdotool key ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab
    xdotool key Tab Tab Tab Tab Tab Tab Tab space
    for _ in 1 2; do
        box=$(message_box)
        xdotool windowfocus --sync "$box" key Return
        sleep 0.3
    done
    expect_exit 0
    ;;
*)
    fail "unknown scenario $scenario"
    ;;
esac
echo "PASS: $scenario"
