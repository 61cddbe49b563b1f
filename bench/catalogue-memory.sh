#!/usr/bin/env bash
# The whole program's memory while the full catalogue of 30 000 cards is
# shown and read from its first card to its last, and after its window
# closes (BENCHMARKS.md, "The full catalogue's memory").  Builds nothing.
#
#   bench/catalogue-memory.sh BUILD [SCRATCH]
#
# BUILD is a build folder with the benchmarks (bench/catalogue_memory,
# bench/make_synthetic_db).  SCRATCH (default /dev/shm/raldoria-bench)
# receives 30k/MyRald.mdb (seed 1; made once, kept), and 30k/program/HTML
# the shipped style sheet and pictures (app/HTML) and the catalogue.
# Runs catalogue_memory twice: as is, and with an accessibility bus and
# Qt's accessibility on, as while a screen reader runs.  Needs xvfb-run,
# dbus-run-session and at-spi2-core.  TIMEOUT (default 900) is the longest
# wait in seconds for a page to load.  Takes 20 to 40 minutes on two cores.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: bench/catalogue-memory.sh BUILD [SCRATCH]" >&2; exit 2; }
build=$(cd "$1" && pwd)
scratch=${2:-/dev/shm/raldoria-bench}
mkdir -p "$scratch/30k/program/HTML"
scratch=$(cd "$scratch" && pwd)
# The program folder's HTML as shipped (style sheet, symbols, card
# pictures), so that the catalogue is drawn as in the program.
cp -r "$(dirname "$0")/../app/HTML/." "$scratch/30k/program/HTML/"
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
[ -f "$scratch/30k/MyRald.mdb" ] ||
  "$build/bench/make_synthetic_db" --cards 30000 --seed 1 --out "$scratch/30k/MyRald.mdb"

run() {
  xvfb-run -a -s '-screen 0 1920x1080x24' "$build/bench/catalogue_memory" \
    --db "$scratch/30k/MyRald.mdb" --dir "$scratch/30k/program" --read --settle 2000 --timeout "${TIMEOUT:-900}" 2>/dev/null
}

echo "== without a screen reader"
run
echo
echo "== with the accessibility bus and Qt's accessibility on"
export -f run
export build scratch TIMEOUT
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 run
  kill %1 2>/dev/null || true' | grep -v "^SpiRegistry"
