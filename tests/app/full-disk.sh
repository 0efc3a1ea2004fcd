#!/usr/bin/env bash
# Plays tests/scenarios/full_disk/match.play in one language on a profile past the guide whose disk is full: a
# small disk of its own, in a mount namespace that ends with the script. Its pictures land in the working folder.
#
#     tests/app/full-disk.sh PLAYTEST LANGUAGE
#
# Exits with 77 where no such disk can be made.
set -uo pipefail

playtest=$(readlink -f "$1")
language=$2
script=$(readlink -f "$(dirname "$0")/../scenarios/full_disk/match.play")
shots=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf 'prepare 1\nuntil UIMain\n' >prepare.play

unshare -rm sh -c 'mkdir probe && mount -t tmpfs -o size=1m tmpfs probe' 2>/dev/null || exit 77
unshare -rm sh -c "
    mkdir disk && mount -t tmpfs -o size=1m tmpfs disk &&
    '$playtest' --data-dir disk/data run prepare.play >/dev/null &&
    { dd if=/dev/zero of=disk/filler bs=4k 2>/dev/null; true; } &&
    cd '$shots' && '$playtest' --data-dir '$work/disk/data' --language $language --allow-errors \
        run '$script' --shot-on-failure full_disk-failed.png 2>'$work/errors'" || {
    cat "$work/errors" >&2
    exit 1
}
# The gems of the match were due to the end, and are said to be lost.
grep -q 'PlayerSaveData.json is not saved: cannot write .*No space left on device' "$work/errors" || {
    echo "the exit does not say that the profile is not saved:" >&2
    cat "$work/errors" >&2
    exit 1
}
