#!/usr/bin/env bash
# Builds the Debian package, fails on any error or warning of lintian's, and as root installs it
# with apt for the journey tests/e2e/debian_package.sh, removing it afterwards whatever happened.
# The journey installs into /usr: as anyone else it is skipped, and so it is where torvela is
# installed already (outside CI, which removes it first), so that no one's own install goes.
#   test-package.sh BUILD    (a build folder with the tests, whose layout table the journey reads)
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD" >&2; exit 2; }
layout_table=$(realpath -e "$1/e2e_layout_table")
cd "$(dirname "$0")/.."

deb=$(scripts/package.sh | tail -n 1)
as_root=()
[ "$(id -u)" -ne 0 ] || as_root=(--allow-root)
lintian --fail-on error,warning "${as_root[@]}" "$deb"
echo "lintian: no error and no warning on $deb"

if [ "$(id -u)" -ne 0 ]; then
    echo "test-package: skipped the journey of the installed package: it installs into /usr as root"
    exit 0
fi
installed() { dpkg-query -W -f='${Status}' torvela 2>/dev/null | grep -q 'ok installed'; }
remove() { DEBIAN_FRONTEND=noninteractive apt-get purge -y -q torvela >/dev/null; }
if installed; then
    if [ "${CI:-}" != true ]; then
        echo "test-package: skipped the journey: torvela is installed on this machine"
        exit 0
    fi
    remove
fi
trap 'if installed; then remove; fi' EXIT
TORVELA_LAYOUT_TABLE=$layout_table tests/e2e/debian_package.sh "$deb"
