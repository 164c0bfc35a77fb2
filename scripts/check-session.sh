#!/usr/bin/env bash
# Exits 0 when a window can open: a Wayland compositor answers at WAYLAND_DISPLAY, or an X server
# at DISPLAY, or QT_QPA_PLATFORM names a platform that needs neither. Otherwise says so in one
# line and exits 1. scripts/run.sh asks first, so that it stops before it installs or builds
# anything; which of them Qt then takes, and whether it lets the program in, the program checks
# itself at every start (platform/Display.cpp). Needs bash and perl-base, as every Debian has.
set -euo pipefail

# Something accepts a connection at the Unix socket $1 (@ for the abstract namespace), or at TCP
# host $1 port $2.
answers() {
    perl -MIO::Socket::UNIX -MIO::Socket::IP -e '
        (my $name = $ARGV[0]) =~ s/^@/\0/;
        exit((@ARGV == 2 ? IO::Socket::IP->new(PeerHost => $name, PeerPort => $ARGV[1],
                                               Timeout => 5)
                         : IO::Socket::UNIX->new(Peer => $name)) ? 0 : 1);' "$@" 2>/dev/null
}

# DISPLAY as libxcb reads it, [host]:number[.screen]: without a host, or with "unix", the
# server's socket on this machine (abstract first), otherwise TCP port 6000 + number.
x_answers() {
    [[ ${DISPLAY#*/} =~ ^(.*):([0-9]+)(\.[0-9]+)?$ ]] || return 1
    local host=${BASH_REMATCH[1]} number=${BASH_REMATCH[2]}
    if [ -n "$host" ] && [ "$host" != unix ] && [[ $DISPLAY != unix/* ]]; then
        host=${host#[}
        answers "${host%]}" $((6000 + number))
    else
        answers "@/tmp/.X11-unix/X$number" || answers "/tmp/.X11-unix/X$number"
    fi
}

wayland_answers() {
    local name=$WAYLAND_DISPLAY
    [[ $name == /* ]] || name=${XDG_RUNTIME_DIR:-/nonexistent}/$name
    answers "$name"
}

case ${QT_QPA_PLATFORM:-} in
    "" | wayland* | xcb*) ;;
    *) exit 0 ;;  # offscreen, vnc and the like need no session
esac
[ -n "${WAYLAND_DISPLAY:-}" ] && wayland_answers && exit 0
[ -n "${DISPLAY:-}" ] && x_answers && exit 0

tried=()
[ -z "${WAYLAND_DISPLAY:-}" ] || tried+=("WAYLAND_DISPLAY=$WAYLAND_DISPLAY")
[ -z "${DISPLAY:-}" ] || tried+=("DISPLAY=$DISPLAY")
virtual="to try it on a virtual display (Debian package xvfb): xvfb-run -a scripts/run.sh"
if [ ${#tried[@]} -eq 0 ]; then
    echo "Torvela needs a graphical session, and neither DISPLAY nor WAYLAND_DISPLAY is set; $virtual" >&2
else
    echo "Torvela cannot reach a graphical session: nothing answers at ${tried[*]}. A variable" \
        "left from a session that has ended (an ssh login's, a closed desktop's) does this:" \
        "unset it or start a session; $virtual" >&2
fi
exit 1
