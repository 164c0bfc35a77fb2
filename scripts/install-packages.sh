#!/usr/bin/env bash
# Installs the Debian packages that are missing: "run" for building and starting the program,
# "package" for building its Debian package, "test" for all that and the tests too. Uses sudo when
# not root.
set -euo pipefail

# libxkbcommon-dev only lets Qt's CMake find XKB, which the program does not use: without it every
# configure says "Could NOT find XKB". qt6-wayland is the Wayland platform: Qt takes it in a
# Wayland session and xcb everywhere else.
run_packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland qt6-translations-l10n
    libxkbcommon-dev libxcb1-dev
    fonts-ipafont-gothic librsvg2-bin
)
# dpkg-buildpackage is dpkg-dev's; the package needs no root to build, so no fakeroot.
package_packages=(dpkg-dev debhelper lintian)
test_packages=(
    libgtest-dev libbenchmark-dev
    xvfb xauth x11-xkb-utils xkb-data xfonts-base
    xdotool xclip openbox wmctrl imagemagick desktop-file-utils x11-utils parcellite
    weston libweston-10-dev wl-clipboard
    at-spi2-core dbus-daemon python3-pyatspi gir1.2-atspi-2.0
    appstream hicolor-icon-theme libgtk-3-bin
    clang libclang-rt-14-dev clang-format
    valgrind
    exfat-fuse exfatprogs dosfstools fusefat ntfs-3g
    openssh-server sshfs rclone
)

case "${1:-run}" in
    run) wanted=("${run_packages[@]}") ;;
    package) wanted=("${run_packages[@]}" "${package_packages[@]}") ;;
    test) wanted=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 [run|package|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
