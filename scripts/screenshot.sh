#!/usr/bin/env bash
# Takes a screenshot of the main window under a virtual X display, for the README and for a
# look at every visible change: scripts/screenshot.sh OUT.png [DATA_FOLDER_TO_COPY]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "$1")
data=${2:-}

source tests/e2e/xsession.sh
start_x
program="$e2e_scratch/program"
mkdir -p "$program"
[ -z "$data" ] || cp -r "$data" "$program/data"
start_program build/torvela "$program"
window=$(wait_for_window "Torvela 1.0")
import -window "$window" "$out"
echo "$out"
