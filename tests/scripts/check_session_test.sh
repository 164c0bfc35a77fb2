#!/usr/bin/env bash
# scripts/check-session.sh against real sockets: a table of environments, each with the exit status
# and the words of its one line. What listens is made here: a Wayland socket in a runtime folder
# of the test's own, an X server's abstract socket and a TCP port on 127.0.0.1.
#   check_session_test.sh SOURCE_FOLDER
set -euo pipefail
check=$1/scripts/check-session.sh
scratch=$(mktemp -d "${TMPDIR:-/tmp}/torvela-check-session-XXXXXX")
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Listens at the Unix socket $1 (@ for the abstract namespace) or at 127.0.0.1 port $1, until
# the test ends.
listen() {
    perl -MIO::Socket::UNIX -MIO::Socket::IP -e '
        my $at = $ARGV[0];
        my $socket = $at =~ /^\d+$/
            ? IO::Socket::IP->new(LocalHost => "127.0.0.1", LocalPort => $at, Listen => 5)
            : IO::Socket::UNIX->new(Local => ($at =~ s/^@/\0/r), Listen => 5);
        $socket or exit 1;
        $| = 1; print "ready\n";
        sleep 600;' "$1" >"$scratch/ready.$2" &
    pids+=($!)
    for _ in $(seq 100); do
        [ -s "$scratch/ready.$2" ] && return 0
        sleep 0.05
    done
    fail "nothing listens at $1"
}

runtime=$scratch/runtime
mkdir -m 0700 "$runtime"
listen "$runtime/wayland-live" wayland
# Display numbers far above any real server's, from this test's process id.
live=$((500 + $$ % 400))
dead=$((live + 1))
listen "@/tmp/.X11-unix/X$live" x
listen $((6000 + live)) tcp

# status | words the line holds (empty: no line) | environment
cases=(
    "1|neither DISPLAY nor WAYLAND_DISPLAY is set|"
    "0||DISPLAY=:$live"
    "0||DISPLAY=unix:$live.0"
    "0||DISPLAY=localhost:$live.0"
    "1|nothing answers at DISPLAY=:$dead|DISPLAY=:$dead"
    "1|nothing answers at DISPLAY=localhost:$dead.0|DISPLAY=localhost:$dead.0"
    "1|nothing answers at DISPLAY=bogus|DISPLAY=bogus"
    "0||WAYLAND_DISPLAY=wayland-live"
    "0||WAYLAND_DISPLAY=$runtime/wayland-live"
    "1|nothing answers at WAYLAND_DISPLAY=wayland-gone|WAYLAND_DISPLAY=wayland-gone"
    # Qt falls back to X11 when the compositor has gone.
    "0||WAYLAND_DISPLAY=wayland-gone DISPLAY=:$live"
    "1|nothing answers at WAYLAND_DISPLAY=wayland-gone DISPLAY=:$dead|WAYLAND_DISPLAY=wayland-gone DISPLAY=:$dead"
    "0||QT_QPA_PLATFORM=offscreen"
    "1|neither DISPLAY nor WAYLAND_DISPLAY is set|QT_QPA_PLATFORM=xcb"
)
for row in "${cases[@]}"; do
    IFS='|' read -r status words environment <<<"$row"
    read -ra variables <<<"$environment"
    set +e
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
        "${variables[@]}" "$check" 2>&1)
    got=$?
    set -e
    [ "$got" = "$status" ] || fail "[$environment] exited $got, not $status: $said"
    if [ -z "$words" ]; then
        [ -z "$said" ] || fail "[$environment] said: $said"
    else
        [ "$(printf '%s\n' "$said" | wc -l)" = 1 ] || fail "[$environment] said more than a line"
        [[ $said == *"$words"* ]] || fail "[$environment] said: $said"
    fi
done
echo "check-session: ok"
