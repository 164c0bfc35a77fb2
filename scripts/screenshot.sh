#!/usr/bin/env bash
# A picture of the main window under a virtual X display, for the README and for a look at every
# visible change. Builds the program first.
#   scripts/screenshot.sh OUT.png [DATA_FOLDER_TO_COPY [ENTRY_TO_SELECT]]
# The README's picture: scripts/screenshot.sh docs/main-window.png tests/e2e/fixtures/windows 4
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "$1")
data=${2:-}
entry=${3:-0}

cmake -S . -B build >/dev/null
cmake --build build --target torvela -j "$(nproc)" >/dev/null
source tests/e2e/xsession.sh
start_main_window build/torvela "$data"
if [ "$entry" -gt 0 ]; then
    xdotool mousemove --window "$window" 40 14 click 1
    for ((i = 0; i < entry; i++)); do
        xdotool key Down
    done
fi
# Park the pointer on the window surface, so no hint or highlight shows.
move_to_twips "$window" 2970 2500
shoot "$window" "$out"
echo "$out"
