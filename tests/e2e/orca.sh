#!/usr/bin/env bash
# Plays the game with the Orca screen reader and the keyboard alone, and prints what Orca says.
#   orca.sh GAME
# A private X server with openbox, a private D-Bus session (the accessibility bus starts from
# it), speech-dispatcher's dummy output with no sound device, and Orca logging what it speaks.
# Steps: start; Tab to the Demon King's anger and type 0 over it; Ctrl+Tab to page 2; Tab to
# its Persuade button and press Enter; Enter on each box; then Shift+Tab to a field, Alt, Right
# to 編集, Down to its items. Needs orca, speech-dispatcher and openbox, which tools/setup
# leaves out: this is a transcript to read, run by hand; accessibility.sh checks the same
# points on the bus in every test run.
set -euo pipefail
game=${1:?game executable}
here=$(dirname "$0")
source "$here/session.sh"
for tool in orca speech-dispatcher openbox; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
start_xvfb

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
# The dummy module speaks nothing; speech-dispatcher then has no sound device to wait for.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
CONF
export AUDIODEV=null ALSA_CARD=null

openbox >"$work/openbox.log" 2>&1 &
server_pids+=($!)

# Started here with a pid file, so that it ends with the run; Orca would start one that stays.
speech-dispatcher --timeout 0 --pid-file "$work/speechd.pid" >/dev/null 2>&1 || true
orca --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orca_pid=$!
# Orca ignores SIGTERM; speech-dispatcher's output modules follow their server.
stop_orca() {
    kill -KILL "$orca_pid" 2>/dev/null || true
    [[ -s $work/speechd.pid ]] && kill "$(cat "$work/speechd.pid")" 2>/dev/null || true
}
at_exit stop_orca
# The game finds the accessibility bus on only once Orca has turned it on.
for _ in $(seq 300); do grep -q "Screen reader on" "$work/orca.log" 2>/dev/null && break; sleep 0.1; done
grep -q "Screen reader on" "$work/orca.log" || fail "Orca did not start"
sleep 1

game_log=$work/game.log
"$game" >"$game_log" 2>&1 &
game_pid=$!
wait_for_window
sleep 2

# Orca hears keys through the X server; a real press and release, with a pause, for each.
key() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
    sleep "${2:-1}"
}
step() {
    echo "--- $*" >>"$work/steps"
    printf 'STEP %s\n' "$*" >>"$work/orca.log"
}

step start
key Tab
# An anger of 0 keeps the Demon King from snapping in one turn, whatever the dice say.
step "type 0 over the anger"
key 0
key Tab
step "Ctrl+Tab"
xdotool keydown ctrl; key Tab; xdotool keyup ctrl; sleep 1
step "Tab to 説得"
# From the captors' names: their level, the tabs, then page 2's name, profile, power and 飴.
for _ in 1 2 3 4 5 6 7; do key Tab 0.6; done
step "Enter"
key Return 2
step "Enter on the shout box"
key Return 2
step "Enter on the second box"
key Return 3
step "Shift+Tab twice to page 2's power, then Alt, Right, Down, Down"
xdotool keydown shift; key Tab; key Tab; xdotool keyup shift; sleep 1
key alt
key Right
key Down
key Down
key Escape
key Escape

# What Orca said, step by step.
cp "$work/orca.log" /tmp/orca-debug.log
grep -E "^STEP |SPEECH OUTPUT" "$work/orca.log" | sed -e 's/^STEP /\n== /'
