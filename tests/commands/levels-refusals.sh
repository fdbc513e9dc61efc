#!/usr/bin/env bash
# Usage: levels-refusals.sh LEVELS. `levels generate GAME FILE` refuses a game that it cannot generate, or a FILE that
# it cannot replace, in one line and before it generates anything.
source "$(dirname "$0")/expect.sh"
levels=$1
readonly games='the games are tangram water'
files=$scratch/files
mkdir "$files"

# A limit on CPU time, which no load shortens: generating the water levels takes far longer, even on a fast machine.
at_once() { bash -c 'ulimit -t 2; exec "$@"' - "$levels" generate "$@"; }

for game in puzzle popit Tangram ''; do
    refuses 2 "there is no game \"$game\" to generate; $games" at_once "$game" "$files/Table.cpp"
done
[[ -z $(ls "$files") ]] || fail "a refused game left a file: $(ls "$files")"

echo 'the old table' >"$files/kept.cpp"
chmod 444 "$files/kept.cpp"
mkdir "$files/folder.cpp"
# Each FILE, and what levels says of it.
while IFS='|' read -r file words; do
    refuses 1 "$words" at_once water "$file"
done <<TABLE
$files/kept.cpp|cannot write $files/kept.cpp: it is read-only
$files/folder.cpp|cannot write $files/folder.cpp: it is a folder
$files/none/WtrSortTable.cpp|cannot write $files/none/WtrSortTable.cpp: No such file or directory
$files/kept.cpp/WtrSortTable.cpp|cannot write $files/kept.cpp/WtrSortTable.cpp: Not a directory
TABLE
[[ $(cat "$files/kept.cpp") == 'the old table' && $(stat -c %a "$files/kept.cpp") == 444 ]] ||
    fail "the read-only table was changed"
[[ $(ls "$files") == $'folder.cpp\nkept.cpp' && -z $(ls "$files/folder.cpp") ]] ||
    fail "a refusal left a file behind: $(ls -R "$files")"
