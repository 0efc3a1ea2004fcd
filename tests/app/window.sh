#!/usr/bin/env bash
# Under an X server: starts the game, clicks the given canvas points in turn until a match loads, and quits by SIGTERM,
# or with --close by closing its window as a person does, after which it must end by itself within 10 s. Arguments
# after "--" go to the program after its data folder. Exits with the program's own status.
# Usage: window.sh [--close] PROGRAM DATA_FOLDER [X Y]... [-- ARGUMENT...]
close=false
[ "$1" = --close ] && close=true && shift
program=$1 data=$2
shift 2
points=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    points+=("$1")
    shift
done
shift

"$program" --data-dir "$data" "$@" &
game=$!
trap 'kill -KILL $game 2>/dev/null' EXIT

window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Brennock$') || exit 2
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window ${WIDTH}x${HEIGHT}"

deadline=$((SECONDS + 300))
until grep -qs 'mapID : 1' "$data/brennock.log"; do
    [ $SECONDS -lt $deadline ] && kill -0 $game || exit 3
    for ((i = 0; i < ${#points[@]}; i += 2)); do
        xdotool mousemove --window "$window" $((points[i] * WIDTH / 1080)) $((HEIGHT - points[i + 1] * HEIGHT / 1920)) click 1
        sleep 0.7
    done
    sleep 0.1
done

if ! $close; then
    kill -TERM $game
    wait $game
    exit
fi
python3 -B "$(dirname "$0")/close-window.py" "$window" || exit 4
deadline=$((SECONDS + 10))
while kill -0 $game 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || { echo "still running 10 s after its window was closed" >&2; exit 5; }
    sleep 0.1
done
wait $game
