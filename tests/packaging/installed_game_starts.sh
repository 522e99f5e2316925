#!/usr/bin/env bash
# installed_game_starts.sh --build BUILD_DIR | --deb DEB_DIR | --command COMMAND
# Installs the build into a temporary prefix, or unpacks the Debian package into a temporary
# root, or takes a command already installed (the package's autopkgtest), and starts the
# installed command (a link) on a private X server. Checks that the seven
# portraits, read through the installed Resources link, are all on the screen: the Demon King
# and the captors on the main page, and a different minion on each of the five pages that
# Ctrl+Tab turns to. Then quits with Ctrl+Q and expects exit status 0.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

usage="usage: installed_game_starts.sh --build BUILD_DIR | --deb DEB_DIR | --command COMMAND"
kind=${1:?$usage}
from=${2:?$usage}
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

start_xvfb
export HOME=$work
# Started from outside its folder, so only the path of the executable can lead it to Resources.
game_log=$work/game.log
(cd "$work" && exec "$command") >"$game_log" 2>&1 &
game_pid=$!
wait_for_window
eval "$(xdotool getwindowgeometry --shell "$window")"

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
    fail "$name: the portrait's place is ${share}% painted${previous:+ and unchanged}"
}

await_portrait mao >/dev/null
await_portrait torio >/dev/null
xdotool windowfocus --sync "$window" || fail "could not focus the window"
declare -A seen=()
minion=""
for page in 1 2 3 4 5; do
    ((page == 1)) || xdotool key ctrl+Tab || fail "could not send Ctrl+Tab"
    minion=$(await_portrait minion "$minion") || exit 1
    [[ -z ${seen[$minion]:-} ]] || fail "page $page shows the portrait of page ${seen[$minion]}"
    seen[$minion]=$page
done

xdotool key ctrl+q || fail "could not send Ctrl+Q"
expect_exit 0
echo "PASS: $command showed its seven portraits and quit cleanly"
