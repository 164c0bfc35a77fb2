#!/usr/bin/env bash
# Exits 0 when the program can reach a graphical session; otherwise says in one line what is
# missing and exits 1. scripts/run.sh asks first, so that it stops before it installs or builds
# anything; the program makes the same check itself at every start (platform/Display.cpp). It
# looks where Qt looks: the Wayland compositor that WAYLAND_DISPLAY names, then the X server of
# DISPLAY, or the platforms QT_QPA_PLATFORM chooses. Needs bash and perl-base, which every Debian
# system has.
set -euo pipefail

virtual="to try it on a virtual display (Debian package xvfb): xvfb-run -a scripts/run.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Torvela needs a graphical session, and neither DISPLAY nor WAYLAND_DISPLAY is set; $virtual" >&2
    exit 1
fi

# Whether something accepts a connection on the Unix socket $1; a name that begins with @ is in
# the abstract namespace.
socket_answers() {
    perl -MIO::Socket::UNIX -e '
        (my $name = $ARGV[0]) =~ s/^@/\0/;
        exit(IO::Socket::UNIX->new(Peer => $name) ? 0 : 1);' "$1" 2>/dev/null
}

tcp_answers() {
    perl -MIO::Socket::IP -e '
        exit(IO::Socket::IP->new(PeerHost => $ARGV[0], PeerPort => $ARGV[1], Timeout => 5) ? 0 : 1);' \
        "$1" "$2" 2>/dev/null
}

# DISPLAY as libxcb reads it, [protocol/][host]:number[.screen]: without a host, or with "unix",
# the server's socket on this machine (abstract first), otherwise TCP port 6000 + number.
x_server_answers() {
    local display=$1 protocol="" host number
    if [[ $display == */* ]]; then
        protocol=${display%/*}
        display=${display##*/}
    fi
    [[ $display =~ ^(.*):([0-9]+)(\.[0-9]+)?$ ]] || return 1
    host=${BASH_REMATCH[1]}
    number=${BASH_REMATCH[2]}
    if [ "$protocol" != unix ] && [ -n "$host" ] && [ "$host" != unix ]; then
        host=${host#[}
        tcp_answers "${host%]}" $((6000 + number))
    else
        socket_answers "@/tmp/.X11-unix/X$number" || socket_answers "/tmp/.X11-unix/X$number"
    fi
}

# The socket that libwayland connects to, or nothing when it has none to try.
wayland_socket() {
    local name=${WAYLAND_DISPLAY:-wayland-0}
    if [[ $name == /* ]]; then
        echo "$name"
    elif [ -n "${XDG_RUNTIME_DIR:-}" ]; then
        echo "$XDG_RUNTIME_DIR/$name"
    fi
}

# Without QT_QPA_PLATFORM, Qt tries Wayland when WAYLAND_DISPLAY is set and X11 after it.
if [ -n "${QT_QPA_PLATFORM:-}" ]; then
    IFS=';' read -ra platforms <<<"$QT_QPA_PLATFORM"
else
    platforms=()
    [ -z "${WAYLAND_DISPLAY:-}" ] || platforms+=(wayland)
    [ -z "${DISPLAY:-}" ] || platforms+=(xcb)
fi

missing=()
for platform in "${platforms[@]}"; do
    case ${platform%%:*} in
        wayland*)
            socket=$(wayland_socket)
            if [ -n "$socket" ] && socket_answers "$socket"; then
                exit 0
            elif [ -z "$socket" ]; then
                missing+=("WAYLAND_DISPLAY=${WAYLAND_DISPLAY:-} names no socket, as XDG_RUNTIME_DIR is not set")
            elif [ -n "${WAYLAND_DISPLAY:-}" ]; then
                missing+=("no Wayland compositor answers at WAYLAND_DISPLAY=$WAYLAND_DISPLAY ($socket)")
            else
                missing+=("no Wayland compositor answers at $socket (WAYLAND_DISPLAY is not set)")
            fi
            ;;
        xcb)
            if [ -z "${DISPLAY:-}" ]; then
                missing+=("QT_QPA_PLATFORM=$QT_QPA_PLATFORM, but DISPLAY is not set")
            elif x_server_answers "$DISPLAY"; then
                exit 0
            else
                missing+=("no X server answers at DISPLAY=$DISPLAY")
            fi
            ;;
        *)
            # offscreen, vnc and the like need no session.
            exit 0
            ;;
    esac
done

joined=$(printf '%s, and ' "${missing[@]}")
echo "Torvela cannot reach a graphical session: ${joined%, and }. A variable left from a session" \
    "that has ended (an ssh login's, a closed desktop's) does this: unset it or start a session;" \
    "$virtual" >&2
exit 1
