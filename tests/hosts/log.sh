#!/usr/bin/env bash
# Usage: log.sh GAME. Standard error gets the game's notes; with --verbose its debug lines too, and only with a second
# --verbose what the sound library says of itself.
set -euo pipefail

game=$1
scratch=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
# ALSA, asked for a card that no machine has, says at length why it has none.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=hw:99 XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch
# Under the sanitizers, the GL driver that the game unloads as it ends leaves what it held to the leak check, which would
# fail the game at its end. The tests that play the game check its own memory.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1"
    cat "$scratch/log"
    exit 1
}

# start OPTION...: the game, until it plays silently and is asked to end, as a window manager would.
start() {
    rm -f "$scratch/log"
    "$game" "$@" 2>"$scratch/log" &
    pid=$!
    for _ in {1..600}; do
        ! grep -qs 'playing silently' "$scratch/log" || break
        sleep 0.1
    done
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    ((status == 0)) || fail "with options $*, the game ended with status $status:"
    pid=
}

start
[[ $(cat "$scratch/log") == 'note: no audio device, playing silently' ]] || fail 'without --verbose, it said more:'

start --verbose
grep -qx 'main: Brisquel is loaded' "$scratch/log" && grep -q '^audio: no audio device: ' "$scratch/log" ||
    fail 'with --verbose, the debug lines are missing:'
! grep -q '^audio: ALSA ' "$scratch/log" || fail "with --verbose, ALSA's own lines are there:"

start --verbose --verbose
grep -qx 'main: Brisquel is loaded' "$scratch/log" && grep -q '^audio: ALSA ' "$scratch/log" ||
    fail "with --verbose twice, ALSA's own lines are missing:"
