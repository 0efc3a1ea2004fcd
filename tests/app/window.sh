#!/usr/bin/env bash
# Under an X server: starts the game, clicks the given canvas points in turn until a match loads, and quits by SIGTERM.
# Usage: window.sh PROGRAM DATA_FOLDER X Y [X Y]...
program=$1 data=$2
points=("${@:3}")

"$program" --data-dir "$data" &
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
done

kill -TERM $game
wait $game
