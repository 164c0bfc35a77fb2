#!/usr/bin/env bash
# Makes the README's button pictures, docs/buttons/NAME.png, from the 32-pixel forms of the
# pictures in ui/pictures; run it again after a picture changes. Without metadata, so that the
# same picture always gives the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh test
mkdir -p docs/buttons
for xpm in ui/pictures/*@2x.xpm; do
    name=$(basename "$xpm" @2x.xpm)
    convert "$xpm" -strip "PNG32:docs/buttons/$name.png"
    echo "docs/buttons/$name.png"
done
