#!/bin/sh
# The installed main program started as a teacher starts it: typed with its
# path from another folder, and through a link kept elsewhere, on a computer
# without XDG_RUNTIME_DIR and without a sound server. Each time it must open
# its 1024 x 768 main screen (not the missing-files message) and write
# nothing to the terminal.
#
#   arranque_xvfb.sh <sendalia9_10 in the built installation folder>
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -eu
PROGRAMA=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77
CON_XVFB=$(dirname "$0")/../con_xvfb.sh

T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
mkdir -p "$T/home" "$T/otra" "$T/enlaces"
ln -s "$PROGRAMA" "$T/enlaces/sendalia"

# Both starts on one display: a second server started at once on the number
# the first one just left could find its socket still there and never come
# up, and the program would find no display.
env -i PATH="$PATH" HOME="$T/home" USER=profesora LANG=C.UTF-8 \
    PULSE_SERVER="unix:$T/sin-sonido" \
    "$CON_XVFB" sh -eu -c '
    T=$1
    shift
    for como in "$@"; do
        : > "$T/terminal"
        cd "$T/otra"
        "$como" H N 0 >"$T/terminal" 2>&1 & pid=$!
        pantalla=""
        for i in $(seq 300); do
            for w in $(xdotool search --onlyvisible --pid $pid 2>/dev/null || true); do
                if xdotool getwindowgeometry "$w" | grep -q "Geometry: 1024x768"; then
                    pantalla=$w
                fi
            done
            [ -n "$pantalla" ] && break
            kill -0 $pid 2>/dev/null || break
            sleep 0.1
        done
        # A moment more, for anything said after the screen shows.
        sleep 1
        kill $pid 2>/dev/null || true
        wait $pid 2>/dev/null || true
        if [ -z "$pantalla" ]; then
            echo "FAIL: started as $como, no main screen: $(cat "$T/terminal")" >&2
            exit 1
        fi
        if [ -s "$T/terminal" ]; then
            echo "FAIL: started as $como, it said: $(cat "$T/terminal")" >&2
            exit 1
        fi
    done
' sh "$T" "$PROGRAMA" "$T/enlaces/sendalia" || exit 1
echo "main screen opened from another folder and through a link, silently"
