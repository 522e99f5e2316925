#!/usr/bin/env bash
# Runs the window's look checks (DesktopLookTest) on a private X server as a desktop starts
# them. The setting is DESKTOP[+FONT][@SCALE]: a desktop of desktop.sh, the one Japanese font
# fontconfig may use, and Qt's scale factor.
#   look.sh TESTS SETTING FONT_CACHE
set -euo pipefail
here=$(dirname "$0")
source "$here/session.sh"
source "$here/desktop.sh"
tests=$1 setting=$2 cache=$3

scale=1
[[ $setting == *@* ]] && scale=${setting#*@} setting=${setting%@*}
font=""
[[ $setting == *+* ]] && font=${setting#*+} setting=${setting%+*}

# Room for the window at the largest scale.
xvfb_screen=1600x1200x24
start_xvfb
use_desktop "$setting"
if [[ -n $font ]]; then
    use_japanese_font "$font" "$cache"
fi
[[ $scale == 1 ]] || export QT_SCALE_FACTOR=$scale
export QT_QPA_PLATFORM=xcb
"$tests" --gtest_brief=1
