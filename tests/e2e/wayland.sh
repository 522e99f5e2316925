#!/usr/bin/env bash
# The game on a Wayland desktop: under a headless compositor, with the environment a Wayland
# session gives, it must open its window natively, titled and named after its desktop entry,
# and end without a crash when the compositor goes away.
#   wayland.sh GAME APP_ID
set -euo pipefail
game=${1:?game executable}
app_id=${2:?desktop file id}
source "$(dirname "$0")/session.sh"

# Weston 10 takes the backend's file name and --use-pixman; later versions take both too.
weston --backend=headless-backend.so --use-pixman --socket=game-test >"$work/weston.log" 2>&1 &
server_pids+=($!)
for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/game-test ]] && break; sleep 0.1; done
[[ -S $XDG_RUNTIME_DIR/game-test ]] || fail "weston did not start: $(tail -n3 "$work/weston.log")"

# What the game asks of the compositor, as the Wayland client library reports it.
WAYLAND_DISPLAY=game-test XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client "$game" 2>"$work/protocol" &
game_pid=$!
shown() {
    grep -q "xdg_toplevel[@#][0-9]*\.set_title(\"メインページ\")" "$work/protocol" &&
        grep -q "xdg_toplevel[@#][0-9]*\.set_app_id(\"$app_id\")" "$work/protocol" &&
        grep -q "wl_surface[@#][0-9]*\.attach(wl_buffer[@#]" "$work/protocol"
}
for _ in $(seq 100); do
    shown && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
shown || fail "no native window titled メインページ with app id $app_id was drawn:
$(grep -E 'set_title|set_app_id|attach|error' "$work/protocol" | head -n 20)"

kill "${server_pids[0]}"
wait_for_exit
# The toolkit's Wayland backend ends the process itself, with one line and _exit(): status 1
# up to Qt 6.7, 255 from Qt 6.8 on. Anything else, a signal above all, is a fault of ours.
[[ $status == 1 || $status == 255 ]] ||
    fail "exit status $status when the compositor went away, wanted 1 or 255"
echo "PASS: native window, then a clean end without the compositor"
