#!/usr/bin/env bash
# Usage: install-packages.sh SOURCES. scripts/install-packages installs what is missing, or says in one line why it
# cannot and what to run instead. The cases of a user who is not root are played by nobody, if this runs as root.
source "$(dirname "$0")/expect.sh"
sources=$1
chmod 755 "$scratch"
install -m 755 "$sources/scripts/install-packages" "$scratch/install-packages"

# A system on which every package is missing, and an apt-get that writes down how it was called.
mkdir -m 755 "$scratch/bin" "$scratch/calls"
chmod 777 "$scratch/calls"
ln -s "$(command -v bash)" "$scratch/bin/bash"
ln -s "$(command -v env)" "$scratch/bin/env"
printf '#!/bin/sh\nexit 1\n' >"$scratch/bin/dpkg-query"
for tool in mktemp rm tail; do ln -s "$(command -v "$tool")" "$scratch/bin/$tool"; done
# It talks as much as dpkg does, and fails as apt-get does while $scratch/apt-fails is there.
cat >"$scratch/bin/apt-get" <<EOF
#!/bin/sh
echo "\$($(command -v id) -u) \$*" >>$scratch/calls/apt-get
i=0
while [ \$i -lt 300 ]; do echo "Unpacking package \$i"; i=\$((i + 1)); done
[ ! -e $scratch/apt-fails ] || { echo 'E: Unable to locate package libgtest-dev' >&2; exit 100; }
EOF
chmod 755 "$scratch/bin/dpkg-query" "$scratch/bin/apt-get"

# with_sudo ANSWER: a sudo that lets anyone run anything (as themselves), or one that refuses with ANSWER.
with_sudo() {
    if [[ $1 == yes ]]; then
        printf '#!/bin/sh\n[ "$1" = -v ] || exec "$@"\n' >"$scratch/bin/sudo"
    else
        printf '#!/bin/sh\necho "%s" >&2\nexit 1\n' "$1" >"$scratch/bin/sudo"
    fi
    chmod 755 "$scratch/bin/sudo"
}
without_sudo() { rm -f "$scratch/bin/sudo"; }

# The script for the group test, on that system, as nobody if this is root, or as this user.
as_user=(env PATH="$scratch/bin" "$scratch/install-packages" test)
user=$EUID
if ((EUID == 0)); then
    as_user=(runuser -u nobody -- "${as_user[@]}")
    user=$(id -u nobody)
fi

wanted='apt-get update && apt-get install --no-install-recommends libgtest-dev libgmock-dev libbenchmark-dev'
wanted+=' default-jdk-headless'

without_sudo
refuses 1 "you are not root, and there is no sudo. Run this as root, then try again: $wanted" "${as_user[@]}"
with_sudo 'Sorry, user nobody may not run sudo on here.'
refuses 1 "you are not root, and sudo refused (Sorry, user nobody may not run sudo on here). Run this as root" \
    "${as_user[@]}"
[[ ! -e $scratch/calls/apt-get ]] || fail "apt-get was run: $(cat "$scratch/calls/apt-get")"

# installed_by USER: apt-get was asked, by that user, for the packages that are missing.
installed_by() {
    grep -qx "$1 install -y -qq --no-install-recommends libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless" \
        "$scratch/calls/apt-get" || fail "apt-get was not asked for the packages as $1: $(cat "$scratch/calls/apt-get")"
    rm "$scratch/calls/apt-get"
}
with_sudo yes
"${as_user[@]}" >"$scratch/said" 2>&1
installed_by "$user"
[[ $(cat "$scratch/said") == 'Installing libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless'* &&
    $(wc -l <"$scratch/said") == 1 ]] || fail "an install said more than one line: $(cat "$scratch/said")"

# An apt-get that fails shows the end of what it said.
touch "$scratch/apt-fails"
status=0
"${as_user[@]}" >"$scratch/said" 2>&1 || status=$?
((status == 1)) && grep -q '^E: Unable to locate package libgtest-dev$' "$scratch/said" &&
    grep -q '^apt-get failed; all that it said is in ' "$scratch/said" ||
    fail "a failed install $(ended "$status"), and said: $(cat "$scratch/said")"
rm "$scratch/apt-fails" "$scratch/calls/apt-get"
if ((EUID == 0)); then
    without_sudo
    env PATH="$scratch/bin" "$scratch/install-packages" test >/dev/null
    installed_by 0
fi

rm "$scratch/bin/apt-get" "$scratch/bin/dpkg-query"
refuses 1 'There is no apt-get here: install these packages (by their Debian names), then try again: libgtest-dev' \
    "${as_user[@]}"
