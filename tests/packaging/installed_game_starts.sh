#!/usr/bin/env bash
# installed_game_starts.sh BUILD_DIR
# Installs the build into a temporary prefix, starts the installed command (the bin/ symlink)
# on a private X server, waits for the main window, checks that the Demon King's portrait was
# read from the installed Resources folder, quits with Ctrl+Q and expects a clean exit.
set -uo pipefail
# xdotool matches window titles through the C library: the Japanese title needs a UTF-8 locale.
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

build=${1:?usage: installed_game_starts.sh BUILD_DIR}
make_work_dir
prefix=$work/usr
stage_install "$build" "$prefix"

# -displayfd lets the server take the first free display itself: no race with other servers.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
started_pids="$!"
for _ in $(seq 1 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work
# Qt's D-Bus thread still holds a libdbus read buffer when the process exits. That is not the
# game's leak, so LeakSanitizer passes over that library alone and still reports the rest.
# Suppressions the caller already gives (the sanitize test preset does) are left as they are.
if [[ ${LSAN_OPTIONS:-} != *suppressions=* ]]; then
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/../lsan.supp:print_suppressions=0"
fi
# Clang 14's runtime misreads some dynamic TLS blocks under glibc 2.36, and its leak check at
# exit then crashes now and then ("Tracer caught signal 11"). Not tracking them avoids that;
# the build without sanitizers ignores the setting.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"

# Started from outside its folder, so only the path of the executable can lead it to Resources.
(cd "$work" && exec "$prefix/bin/velmoran") >"$work/game.log" 2>&1 &
game=$!
started_pids="$game $started_pids"

show_log() { echo "--- game output:" >&2; cat "$work/game.log" >&2; }

# Polled rather than xdotool search --sync, so that a game that dies early fails at once.
# Anchored at the start only: Qt may append the application's display name to the title.
wid=""
for _ in $(seq 1 150); do
    kill -0 "$game" 2>/dev/null || { show_log; fail "the game ended before showing its window"; }
    wid=$(xdotool search --onlyvisible --name '^メインページ' 2>/dev/null | head -n1)
    [[ -n $wid ]] && break
    sleep 0.2
done
[[ -n $wid ]] || { show_log; fail "no window titled メインページ appeared within 30 s"; }

eval "$(xdotool getwindowgeometry --shell "$wid")"

# The Demon King's portrait sits at 19,11 (126x114) in the window's content, below the menu
# bar. The sampled block stays inside it for any menu bar from 0 to about 34 pixels high.
# Without the portrait the block is plain window background: nearly white.
crop="94x80+$((X + 35))+$((Y + 45))"
painted_share() {
    import -window root -crop "$crop" -depth 8 txt:- 2>/dev/null | awk '
        NR > 1 {
            split($2, c, /[(),]/)
            min = c[2]; if (c[3] < min) min = c[3]; if (c[4] < min) min = c[4]
            total++; if (min < 230) painted++
        }
        END { print (total ? int(100 * painted / total) : 0) }'
}
share=0
for _ in $(seq 1 50); do
    share=$(painted_share)
    ((share >= 60)) && break
    sleep 0.2
done
((share >= 60)) || { show_log; fail "portrait area is only ${share}% painted: portraits not loaded"; }

xdotool windowfocus --sync "$wid" && xdotool key ctrl+q || fail "could not send Ctrl+Q"
for _ in $(seq 1 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && { show_log; fail "the game is still running 10 s after Ctrl+Q"; }
wait "$game"
status=$?
((status == 0)) || { show_log; fail "the game exited with status $status"; }
echo "PASS: installed game showed its portrait (${share}% painted) and quit cleanly"
