#!/usr/bin/env bash
# Mounts a new disk at FOLDER as a Linux desktop mounts the places a user keeps files on:
#   exfat, fat, ntfs  a small disk of a Windows file system, as a stick or drive is mounted:
#                     exFAT and FAT through FUSE, NTFS through ntfs-3g; the image is FOLDER.img
#   sshfs             a folder of another machine through sshfs, here of a private sshd on
#                     127.0.0.1 logged into with a key of its own
#   rclone-off        a folder of a cloud drive through rclone mount, here a local folder, with
#   rclone-writes     no file cache, or with writes staged in a cache of its own
#   test_disk.sh KIND FOLDER
# FOLDER is made when missing. For sshfs and rclone the script prints the folder behind the mount, where
# another machine changes files without the mount's caches knowing. Everything else it makes is
# FOLDER.* beside FOLDER. Exits 77 with the reason when this machine cannot: not root, no FUSE, no
# loop device, a tool missing; under CI=true that fails instead (1). Any other failure is 1.
#   test_disk.sh unmount FOLDER
# Unmounts (lazily when busy) and ends what the mount started; removes no file.
#   test_disk.sh kill FOLDER
# Kills the program that serves an sshfs or rclone mount, as a crash ends it: the mount stays and
# answers ENOTCONN. Unmount it afterwards as any other.
set -euo pipefail

kind=$1
folder=$2
scratch=$folder.scratch
behind=$folder.behind
log=$folder.log

cannot() {
    if [ "${CI:-}" = true ]; then
        echo "CI must mount $kind but cannot: $*" >&2
        exit 1
    fi
    echo "cannot mount $kind here: $*" >&2
    exit 77
}

# Ends the process that the pid file $1 names, if it is still one of this mount's own: at once
# when $2 is "now", otherwise once it has had the time to end by itself.
end_process() {
    local pid
    pid=$(cat "$1" 2>/dev/null) || return 0
    # A zombie's command line is empty: it has ended.
    grep -qF "$scratch" "/proc/$pid/cmdline" 2>/dev/null || return 0
    [ "${2:-}" != now ] || kill "$pid" 2>/dev/null || true
    poll 10 ended "$pid" || kill "$pid" 2>/dev/null || true
    poll 10 ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
}

ended() {
    ! grep -qF "$scratch" "/proc/$1/cmdline" 2>/dev/null
}

# Waits for a state, at most $1 seconds.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# From the mount table: a FUSE mount whose process has died answers no stat.
mounted() {
    awk -v folder="$folder" '$5 == folder { found = 1 } END { exit !found }' /proc/self/mountinfo
}

unmount() {
    local rclone_ends=now
    if mounted; then
        umount "$folder" 2>/dev/null || umount -l "$folder"
        rclone_ends=
    fi
    # rclone ends by itself once unmounted, but not when it never mounted; sshd has to be told.
    end_process "$scratch/rclone.pid" "$rclone_ends"
    end_process "$scratch/sshd.pid" now
}

fail() {
    echo "mounting $kind failed: $*" >&2
    [ ! -s "$log" ] || tail -n 5 "$log" >&2
    unmount >/dev/null 2>&1 || true
    exit 1
}

# The program behind the mount: rclone by its pid file, sshfs by the folder it serves.
kill_daemon() {
    local pid
    pid=$(cat "$scratch/rclone.pid" 2>/dev/null) || pid=$(pgrep -f "^sshfs .* $folder\$" | head -n 1)
    [ -n "$pid" ] || { echo "no program serves $folder" >&2; exit 1; }
    kill -KILL "$pid"
    poll 10 eval '! kill -0 "$pid" 2>/dev/null' || { echo "$pid did not end" >&2; exit 1; }
}

if [ "$kind" = unmount ]; then
    unmount
    exit 0
fi
if [ "$kind" = kill ]; then
    kill_daemon
    exit 0
fi

case $kind in
    exfat) tools=(losetup mkfs.exfat mount.exfat-fuse) ;;
    fat) tools=(losetup mkfs.vfat fusefat) ;;
    ntfs) tools=(losetup mkfs.ntfs ntfs-3g) ;;
    sshfs) tools=(/usr/sbin/sshd ssh-keygen sshfs) ;;
    rclone-off | rclone-writes) tools=(rclone) ;;
    *)
        echo "usage: $0 exfat|fat|ntfs|sshfs|rclone-off|rclone-writes FOLDER" >&2
        echo "       $0 unmount FOLDER" >&2
        exit 2
        ;;
