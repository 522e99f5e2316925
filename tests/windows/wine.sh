#!/usr/bin/env bash
# Runs a Windows program under Wine, for CTest as its cross-compiling emulator.
#   wine.sh PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
wine "$@"
