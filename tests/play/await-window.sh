# shellcheck shell=bash
# await_window TITLE [TENTHS]: waits until a window with exactly that title is open, and puts its id
# in $window. Fails at once should the process $game end first, and after TENTHS tenths of a second
# (150 unless given).
await_window() {
    for _ in $(seq "${2:-150}"); do
        window=$(xwininfo -root -tree | awk -v title="\"$1\":" 'index($0, title) {print $1; exit}')
        [ -z "$window" ] || return 0
        # shellcheck disable=SC2154 # the script that sources this sets it
        kill -0 "$game" 2>/dev/null || { echo "the game ended before a window \"$1\" opened"; exit 1; }
        sleep 0.1
    done
    echo "no window \"$1\""
    exit 1
}

# end_game: the exit trap of a script that started the game as $game with its standard error in
# $folder/errors: shows what the game said should the script have failed, ends the game and removes
# $folder.
end_game() {
    # shellcheck disable=SC2154 # the script that sources this sets it
    (($? == 0)) || cat "$folder/errors"
    kill "${game:-}" 2>/dev/null || true
    rm -rf "$folder"
}
