#!/usr/bin/env bash
# Plays the web build in headless Chromium (play.mjs), checks that it fits every screen
# (fit.mjs), then plays it kept for offline (offline.mjs) and visits it on a host half way
# through a deploy (deploy.mjs), both of which serve copies of the site themselves; on failure
# the screenshots are kept.
#   play.sh SITE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=${1:?site folder}
shots=$(mktemp -d "${TMPDIR:-/tmp}/velmoran-web-shots.XXXXXX")
status=0
"$here/serve.sh" "$site" node "$here/play.mjs" "$shots" || status=1
"$here/serve.sh" "$site" node "$here/fit.mjs" "$shots" || status=1
node "$here/offline.mjs" "$shots" "$site" || status=1
node "$here/deploy.mjs" "$shots" "$site" || status=1
if ((status == 0)); then
    rm -rf "$shots"
else
    echo "screenshots are in $shots" >&2
fi
exit "$status"
