# Shared by the Windows tests: a fresh Wine prefix on a private X server, both gone on exit.
# Source it; it sources the end-to-end session (work, fail, start_xvfb, start_game, play_candy
# and the rest), whose way of finding the game's windows it changes for Wine.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/session.sh"

# The process started (`wine PROGRAM`) lives as long as the game and gives its exit status, but
# the windows belong to a process of Wine's own: they are found by their titles, which in this
# private display only the game's windows have.
find_main_window() {
    xdotool search --all --onlyvisible --name '^メインページ$' 2>/dev/null | head -n1
}
find_message_box() {
    xdotool search --all --onlyvisible --name '^勇者救出大作戦$' 2>/dev/null | head -n1
}
# Wine takes longer to show a box and to end a process.
box_wait=10
exit_wait=15

# Wine names the user folder after $USER, which a CI job may not set.
export USER=${USER:-$(id -un)}
export WINEPREFIX=$work/wine
# Quiet, and no offer to download the .NET and HTML engines into a new prefix.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() {
    wineserver -k 2>/dev/null || true
}
at_exit stop_wine

start_xvfb
# The prefix and Wine's services come up once here, not inside the first test's time.
wineboot --init >/dev/null 2>&1
wine cmd /c exit >/dev/null 2>&1
