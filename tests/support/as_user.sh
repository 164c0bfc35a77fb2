#!/usr/bin/env bash
# Runs a test program as a throwaway unprivileged uid (65534, or $TORVELA_TEST_UID): root passes
# every permission check, so permission faults only show this way. Needs root to switch; run by
# anyone else, whose ordinary run already is an ordinary user's, it exits 77, which ctest counts
# as a skip.
#
#   as_user.sh [--share VAR=PATH]... PROGRAM [ARGS...]
#
# The uid may not be able to read the build or the source folder (a clone under /root, say), so
# the program and every shared PATH are copied into a folder private to the uid, and VAR names
# the copy. TMPDIR is a fresh folder of the uid's own in there. All of it goes afterwards.
set -euo pipefail

readonly skip=77
uid=${TORVELA_TEST_UID:-65534}

if [ "$(id -u)" -ne 0 ]; then
    echo "as_user: skipped: ctest runs as uid $(id -u), not root, so the ordinary run of this" \
        "suite already is an ordinary user's"
    exit "$skip"
fi

shares=()
while [ "${1-}" = --share ]; do
    [ $# -ge 2 ] || { echo "as_user: --share needs VAR=PATH" >&2; exit 2; }
    shares+=("$2")
    shift 2
done
[ $# -ge 1 ] || { echo "usage: as_user.sh [--share VAR=PATH]... PROGRAM [ARGS...]" >&2; exit 2; }
program=$1
shift

# Under /tmp rather than $TMPDIR: root's own TMPDIR may lie where no other user can reach.
home=$(mktemp -d /tmp/torvela-as-user-XXXXXX)
trap 'rm -rf "$home"' EXIT
trap 'exit 1' HUP INT TERM
mkdir -m 0700 "$home/tmp"
cp "$program" "$home/"
settings=(TMPDIR="$home/tmp" HOME="$home")
for share in "${shares[@]}"; do
    name=${share%%=*}
    cp -R "${share#*=}" "$home/$name"
    settings+=("$name=$home/$name")
done
# mktemp made it 0700: now private to the uid (and root).
chown -R "$uid:$uid" "$home"

status=0
(
    cd "$home"
    # The identity is printed from inside, as the program will have it.
    # shellcheck disable=SC2016
    setpriv --reuid="$uid" --regid="$uid" --clear-groups env "${settings[@]}" \
        sh -c 'echo "as_user: running $(basename "$0") as $(id), TMPDIR=$TMPDIR"; exec "$0" "$@"' \
        "$home/$(basename "$program")" "$@"
) || status=$?
# Only the not-root case above is a skip.
if [ "$status" -eq "$skip" ]; then
    status=1
fi
exit "$status"