esac
[ "$(id -u)" -eq 0 ] || cannot "mounting needs root"
[ -c /dev/fuse ] || cannot "there is no /dev/fuse"
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || cannot "$tool is not installed"
done
mkdir -p "$folder"
: >"$log"

mount_image() {
    local image=$folder.img
    truncate -s 32M "$image"
    device=$(losetup --find --show "$image" 2>&1) || cannot "no loop device: $device"
    # Marked to go as soon as the mount lets go of it, or now when nothing was mounted.
    trap 'losetup -d "$device" 2>/dev/null || true' EXIT
    case $kind in
        exfat) mkfs.exfat "$device" && mount.exfat-fuse "$device" "$folder" ;;
        fat) mkfs.vfat "$device" && fusefat -o rw+ "$device" "$folder" ;;
        ntfs) mkfs.ntfs -F -Q "$device" && ntfs-3g "$device" "$folder" ;;
    esac >>"$log" 2>&1 || fail "$kind did not mount"
}

mount_sshfs() {
    local port config=$scratch/sshd_config started=
    for key in host_key user_key; do
        ssh-keygen -q -t ed25519 -N '' -C "torvela $key" -f "$scratch/$key" >>"$log" 2>&1 ||
            fail "ssh-keygen made no $key"
    done
    # sshd drops its privileges into this folder before it lets anyone in.
    mkdir -p /run/sshd
    # A port another program holds makes sshd exit at once; a few random ones find a free one.
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        port=$((20000 + RANDOM % 40000))
        cat >"$config" <<EOF
ListenAddress 127.0.0.1
Port $port
HostKey $scratch/host_key
AuthorizedKeysFile $scratch/user_key.pub
PidFile $scratch/sshd.pid
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
StrictModes no
Subsystem sftp internal-sftp
EOF
        if /usr/sbin/sshd -f "$config" -E "$scratch/sshd.log" </dev/null >>"$log" 2>&1; then
            started=yes
            break
        fi
        grep -q "Address already in use" "$scratch/sshd.log" 2>/dev/null || break
    done
    [ -n "$started" ] || fail "sshd did not start: $(tail -n 3 "$scratch/sshd.log" 2>/dev/null)"
    # sshd writes its pid file once it listens; an unmount needs it to end sshd.
    poll 10 test -s "$scratch/sshd.pid" || fail "sshd wrote no pid file"
    sshfs -p "$port" -F /dev/null \
        -o "IdentityFile=$scratch/user_key,StrictHostKeyChecking=no" \
        -o UserKnownHostsFile=/dev/null,BatchMode=yes,LogLevel=ERROR \
        "root@127.0.0.1:$behind" "$folder" </dev/null >>"$log" 2>&1 ||
        fail "sshfs did not mount: $(tail -n 3 "$scratch/sshd.log")"
}

# This shell's own child: until its exec the child runs bash under this script's command line,
# which ended() would take for another program; only a process gone or a zombie has ended.
child_ended() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 0
    [ "${state%% *}" = Z ]
}

mounted_or_ended() {
    mounted || child_ended "$rclone_pid"
}

mount_rclone() {
    # Not --daemon: the pid of the mount's own process lets the unmount wait for it to end.
    # The configuration is one of its own, which does not exist: a local folder needs none.
    rclone mount --config "$scratch/rclone.conf" --cache-dir "$scratch/cache" \
        --vfs-cache-mode "${kind#rclone-}" "$behind" "$folder" </dev/null >>"$log" 2>&1 &
    rclone_pid=$!
    echo "$rclone_pid" >"$scratch/rclone.pid"
    poll 30 mounted_or_ended || true
    mounted || fail "rclone did not mount"
}

case $kind in
    exfat | fat | ntfs) mount_image ;;
    sshfs)
        mkdir "$scratch" "$behind"
        mount_sshfs
        echo "$behind"
        ;;
    rclone-*)
        mkdir "$scratch" "$behind"
        mount_rclone
        echo "$behind"
        ;;
esac
