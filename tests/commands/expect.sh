# Sourced by the tests of the commands that the docs give. Makes $scratch, removed at exit, and the checks below.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$*"
    exit 1
}

# refuses STATUS WORDS COMMAND...: the command exits with STATUS and one line on standard error that holds WORDS.
refuses() {
    local status=0
    timeout 120 "${@:3}" >"$scratch/output" 2>"$scratch/errors" || status=$?
    if [[ $status != "$1" || $(wc -l <"$scratch/errors") != 1 ]] || ! grep -qF -- "$2" "$scratch/errors"; then
        fail "${*:3}: expected status $1 and one line with '$2', got $status and: $(cat "$scratch/errors")"
    fi
}
