#!/usr/bin/env bash
# Usage: help.sh SOURCES GAME GALLERY LEVELS. Each command that the docs give answers --help at once, on standard output
# and with status 0, and names its usage on standard error with status 2 when it is called wrongly.
source "$(dirname "$0")/expect.sh"
sources=$1
game=$2
gallery=$3
levels=$4

# A system without the packages, apt-get or sudo: scripts/play would have to install before it built anything.
mkdir "$scratch/bin"
for tool in bash dirname realpath sed; do ln -s "$(command -v "$tool")" "$scratch/bin/$tool"; done
play=(env PATH="$scratch/bin" "$sources/scripts/play")

# answers WORDS COMMAND...: the command exits with status 0, says nothing on standard error, and prints WORDS.
answers() {
    local status=0
    "${@:2}" >"$scratch/output" 2>"$scratch/errors" || status=$?
    if ((status != 0)) || [[ -s $scratch/errors ]] || ! grep -qF -- "$1" "$scratch/output"; then
        fail "${*:2}: expected status 0 and '$1'; it $(ended "$status"), printed: $(cat "$scratch/output")," \
            "and said: $(cat "$scratch/errors")"
    fi
}

# misused USAGE COMMAND...: the command exits with status 2, prints nothing, and says its usage on standard error.
misused() {
    local status=0
    "${@:2}" >"$scratch/output" 2>"$scratch/errors" || status=$?
    if ((status != 2)) || [[ -s $scratch/output ]] || [[ $(head -n 1 "$scratch/errors") != "$1"* ]]; then
        fail "${*:2}: expected status 2 and '$1'; it $(ended "$status"), and said: $(cat "$scratch/errors")"
    fi
}

# Each command, and what its usage begins with.
while IFS='|' read -r name usage; do
    read -ra command <<<"$name"
    answers "$usage" "${command[@]}" --help
done <<TABLE
${play[*]}|Usage: scripts/play [OPTION]...
$game|Usage: brisquel [OPTION]...
$gallery|usage: gallery DIR [GAME]
$levels|usage: levels dump
TABLE
for wrong in '' --fast 'dump tangram'; do
    read -ra words <<<"$wrong"
    misused 'usage: levels dump' "$levels" "${words[@]}"
    [[ $wrong == dump* ]] || misused 'usage: gallery DIR [GAME]' "$gallery" "${words[@]}"
done

# scripts/play shows the game's own text.
[[ $("${play[@]}" --help | sed 1d) == "$("$game" --help | sed 1d)" ]] ||
    fail "scripts/play --help and brisquel --help differ: $("${play[@]}" --help)"
