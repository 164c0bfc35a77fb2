#!/usr/bin/env bash
# Mounts a new, small disk of a Windows file system at FOLDER, as a Linux desktop reads a stick
# or drive: exFAT and FAT through FUSE, NTFS through ntfs-3g. The image is FOLDER.img.
#   windows_disk.sh exfat|fat|ntfs FOLDER
# Exits 77 with the reason when this machine cannot: not root, no FUSE, no loop device, a tool
# missing. Unmount with umount FOLDER; the loop device goes with the mount.
set -euo pipefail

kind=$1
folder=$2
image=$folder.img

skip() {
    echo "cannot mount $kind here: $*" >&2
    exit 77
}

case $kind in
    exfat) tools=(mkfs.exfat mount.exfat-fuse) ;;
    fat) tools=(mkfs.vfat fusefat) ;;
    ntfs) tools=(mkfs.ntfs ntfs-3g) ;;
    *) echo "usage: $0 exfat|fat|ntfs FOLDER" >&2; exit 2 ;;
esac
[ "$(id -u)" -eq 0 ] || skip "mounting needs root"
[ -c /dev/fuse ] || skip "there is no /dev/fuse"
for tool in losetup "${tools[@]}"; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

mkdir -p "$folder"
truncate -s 32M "$image"
device=$(losetup --find --show "$image" 2>&1) || skip "no loop device: $device"
# Marked to go as soon as the mount lets go of it, or now when nothing was mounted.
trap 'losetup -d "$device" 2>/dev/null || true' EXIT

log=$folder.log
case $kind in
    exfat) mkfs.exfat "$device" >"$log" 2>&1 && mount.exfat-fuse "$device" "$folder" >>"$log" 2>&1 ;;
    fat) mkfs.vfat "$device" >"$log" 2>&1 && fusefat -o rw+ "$device" "$folder" >>"$log" 2>&1 ;;
    ntfs) mkfs.ntfs -F -Q "$device" >"$log" 2>&1 && ntfs-3g "$device" "$folder" >>"$log" 2>&1 ;;
esac || skip "mount failed: $(tail -n 3 "$log")"
