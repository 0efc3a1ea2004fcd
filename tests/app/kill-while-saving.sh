#!/usr/bin/env bash
# Kills the game with SIGKILL in the middle of its file writes, again and again, and checks each time that the
# profile it leaves still starts the game.
#
#     tests/app/kill-while-saving.sh BUILD_FOLDER KILLS [SEED] [MINUTES]
#
# Each round plays the monkey from a fresh profile for MINUTES game minutes (the profile is made, the guide and
# some matches are played, settings are changed) and dies at one moment of its writes, drawn at random among all of
# them: opening a temporary file, a write to it, its sync, its rename, just after the rename, a folder's sync.
# Then the game is started on what is left, and must reach the main menu without an error.
# The last line sums up: kills, how many struck each step, and failures.
set -uo pipefail

build=$(readlink -f "$1")
kills=$2
seed=${3:-1}
minutes=${4:-20}
# The moments are drawn from the seed as well: a run, failed or not, plays again exactly as it did.
RANDOM=$seed
killer="$build/tests/libkill_while_saving.so"
[ -f "$killer" ] || { echo "no $killer" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "until UIMain" >"$work/check.play"
# The library must not come before the sanitizers' own.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

play() {
    "$build/playtest" --seed "$seed" --data-dir "$1" --allow-errors monkey --minutes "$minutes"
}

# A first run counts the moments; the same seed plays the same way every time.
MOMENTS_FILE="$work/moments" LD_PRELOAD="$killer" play "$work/count" >/dev/null 2>&1 || {
    echo "the monkey failed without a kill" >&2
    exit 1
}
moments=$(cat "$work/moments")
[ "$moments" -gt 0 ] || { echo "no file was written" >&2; exit 1; }

failures=0
declare -A struck
for ((round = 1; round <= kills; round++)); do
    profile="$work/profile-$round"
    at=$((RANDOM * 32768 + RANDOM))
    at=$((at % moments + 1))
    KILL_AT_MOMENT=$at LD_PRELOAD="$killer" play "$profile" >/dev/null 2>"$work/killed"
    status=$?
    where=$(grep -o 'killed at moment.*' "$work/killed" | tail -1)
    step=$(sed -E 's/killed at moment [0-9]+: ([a-z ]+) .*/\1/' <<<"$where")
    if [ "$status" -ne 137 ] || [ -z "$where" ]; then
        echo "round $round, moment $at of $moments: the monkey ended with $status instead of dying" >&2
        failures=$((failures + 1))
        continue
    fi
    struck[$step]=$((${struck[$step]:-0} + 1))
    if ! "$build/playtest" --data-dir "$profile" run "$work/check.play" >"$work/check" 2>&1; then
        echo "round $round, $where: the profile left behind does not start:" >&2
        tail -3 "$work/check" >&2
        failures=$((failures + 1))
        rm -rf "$build/kill-while-saving-failed-$round"
        cp -r "$profile" "$build/kill-while-saving-failed-$round"
    fi
    rm -rf "$profile"
done

summary="kills=$kills moments=$moments"
for step in "${!struck[@]}"; do summary+=" ${step// /_}=${struck[$step]}"; done
echo "$summary failures=$failures"
[ "$failures" -eq 0 ]
