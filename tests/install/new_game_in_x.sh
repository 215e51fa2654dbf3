#!/bin/sh
# Run inside xvfb-run: starts the game given, clicks its New Game button and prints the game's
# log once level 1 is set up (or once it has waited long enough for that: a sanitizer build beside
# a busy CI step can take many seconds to show its window, so the deadlines are generous).
set -u
log=$(mktemp)
QT_LOGGING_RULES="grelk.game.debug=true" "$1" 2>"$log" &
game=$!
window=$(timeout 40 xdotool search --sync --onlyvisible --name '^Grelk!$' | head -n 1)
if [ -n "$window" ]; then
    # New Game is the toolbar's first button, at the window's top left.
    xdotool mousemove --window "$window" 25 25 click 1
    for _ in $(seq 150); do
        grep -q "level 1 loaded" "$log" && break
        sleep 0.1
    done
fi
kill "$game"
wait "$game"
cat "$log"
rm -f "$log"
