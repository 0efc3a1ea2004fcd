#!/usr/bin/env bash
# Under an X server: starts the game and, given canvas points, clicks them in turn until a match loads, else waits
# for the main menu. Then it ends the game in one of these ways, after which the game must end by itself within
# 10 s; the folder before/ gets a copy of the profile as it was just before. Arguments after "--" go to the program
# after its data folder. Exits with the program's own status.
#   TERM, INT, HUP  the signal (the default is TERM)
#   close           closes its window as a person does
#   destroy         destroys its window from outside, as xdotool's windowclose does
#   kill            has the X server drop its client, as xdotool's windowkill does
#   server          ends the X server
#   terminal        closes the terminal that the game was started from, as closing a terminal window does: the game
#                   has it as its standard input, output and error, and gets SIGHUP from the kernel
#   terminalAfterHUP  the same, but the game is sent SIGHUP first, as some terminal windows do before they close
# Usage: window.sh [--close | --end WAY] PROGRAM DATA_FOLDER [X Y]... [-- ARGUMENT...]
way=TERM
[ "$1" = --close ] && way=close && shift
[ "$1" = --end ] && way=$2 && shift 2
program=$1 data=$2
shift 2
points=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    points+=("$1")
    shift
done
shift

# A shell starts what it runs in the background with SIGINT ignored, and the game keeps a signal that it finds
# ignored so. Started from a terminal, it has it.
terminal=()
[[ $way = terminal* ]] && terminal=(python3 -B "$(dirname "$0")/terminal.py")
env --default-signal=INT "${terminal[@]}" "$program" --data-dir "$data" "$@" &
game=$!
trap 'kill -KILL $game 2>/dev/null' EXIT

window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Brennock$') || exit 2
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window ${WIDTH}x${HEIGHT}"

# Started without points, a script of its own finds the match; the game itself shows the menu.
place='mapID : '
[ ${#points[@]} -eq 0 ] && [ $# -eq 0 ] && place='UIMap Visible'
deadline=$((SECONDS + 300))
until grep -qs "$place" "$data/brennock.log"; do
    [ $SECONDS -lt $deadline ] && kill -0 $game || exit 3
    for ((i = 0; i < ${#points[@]}; i += 2)); do
        xdotool mousemove --window "$window" $((points[i] * WIDTH / 1080)) $((HEIGHT - points[i + 1] * HEIGHT / 1920)) click 1
        sleep 0.7
    done
    sleep 0.1
done

rm -rf before && cp -r "$data" before
case $way in
    TERM | INT | HUP) kill -$way $game ;;
    close) python3 -B "$(dirname "$0")/close-window.py" "$window" || exit 4 ;;
    destroy) xdotool windowclose "$window" || exit 4 ;;
    kill) xdotool windowkill "$window" || exit 4 ;;
    server) kill -TERM "$X_SERVER_PID" || exit 4 ;;
    terminal) kill -USR1 $game || exit 4 ;;
    terminalAfterHUP) kill -USR2 $game || exit 4 ;;
    *) echo "window.sh: no way to end the game called $way" >&2 && exit 4 ;;
esac
deadline=$((SECONDS + 10))
while kill -0 $game 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || { echo "still running 10 s after its end by $way" >&2; exit 5; }
    sleep 0.1
done
wait $game
