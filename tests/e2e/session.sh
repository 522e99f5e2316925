#!/usr/bin/env bash
# The one way the scripts that show the game get a display: a private X server with a private
# D-Bus session, and a way to fail. The end-to-end, packaging and Windows scripts source it; it sets `work` to a private
# folder that is removed on exit, so that scripts can run side by side and never write into
# the source tree. Run as `session.sh COMMAND...`, it runs the command on a private X
# server of its own, as the start-up benchmark does.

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
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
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

# Waits for the game's main window on the X display and sets `window` to its id.
wait_for_window() {
    window=""
    # Generous: a sanitizer build that unwinds every allocation starts slowly on a busy machine.
    for _ in $(seq 300); do
        window=$(xdotool search --all --onlyvisible --pid "$game_pid" --name '^メインページ$' 2>/dev/null | head -n1 || true)
        [[ -n $window ]] && return
        # A game that has already ended will open no window: say so now, not after the wait.
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared"
        sleep 0.1
    done
    fail "no window titled メインページ appeared"
}

# Waits up to five seconds for the game to end and sets `status` to its exit status.
wait_for_exit() {
    status=""
    for _ in $(seq 50); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid" && status=0 || status=$?
            game_pid=""
            return
        fi
        sleep 0.1
    done
    fail "the game did not end"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    (($#)) || fail "usage: session.sh COMMAND [ARGUMENT...]"
    start_xvfb
    "$@"
    exit
fi
