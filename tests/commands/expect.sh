# Sourced by the tests of the commands that the docs give. Makes $scratch, removed at exit, and the checks below.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$*"
    exit 1
}

# ended STATUS: how a command with that exit status ended, in words.
ended() {
    if (($1 > 128)); then echo "was killed by SIG$(kill -l "$1")"; else echo "exited with status $1"; fi
}

# refuses STATUS WORDS COMMAND...: the command exits with STATUS and one line on standard error that holds WORDS.
# It has no time limit of its own: a slow machine is caught by the test's, which ctest reports as a timeout.
refuses() {
    local status=0
    "${@:3}" >"$scratch/output" 2>"$scratch/errors" || status=$?
    if [[ $status != "$1" || $(wc -l <"$scratch/errors") != 1 ]] || ! grep -qF -- "$2" "$scratch/errors"; then
        fail "${*:3}: expected status $1 and one line with '$2'; it $(ended "$status"), and wrote:" \
            "$(cat "$scratch/errors")"
    fi
}
