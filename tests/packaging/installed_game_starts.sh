#!/usr/bin/env bash
# installed_game_starts.sh --build BUILD_DIR | --deb DEB_DIR | --command COMMAND
# Installs the build into a temporary prefix, or unpacks the Debian package into a temporary
# root, or takes a command already installed (the package's autopkgtest), and starts the
# installed command (a link) on a private X server. Checks that the seven
# portraits, read through the installed Resources link, are all on the screen: the Demon King
# and the captors on the main page, and a different minion on each of the five pages that
# Ctrl+Tab turns to. Then quits with Ctrl+Q and expects exit status 0.
set -uo pipefail
# xdotool matches window titles through the C library: the Japanese title needs a UTF-8 locale.
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

usage="usage: installed_game_starts.sh --build BUILD_DIR | --deb DEB_DIR | --command COMMAND"
kind=${1:?$usage}
from=${2:?$usage}
make_work_dir
case $kind in
    --build)
        stage_install "$from" "$work/usr"
        command=$work/usr/bin/velmoran
        ;;
    --deb)
        deb=$(deb_file "$from") || exit 1
        dpkg-deb -x "$deb" "$work/root" || fail "cannot unpack $deb"
        command=$work/root/usr/games/velmoran
        ;;
    --command) command=$from ;;
    *) fail "$usage" ;;
esac

# -displayfd lets the server take the first free display itself: no race with other servers.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
started_pids="$!"
for _ in $(seq 1 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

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
(cd "$work" && exec "$command") >"$work/game.log" 2>&1 &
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

# Blocks inside each portrait's place in the window's content, which lies below the menu bar:
# each stays inside its portrait for any menu bar from 0 to about 34 pixels high. The minions
# stand at slightly different places on their pages; the block lies inside all five.
# Without its portrait a block is plain window background: nearly white.
declare -A blocks=([mao]="94x80+35+45" [torio]="150x70+20+298" [minion]="95x60+237+310")

# sample NAME: prints the block's share of painted pixels in percent, then its checksum.
sample() {
    local size=${blocks[$1]%%+*} offset=${blocks[$1]#*+}
    local crop="$size+$((X + ${offset%+*}))+$((Y + ${offset#*+}))"
    import -window root -crop "$crop" -depth 8 txt:- 2>/dev/null | awk '
        NR > 1 {
            split($2, c, /[(),]/)
            min = c[2]; if (c[3] < min) min = c[3]; if (c[4] < min) min = c[4]
            total++; if (min < 230) painted++
            sum = (sum * 31 + c[2] * 65536 + c[3] * 256 + c[4]) % 1000000007
        }
        END { print (total ? int(100 * painted / total) : 0), sum }'
}

# await_portrait NAME [NOT_CHECKSUM]: waits until the block is mostly painted (and, when a
# checksum is given, shows something else than it did), then prints its checksum.
await_portrait() {
    local name=$1 previous=${2:-} share=0 sum=""
    for _ in $(seq 1 50); do
        read -r share sum < <(sample "$name")
        ((share >= 60)) && [[ $sum != "$previous" ]] && { echo "$sum"; return 0; }
        sleep 0.2
    done
    show_log
    fail "$name: the portrait's place is ${share}% painted${previous:+ and unchanged}"
}

await_portrait mao >/dev/null
await_portrait torio >/dev/null
xdotool windowfocus --sync "$wid" || fail "could not focus the window"
declare -A seen=()
minion=""
for page in 1 2 3 4 5; do
    ((page == 1)) || xdotool key ctrl+Tab || fail "could not send Ctrl+Tab"
    minion=$(await_portrait minion "$minion") || exit 1
    [[ -z ${seen[$minion]:-} ]] || fail "page $page shows the portrait of page ${seen[$minion]}"
    seen[$minion]=$page
done

xdotool key ctrl+q || fail "could not send Ctrl+Q"
for _ in $(seq 1 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && { show_log; fail "the game is still running 10 s after Ctrl+Q"; }
wait "$game"
status=$?
((status == 0)) || { show_log; fail "the game exited with status $status"; }
echo "PASS: $command showed its seven portraits and quit cleanly"
