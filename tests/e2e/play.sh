#!/usr/bin/env bash
# Plays the built game from outside, as a person would: a private X server, keys and clicks
# with xdotool, and the process's exit status.
#   play.sh GAME SCENARIO
set -euo pipefail
game=${1:?game executable}
scenario=${2:?scenario}
source "$(dirname "$0")/session.sh"
start_xvfb

start_game "$game"
sleep 0.5
xdotool windowfocus --sync "$window"

case $scenario in
window)
    # The numbers the scripts click and look at are the game's own.
    disagreements=$(layout_disagreements "$(dirname "$0")/../../ui/Layout.h")
    [[ -z $disagreements ]] || fail "tests/e2e/layout.sh and ui/Layout.h disagree:"$'\n'"$disagreements"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ $WIDTH == "$window_width" ]] || fail "window is $WIDTH wide, wanted $window_width"
    menu=$((HEIGHT - window_height))
    ((menu > 10 && menu < 60)) || fail "content is not $window_height high below a menu bar (window $HEIGHT)"
    # The window manager learns the largest size the window may take.
    maximum="$window_max by $((window_max + menu))"
    xprop -id "$window" WM_NORMAL_HINTS | grep -q "program specified maximum size: $maximum" ||
        fail "WM_NORMAL_HINTS carry no maximum of $maximum: $(xprop -id "$window" WM_NORMAL_HINTS)"
    xdotool key ctrl+q
    expect_exit 0
    ;;
quit)
    xdotool key ctrl+q
    expect_exit 0
    ;;
candy)
    play_candy
    ;;
paste)
    # Nothing owns the clipboard of a new X server, and Qt then hands a paste data without a
    # single format: Qt 6.4's text edit crashed on that. Both profiles, then a turn to the end.
    for area in TextArea0 TextArea1; do
        read -r x y < <(centre "$area")
        click_content "$x" "$y"
        xdotool key ctrl+v
        # Long enough for a sanitizer build to have taken the key.
        sleep 1
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait_for_exit
            fail "Ctrl+V in $area ended the game with status $status"
        fi
    done
    play_candy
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
held)
    # Return held down on a focused 説得 for some 25 of the X server's repeats: one turn, whose
    # first box is still up once the key comes up. The button takes the focus from a press
    # of the mouse that is let go beside it, which presses nothing.
    xset r rate 250 25
    # Anger no turn can take to where the Demon King snaps, which would end the game.
    read -r x y < <(centre isyutohp)
    click_content "$x" "$y"
    xdotool key ctrl+a type -- -500
    read -r x y < <(centre PushButton4)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" "$x" $((y + HEIGHT - window_height)) mousedown 1 \
        mousemove_relative 0 60 mouseup 1
    xdotool keydown Return
    sleep 1.25
    xdotool keyup Return
    sleep 0.5
    boxes() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vxc "$window" || true; }
    [[ $(boxes) == 1 ]] || fail "$(boxes) boxes are up after Return was held on 説得, wanted 1"
    # The turn's two boxes, each closed by a fresh Return; then play goes on.
    for _ in 1 2; do
        box=$(message_box)
        xdotool windowfocus --sync "$box" key Return
        sleep 0.5
    done
    [[ $(boxes) == 0 ]] || fail "a box is still up after the turn's two"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended after one failed persuasion"
    xdotool windowfocus --sync "$window" key ctrl+q
    expect_exit 0
    ;;
*)
    fail "unknown scenario $scenario"
    ;;
esac
echo "PASS: $scenario"
