#!/usr/bin/env bash
# Runs every benchmark of the catalogue and prints each figure with its
# limit and ratio (figure / limit: below 1 meets it).  Builds nothing.
#
#   bench/run-all.sh RELEASE_BUILD [SCRATCH]
#
# RELEASE_BUILD is a Release build folder with the benchmarks (the default
# of scripts/run: build/release).  SCRATCH (default /dev/shm/raldoria-bench,
# a tmpfs) receives the synthetic databases, <n>/MyRald.mdb for 1k, 10k,
# 30k and 100k cards (seed 1; made once, kept), and the pages written.
# Needs sqlite3, /usr/bin/time and xvfb-run.  Takes about ten minutes.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: bench/run-all.sh RELEASE_BUILD [SCRATCH]" >&2; exit 2; }
build=$(cd "$1" && pwd)
scratch=${2:-/dev/shm/raldoria-bench}
runs=${RUNS:-5}
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1

for size in 1k:1000 10k:10000 30k:30000 100k:100000; do
  name=${size%%:*} cards=${size##*:}
  mkdir -p "$scratch/$name/HTML"
  [ -f "$scratch/$name/MyRald.mdb" ] ||
    "$build/bench/make_synthetic_db" --cards "$cards" --seed 1 --out "$scratch/$name/MyRald.mdb"
done

echo "== in-process benchmarks (median of $runs repetitions)"
"$build/bench/catalogue_bench" --data "$scratch" --sqlite3 "$(command -v sqlite3)" \
  --collation "$build/bench/libru_nocase.so" \
  --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true --benchmark_color=false

# The median of the values on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Peak resident memory in MB of a command, median of $runs runs.
peak_mb() {
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%M' -o "$scratch/time.out" "$@" >/dev/null 2>&1
    tail -1 "$scratch/time.out"
  done | median | awk '{ printf "%.1f", $1 / 1024 }'
}
# Wall seconds of a command, median of $runs runs.
wall_s() {
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e' -o "$scratch/time.out" "$@" >/dev/null 2>&1
    tail -1 "$scratch/time.out"
  done | median
}
row() { awk -v l="$1" -v v="$2" -v u="$3" -v lim="$4" 'BEGIN { printf "%-48s %9.1f %s %8.1f %s %8.3f\n", l, v, u, lim, u, v / lim }'; }

echo
echo "== whole processes (median of $runs runs)"
printf "%-48s %12s %11s %8s\n" "figure" "value" "limit" "ratio"
row "peak memory, data module + composition, 100k" "$(peak_mb "$build/bench/load_cards" --db "$scratch/100k/MyRald.mdb")" MB 300
row "peak memory, program start-up, 100k" \
  "$(peak_mb xvfb-run -a "$build/bench/start_program" --db "$scratch/100k/MyRald.mdb")" MB 300

echo
echo "== the program's walk with grid and card view, 10k cards"
walk=$(xvfb-run -a "$build/bench/walk_with_view" --db "$scratch/10k/MyRald.mdb" --dir "$scratch/10k" 2>/dev/null)
echo "$walk"
bare=$(echo "$walk" | awk -F': ' '/^bare walk/ { print $2 + 0 }')
windows=$(echo "$walk" | awk -F': ' '/^walk with grid/ { print $2 + 0 }')
export_s=$(wall_s "$build/src/export/raldoria-export" --db "$scratch/10k/MyRald.mdb" --out "$scratch/10k/HTML")
row "walk with windows vs bare walk (the export's)" "$windows" ms "$(awk -v b="$bare" 'BEGIN { print b * 1.5 }')"
row "walk with windows vs raldoria-export process" "$windows" ms "$(awk -v e="$export_s" 'BEGIN { print e * 1000 * 1.5 }')"
echo "  raldoria-export, whole process (pages, catalogue, FAQ book): $export_s s"
