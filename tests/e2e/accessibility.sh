#!/usr/bin/env bash
# The game as a screen reader meets it: a private X server and D-Bus session with the
# accessibility bus, the game with its accessibility on, and accessibility.py reading it.
#   accessibility.sh GAME SCENARIO
set -euo pipefail
game=${1:?game executable}
scenario=${2:?scenario}
here=$(dirname "$0")
source "$here/session.sh"
start_xvfb
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || fail "no D-Bus session bus"

game_log=$work/game.log
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$game_log" 2>&1 &
game_pid=$!
wait_for_window
xdotool windowfocus --sync "$window"
/usr/bin/python3 "$here/accessibility.py" "$game_pid" "$scenario" || fail "$scenario"
