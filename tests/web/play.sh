#!/usr/bin/env bash
# Plays the web build in headless Chromium (play.mjs); on failure its screenshots are kept.
#   play.sh SITE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
shots=$(mktemp -d "${TMPDIR:-/tmp}/velmoran-web-shots.XXXXXX")
if "$here/serve.sh" "${1:?site folder}" node "$here/play.mjs" "$shots"; then
    rm -rf "$shots"
else
    echo "screenshots are in $shots" >&2
    exit 1
fi
