#!/usr/bin/env bash
# Under an X server: starts the game on a data folder and, once it shows the main menu, starts it again on the same
# folder; that start is to stop with its message box, whose picture goes to SHOT. Then the first is to play on: the
# given canvas points are clicked in its window until a match loads. Then it is killed with SIGKILL, and the game is
# started once more on the folder, to be ended by SIGTERM at its menu (window.sh).
# The folder is copied to before-second/ just before the second start and to after-second/ just after it; the
# first's log is kept as first.log. Prints a line for each step, the second start's line on the terminal goes to
# second.errors, and it exits with the last start's status.
# Usage: two-games.sh PROGRAM DATA_FOLDER SHOT [X Y]...
program=$1 data=$2 shot=$3
shift 3
points=("$@")
here=$(dirname "$0")

env --default-signal=INT "$program" --data-dir "$data" &
first=$!
trap 'kill -KILL $first 2>/dev/null' EXIT
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Brennock$') || exit 2
eval "$(xdotool getwindowgeometry --shell "$window")"
deadline=$((SECONDS + 300))
until grep -qs 'UIMap Visible' "$data/brennock.log"; do
    [ $SECONDS -lt $deadline ] && kill -0 $first || exit 3
    sleep 0.1
done
echo "first at the menu"

rm -rf before-second after-second && cp -r "$data" before-second
bash "$here/message-box.sh" 'Brennock stopped' "$shot" "$program" --data-dir "$data" 2>second.errors
echo "second ended with $?"
cp -r "$data" after-second

deadline=$((SECONDS + 300))
until grep -qs 'mapID : ' "$data/brennock.log"; do
    [ $SECONDS -lt $deadline ] && kill -0 $first || { echo "the first is not playing"; exit 4; }
    for ((i = 0; i < ${#points[@]}; i += 2)); do
        xdotool mousemove --window "$window" $((points[i] * WIDTH / 1080)) $((HEIGHT - points[i + 1] * HEIGHT / 1920)) click 1
        sleep 0.7
    done
    sleep 0.1
done
echo "first in a match"

kill -KILL $first
wait $first
echo "first killed with $?"
mv "$data/brennock.log" first.log
bash "$here/window.sh" "$program" "$data"
