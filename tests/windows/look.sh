#!/usr/bin/env bash
# Runs the window's look checks under Wine at a display scale, given as Windows' LogPixels
# (96 is 100 %, 120 is 125 %, 144 is 150 %).
#   look.sh TESTS LOGPIXELS
set -euo pipefail
# Room for the window at the largest scale: a window partly off the screen grabs black there.
xvfb_screen=1600x1200x24
source "$(dirname "$0")/wine-session.sh"
tests=$1 dpi=$2
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
    fail "could not set LogPixels"
# On the Windows platform itself, not the offscreen one the unit tests take.
# Wine hands the program a QT_ variable only under a WINE prefix.
export WINEQT_QPA_PLATFORM=windows
wine "$tests" --gtest_brief=1
