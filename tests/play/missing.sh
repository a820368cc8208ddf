#!/usr/bin/env bash
# missing.sh GAME: makes a save whose file tells of more commits than it holds, as a power cut or a
# lost log leaves it, and sees that the game asks before playing on without them: Return quits with
# 1 and changes nothing; started to play on, the game writes the save anew, and then starts as usual.
set -eu
folder=$(mktemp -d)
source "$(dirname "$0")/await-window.sh"
trap end_game EXIT
play() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --save "$folder" "${@:2}" 2>"$folder/errors" &
    game=$!
}
# Closes the game; how it exits then is not the question (a sanitized build's leak check fails it).
stop() {
    kill $game
    wait $game || true
}
# stamp: the number of the latest commit that save.db's header tells of.
stamp() { od -An -tx1 -j60 -N4 "$folder/save.db" | tr -d ' '; }

play "$1"
await_window Tessaroon
stop
# A promise of commit 1000 (0x3e8), with its complement as the check.
printf '\x00\x00\x03\xe8' | dd of="$folder/save.db" bs=1 seek=60 conv=notrunc status=none
printf '\xff\xff\xfc\x17' | dd of="$folder/save.db" bs=1 seek=68 conv=notrunc status=none
cp "$folder/save.db" "$folder/promised"

play "$1"
await_window Tessaroon 100
grep -q "missing or damaged" "$folder/errors"
grep -q -- "--play-on-without-missing-changes" "$folder/errors"
xdotool windowfocus --sync "$window" key Return
status=0
wait $game || status=$?
[ $status -eq 1 ] || { echo "exited with $status"; exit 1; }
cmp "$folder/save.db" "$folder/promised"

play "$1" --play-on-without-missing-changes
await_window Tessaroon
for _ in $(seq 100); do [ "$(stamp)" != 000003e8 ] && break; sleep 0.1; done
[ "$(stamp)" != 000003e8 ] || { echo "the save still tells of the missing commits"; exit 1; }
stop
play "$1"
await_window Tessaroon
stop
! grep -q "missing" "$folder/errors"
