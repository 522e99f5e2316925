# shellcheck shell=bash
# Shared by the scripts that build the test presets (tools/test, tools/web, tools/windows): a
# new clone compiles what an earlier clone on this machine compiled already, and ccache hands
# those objects back. Paths under the clone are hashed relative to it, and its folder not at all,
# so a clone elsewhere finds them too; the debug information then names the folder of the build
# that first compiled them. Never for the Debian package, which is built as Debian builds it.
# Sourced, not run, from the clone's top folder; needs the ccache package.

export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
# shellcheck disable=SC2034 # read by the script that sources this
compiler_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
