# Helpers shared by the packaging tests; sourced, not run.
# Every test works in its own temporary folder, so the tests can run side by side and never
# write into the source tree.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Makes $work, a temporary folder removed when the script ends, whatever way it ends.
make_work_dir() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/velmoran-packaging.XXXXXX")
    trap 'cleanup_work' EXIT
    # Turns a stop by CTest's timeout or ^C into an exit, so that the cleanup above still runs.
    trap 'exit 143' TERM INT HUP
}

cleanup_work() {
    local status=$?
    # Scripts that start processes list their ids here, to end exactly those.
    local pid
    for pid in ${started_pids:-}; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
    exit "$status"
}

# stage_install BUILD_DIR PREFIX: installs the build tree into PREFIX, output kept in a log so
# a failure shows why.
stage_install() {
    local build=$1 prefix=$2
    cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log" >&2; fail "cmake --install into $prefix failed"; }
}
