#!/usr/bin/env bash
# Starts the real desktop program on a virtual X screen with the example design, takes a
# screenshot of the screen while it runs, and ends it. Skipped (77) without Xvfb.
set -euo pipefail
programm=$1
beispiel=$2
aus=$3
command -v xvfb-run >/dev/null || { echo "xvfb-run fehlt: übersprungen"; exit 77; }
rm -rf "$aus"
mkdir -p "$aus"
# Settings and the desktop registration go to this folder, not to the user's.
export XDG_CONFIG_HOME=$aus/config XDG_DATA_HOME=$aus/data
unset QT_QPA_PLATFORM
# Two virtual servers started at the same moment may pick the same number: each run starts
# its search at a number of its own.
xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1280x1024x24" bash -c '
    "$1" --kein-startbild "$2" >"$3/ausgabe.txt" 2>&1 &
    pid=$!
    # On a busy machine the window may take a while: photograph until it is there.
    for _ in $(seq 30); do
        sleep 1
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "Das Programm lief nicht mehr:"; cat "$3/ausgabe.txt"; exit 1
        fi
        command -v import >/dev/null || break
        import -window root "$3/bildschirm.png" 2>/dev/null || continue
        # An empty screen has one colour; the window with its page and tool bar has many.
        [ "$(identify -format "%k" "$3/bildschirm.png")" -gt 16 ] && break
    done
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
' _ "$programm" "$beispiel" "$aus"
if command -v identify >/dev/null; then
    farben=$(identify -format '%k' "$aus/bildschirm.png")
    echo "Bildschirmfoto $aus/bildschirm.png mit $farben Farben"
    [ "$farben" -gt 16 ]
fi
# The start registered the program and its file type for the user.
[ -f "$aus/data/applications/de.ruvek.Ruvek.desktop" ]
