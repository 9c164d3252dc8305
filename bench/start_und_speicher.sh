#!/usr/bin/env bash
# The desktop program's start-up: from the process start to the first painted design window
# (offscreen, no splash, the 500 W example), and the peak memory with three designs open.
# usage: bench/start_und_speicher.sh PROGRAMM [LAEUFE]
set -euo pipefail
programm=$(realpath "$1")
laeufe=${2:-20}
cd "$(dirname "$0")/../examples"
export QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Settings and the desktop registration of these runs stay in a folder of their own.
export XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_RUNTIME_DIR=$tmp

# One run that lets the caches settle (fonts, the registration of the first start).
"$programm" --kein-startbild --messen windrad500.rvk >/dev/null 2>&1

zeiten=()
for _ in $(seq "$laeufe"); do
    start=$(date +%s%N)
    ende=$("$programm" --kein-startbild --messen windrad500.rvk 2>/dev/null | awk '/^erste-anzeige-ns/ {print $2}')
    zeiten+=($(((ende - start) / 1000)))
done
printf '%s\n' "${zeiten[@]}" | sort -n | awk -v n="$laeufe" '
    { t[NR] = $1 }
    END { printf "Start bis zur ersten Anzeige: Median %.1f ms, bester %.1f ms, schlechtester %.1f ms (%d Läufe)\n",
          t[int((n + 1) / 2)] / 1000, t[1] / 1000, t[n] / 1000, n }'

# The same file twice is one design: a copy makes the third (its profile is found in the
# working directory).
cp windrad500.rvk "$tmp/dritter.rvk"
speicher=$("$programm" --kein-startbild --messen windrad500.rvk windrad3000.rvk "$tmp/dritter.rvk" 2>/dev/null |
    awk '/^spitzenspeicher-kb/ {print $2}')
echo "Spitzenspeicher mit drei offenen Entwürfen: $((speicher / 1024)) MB ($speicher kB)"
