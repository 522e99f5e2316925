#!/usr/bin/env bash
# Serves a folder on 127.0.0.1 with Python's web server (which sends .wasm as
# application/wasm) and runs a command with the address appended; the server ends with it.
# Without a command it says the address and serves until interrupted.
#   serve.sh FOLDER [COMMAND [ARGUMENT...]]
set -euo pipefail
site=$(cd "${1:?folder to serve}" && pwd)
shift
work=$(mktemp -d)
server=""
trap '[[ -n $server ]] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT

# Port 0: the system picks a free one, which the server then prints.
python3 -u -m http.server --bind 127.0.0.1 --directory "$site" 0 >"$work/server" 2>&1 &
server=$!
port=""
for _ in $(seq 100); do
    port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$work/server" | head -n1)
    [[ -n $port ]] && break
    sleep 0.1
done
[[ -n $port ]] || { echo "FAIL: the web server did not start: $(cat "$work/server")" >&2; exit 1; }
if (($# == 0)); then
    echo "serving $site on http://127.0.0.1:$port/ (Ctrl+C stops)"
    wait "$server"
else
    "$@" "http://127.0.0.1:$port/"
fi
