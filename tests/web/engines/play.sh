#!/usr/bin/env bash
# Plays the web build in Firefox ESR (firefox.mjs) and WebKitGTK (webkit.mjs), one after the
# other, each saying how long it took; on failure their screenshots are kept. Firefox is driven
# through puppeteer-core, which tools/web --test installs here with npm.
#   play.sh SITE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=${1:?site folder}
[[ -d $here/node_modules/puppeteer-core ]] ||
    { echo "FAIL: puppeteer-core is not installed; run: npm ci --prefix $here" >&2; exit 1; }
shots=$(mktemp -d "${TMPDIR:-/tmp}/velmoran-engines-shots.XXXXXX")
status=0
for engine in firefox webkit; do
    "$here/../serve.sh" "$site" node "$here/$engine.mjs" "$shots" || status=1
done
if ((status == 0)); then
    rm -rf "$shots"
else
    echo "screenshots are in $shots" >&2
fi
exit $status
