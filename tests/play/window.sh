#!/usr/bin/env bash
# window.sh GAME: plays the Prototype scene with real key and mouse events on the X display, which
# must be 1280x720, and reads from the game's trace what came of them.
set -eu
folder=$(mktemp -d)
trace=$folder/trace
: >"$trace"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$1" --scene Prototype --seed 1 --save "$folder/save" --trace "$trace" 2>"$folder/errors" &
game=$!
trap 'kill $game 2>/dev/null || true; wait; cat "$folder/errors"; rm -rf "$folder"' EXIT

# Takes the latest frame as the one to compare with.
mark() {
    marked=$(wc -l <"$trace")
    read -r x0 y0 z0 yaw0 pitch0 _ < <(sed -n "${marked}p" "$trace")
}

# await WHAT CONDITION: until the awk condition has held in a frame since the mark.
await() {
    for _ in $(seq 600); do
        awk -v marked="${marked:-0}" -v x0="${x0:-}" -v y0="${y0:-}" -v z0="${z0:-}" \
            -v yaw0="${yaw0:-}" -v pitch0="${pitch0:-}" "
            {x = \$1; y = \$2; z = \$3; yaw = \$4; pitch = \$5; balls = \$6}
            NR > marked && NF == 6 && ($2) {seen = 1}
            END {exit !seen}" "$trace" && return
        kill -0 $game
        sleep 0.1
    done
    echo "the player never $1; the last frame was: $(tail -n 1 "$trace")"
    exit 1
}

await "appeared" "NR > 10 && balls == 0"
# The game's helpers open and close hidden windows of their own as it starts, and a search that
# meets one as it closes fails; it is asked again until it names the game's window.
for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --name '^Tessaroon$' 2>/dev/null) && [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "the game's window was not found"; exit 1; }
xdotool windowmove "$window" 0 0 windowfocus --sync "$window"

mark
xdotool mousemove 1052 640 click 1
await "jumped" "y > y0 + 1"

mark
xdotool keydown w
await "walked" "z > z0 + 2"
xdotool keyup w

mark
xdotool mousemove 600 300 mousedown 1 mousemove 700 275 mousemove 800 250 mouseup 1
await "looked right and up" "yaw > yaw0 + 30 && pitch < pitch0 - 7"

mark
xdotool mousemove 1186 622 click 1
await "threw" "balls == 1"

[ ! -s "$folder/errors" ]
