# shellcheck shell=bash
# Shared by what makes a whole Debian system in a folder of its own (tools/debian-root and the
# package checks in tests/packaging): where it may mount, and how its folder goes afterwards.
# Sourced, not run.

# True where a mount namespace of its own can be made private, so that what is mounted in it is
# seen by it alone and gone when it ends; false inside a chroot, whose root is no mount point.
private_mounts_possible() {
    unshare --mount --propagation private true 2>/dev/null
}

# True when 4 GiB of memory are available: a clean system then lives on a tmpfs of at most
# 2 GiB, since on a busy disk making and removing its tens of thousands of files was the slow part.
memory_to_spare() {
    (($(awk '$1 == "MemAvailable:" {print int($2 / 1024)}' /proc/meminfo) >= 4096))
}

# release_folder DIR: takes down what is still mounted under DIR, the deepest first, then removes
# DIR; never through a mount that stayed, which would reach this machine's own files.
release_folder() {
    local dir=$1 mount
    while read -r mount; do
        umount "$mount" || umount -l "$mount"
    done < <(awk -v under="$dir/" 'index($2, under) == 1 {print $2}' /proc/mounts | sort -r)
    if grep -q " $dir/" /proc/mounts; then
        echo "still mounted under $dir; left in place" >&2
        return 1
    fi
    rm -rf --one-file-system "$dir"
}
