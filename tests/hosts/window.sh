#!/usr/bin/env bash
# Usage: xvfb-run -a -s '-screen 0 1280x1200x24' window.sh GAME. Plays the real game in a real window.
set -euo pipefail

game=$(realpath "$1")
scratch=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$scratch
cd /

fail() {
    echo "window check failed: $1"
    cat "$scratch/log"
    exit 1
}

# within SECONDS COMMAND...
within() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

find_window() { window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Brisquel$' 2>/dev/null); }
has_size() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1\$"; }
shows_picture() { (($(import -window "$window" png:- | identify -format %k -) > 1000)); }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
has_ended() { ! kill -0 "$pid" 2>/dev/null; }
# The game holds its store for itself while it plays, so the switch is read from a copy of what the disk holds.
sound_is() {
    rm -rf "$scratch/copy" && mkdir "$scratch/copy"
    cp "$scratch"/Brisquel/settings.db* "$scratch/copy/"
    [[ $(sqlite3 -readonly "$scratch/copy/settings.db" "SELECT value FROM settings WHERE key='isSFX'") == "$1" ]]
}

sleeps() {
    local before
    before=$(cpu_ticks)
    sleep 1
    (($(cpu_ticks) - before < 3))
}

start() {
    "$game" "$@" 2>>"$scratch/log" &
    pid=$!
    within 60 find_window || fail 'no window titled Brisquel'
    within 60 shows_picture || fail 'no picture on the screen'
}

# switch_sound X Y VALUE: clicks until the splash is over and the menu answers.
switch_sound() {
    for _ in {1..20}; do
        xdotool mousemove --window "$window" "$1" "$2" click 1
        within 4 sound_is "$3" && return
    done
    fail "the sound switch did not go to $3"
}

start
has_size 540x960 || fail 'the window is not 540 x 960'
sound_is 1 || fail 'the sound is not on at the first start'
switch_sound 359 43 0

# A second copy on the same folder refuses at once, touching nothing, and the first plays on.
status=0
timeout 60 "$game" 2>"$scratch/second" || status=$?
[[ $status == 1 && $(wc -l <"$scratch/second") == 1 ]] && grep -qF 'another copy of the game is using it' "$scratch/second" ||
    fail "a second copy on the same data folder did not refuse: status $status, $(cat "$scratch/second")"
sound_is 0 || fail 'the second copy changed the store'
switch_sound 359 43 1
switch_sound 359 43 0
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true

# Had the switch been lost, it would start on, and a click could only turn it off.
start --size 1080x2280
has_size 546x1152 || fail 'a tall phone is not fitted to the display'
sound_is 0 || fail 'the sound switch did not survive a kill'
switch_sound 363 97 1

xdotool windowunmap --sync "$window"
within 10 sleeps || fail 'the game stays busy while it is minimised'
xdotool windowmap --sync "$window"

xdotool windowfocus --sync "$window" key Escape
within 30 has_ended || fail 'Escape on the menu did not end the game'
wait "$pid" || fail "the game ended with status $?"
pid=
! grep -q '^error:' "$scratch/log" || fail 'the game logged errors'
echo 'window check passed'
