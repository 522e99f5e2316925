# Shared by the Windows tests: a fresh Wine prefix on a private X server, both gone on exit.
# Source it; it sources the end-to-end session (work, fail, start_xvfb, wait_for_exit).
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/session.sh"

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
