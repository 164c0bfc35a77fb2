#!/usr/bin/env bash
# Runs a command as a client of a headless weston of its own, under Qt's Wayland platform.
#   on_weston.sh WESTON_INPUT_MODULE COMMAND [ARGS...]
source "$(dirname "$0")/wsession.sh"
start_weston "$1"
shift
"$@"
