#!/usr/bin/env bash
# Builds the Debian package with Debian's own tools (dpkg-buildpackage, debhelper and the install
# rules in desktop/) and leaves it as build-deb/torvela_VERSION-1_ARCH.deb, printing its path;
# `sudo apt install ./build-deb/torvela_*.deb` installs it. It builds from a copy of the checkout
# as it is on disk, less what git ignores, so that no build folder leaks in. Installs the Debian packages it
# needs when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh package

# The package's version is the project's, with Debian's first revision.
project=$(sed -n 's/^project(Torvela VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
version=$(dpkg-parsechangelog -S Version)
if [ "${version%-*}" != "$project" ]; then
    echo "package: debian/changelog is at $version, but CMakeLists.txt at $project" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/torvela-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
source=$work/torvela-$project
mkdir "$source"
# A tracked file deleted on disk is left out, as the next commit will have it.
git ls-files -z --cached --others --exclude-standard | tar --null --no-recursion --ignore-failed-read -T - -cf - 2>/dev/null |
    tar -xf - -C "$source"

if ! (cd "$source" && dpkg-buildpackage -b -us -uc -j"$(nproc)") >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log" >&2
    echo "package: dpkg-buildpackage failed" >&2
    exit 1
fi
deb=torvela_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
mkdir -p build-deb
cp "$work/$deb" build-deb/
echo "build-deb/$deb"
