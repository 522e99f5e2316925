#!/usr/bin/env bash
# The one way the scripts that show the game get a display: a private X server with a private
# D-Bus session, and a way to fail. The end-to-end, packaging and Windows scripts source it; it sets `work` to a private
# folder that is removed on exit, so that scripts can run side by side and never write into
# the source tree. It also holds what those scripts do with the game alike: start it, find its
# windows, play 飴, wait for its end; with the window's numbers from layout.sh. Run as
# `session.sh COMMAND...`, it runs the command on a private X server of its own, as the
# start-up benchmark does.
source "$(dirname "${BASH_SOURCE[0]}")/layout.sh"

# xdotool matches window titles through the C library: the Japanese title needs a UTF-8 locale.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
# A private runtime folder: the toolkit and the compositor keep sockets there, and without one
# the toolkit warns on stderr, which some scripts read.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY DBUS_SESSION_BUS_ADDRESS
# Under AddressSanitizer, unwind allocations fully: the toolkit's libraries keep no frame
# pointers, and the leak suppressions must see the toolkit function that allocated.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
fi

server_pids=()
game_pid=""
exit_hooks=()
cleanup() {
    local status=$? hook
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    ((${#server_pids[@]})) && kill "${server_pids[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
    for hook in "${exit_hooks[@]}"; do "$hook"; done
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
# A stop by CTest's timeout or ^C becomes an exit, so that the cleanup above still runs.
trap 'exit 143' TERM INT HUP

# at_exit FUNCTION: runs FUNCTION when the script ends, whatever way, before `work` goes.
at_exit() {
    exit_hooks+=("$1")
}

# Scripts that send the game's output to a file name it in `game_log`: a failure shows it.
game_log=""
fail() {
    echo "FAIL: $*" >&2
    if [[ -n $game_log && -s $game_log ]]; then
        echo "--- game output:" >&2
        cat "$game_log" >&2
    fi
    if [[ -s $work/xvfb.log ]]; then
        echo "--- X server output:" >&2
        cat "$work/xvfb.log" >&2
    fi
    exit 1
}

# Starts a private X server and exports DISPLAY for it; `xvfb` holds its process id.
start_xvfb() {
    # -displayfd lets the server take the first free display itself, so parallel runs never race.
    # -noreset: by default the server resets when its last client leaves, and a game started in
    # that moment, after xdotool or an earlier game had gone, found no server to connect to.
    Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    server_pids+=("$xvfb")
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
    [[ -s $work/display ]] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
    start_session_bus
}

# A desktop session has a D-Bus session bus, and the accessibility bus starts from it. Without
# one, the toolkit's accessibility bridge searches for it in ways that leak inside libdbus.
start_session_bus() {
    command -v dbus-daemon >/dev/null || return 0
    dbus-daemon --session --address="unix:path=$work/bus" --nofork --nopidfile >"$work/dbus.log" 2>&1 &
    server_pids+=($!)
    for _ in $(seq 50); do [[ -S $work/bus ]] && break; sleep 0.1; done
    [[ -S $work/bus ]] || fail "the D-Bus session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
}

# How the game's windows are found: its main window by the game's process and the window's
# title, a message box as its newest other window. Under Wine the windows belong to a process of
# Wine's, not to the one started, so tests/windows/wine-session.sh finds both by title instead.
find_main_window() {
    xdotool search --all --onlyvisible --pid "$game_pid" --name '^メインページ$' 2>/dev/null | head -n1
}
find_message_box() {
    xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$window" | tail -n1
}
# Seconds to wait for a message box, and for the game to end; Wine is slower at both.
box_wait=5
exit_wait=5

# start_game COMMAND...: starts the game, sets `game_pid` and waits for its main window.
start_game() {
    "$@" &
    game_pid=$!
    wait_for_window
}

# Waits for the game's main window on the X display and sets `window` to its id.
wait_for_window() {
    window=""
    # Generous: a sanitizer build that unwinds every allocation starts slowly on a busy machine.
    for _ in $(seq 300); do
        window=$(find_main_window || true)
        [[ -n $window ]] && return
        # A game that has already ended will open no window: say so now, not after the wait.
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared"
        sleep 0.1
    done
    fail "no window titled メインページ appeared"
}

# Prints the id of the message box the game shows, waiting for it.
message_box() {
    local box=""
    for _ in $(seq $((box_wait * 10))); do
        box=$(find_message_box || true)
        [[ -n $box ]] && { echo "$box"; return; }
        sleep 0.1
    done
    fail "no message box appeared"
}

# click_content X Y: clicks at X,Y of the main window's content, which lies below the menu bar.
click_content() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" "$1" $(($2 + HEIGHT - window_height)) click 1
}

# Presses 飴 on the first page, closes its box and expects the game to end with status 0.
play_candy() {
    local x y box
    read -r x y < <(centre PushButton3)
    click_content "$x" "$y"
    box=$(message_box) || exit 1
    xdotool windowfocus --sync "$box" key Return
    expect_exit 0
}

# Waits for the game to end and sets `status` to its exit status.
wait_for_exit() {
    status=""
    for _ in $(seq $((exit_wait * 10))); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid" && status=0 || status=$?
            game_pid=""
            return
        fi
        sleep 0.1
    done
    fail "the game did not end"
}

# expect_exit STATUS: waits for the game to end and fails unless it ended with STATUS.
expect_exit() {
    wait_for_exit
    [[ $status == "$1" ]] || fail "exit status $status, wanted $1"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    (($#)) || fail "usage: session.sh COMMAND [ARGUMENT...]"
    start_xvfb
    "$@"
    exit
fi
