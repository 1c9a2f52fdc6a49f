#!/bin/sh
# Runs a command on an X server of its own (Xvfb, 1024 x 768), then stops the
# server; exits with the command's status. The server takes a free display
# number itself and tells it (-displayfd): servers started at the same moment
# by tests in parallel never pick the same one.
#
#   con_xvfb.sh <command> [arguments...]
set -eu
d=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$d/numero" 2>"$d/registro" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$d"' EXIT
# The number is written once the server accepts connections.
for i in $(seq 300); do
    [ -s "$d/numero" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
if ! grep -qx '[0-9][0-9]*' "$d/numero"; then
    echo "Xvfb gave no display: $(cat "$d/registro")" >&2
    exit 1
fi
DISPLAY=:$(cat "$d/numero")
export DISPLAY
# Under set -e a failing command ends the script with its status.
"$@"
