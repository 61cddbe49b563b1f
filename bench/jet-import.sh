#!/usr/bin/env bash
# Times the opening of a Jet card database: raldoria-jet-import reading a
# whole Jet 4.0 file into a new SQLite file, against mdb-export dumping
# every table of the same file.  Prints each figure, the ratio (import /
# mdb-export) against its limit 1.5, and the importer's peak memory.
# Builds nothing.
#
#   bench/jet-import.sh RELEASE_BUILD TEST_BUILD [SCRATCH]
#
# RELEASE_BUILD is a Release build folder with make_synthetic_db and
# raldoria-jet-import; TEST_BUILD a test build with jet-writer-tool (see
# BENCHMARKS.md for both).  SCRATCH (default /dev/shm/raldoria-jet-bench,
# a tmpfs) receives <n>/synthetic.sqlite (make_synthetic_db, seed 1) and
# <n>/MyRald.mdb (its Jet 4.0 copy) for 10k and 100k cards, made once and
# kept, and the importer's output.  RUNS (default 5) runs of each command;
# every figure is the median.  Needs mdbtools, sqlite3 and /usr/bin/time.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: bench/jet-import.sh RELEASE_BUILD TEST_BUILD [SCRATCH]" >&2; exit 2; }
release=$(cd "$1" && pwd)
test=$(cd "$2" && pwd)
scratch=${3:-/dev/shm/raldoria-jet-bench}
runs=${RUNS:-5}
limit=1.5
importer=$release/src/platform/jet/raldoria-jet-import
for tool in "$release/bench/make_synthetic_db" "$importer" "$test/tests/jet-writer-tool"; do
  [ -x "$tool" ] || { echo "missing $tool: build it first (BENCHMARKS.md)" >&2; exit 2; }
done
for tool in mdb-tables mdb-export sqlite3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)

# The median of the values on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Every table of the Jet file $1 dumped as CSV to nowhere, as one command;
# a table name may hold blanks.
# shellcheck disable=SC2016  # expanded by the inner bash, from its own arguments
export_all='while IFS= read -r t; do mdb-export "$1" "$t" >/dev/null; done < <(mdb-tables -1 "$1")'

printf "%-8s %9s %9s %11s %8s %7s %12s\n" cards "Jet MB" import mdb-export ratio limit "import peak"
for size in 10k:10000 100k:100000; do
  name=${size%%:*} cards=${size##*:}
  dir=$scratch/$name
  mkdir -p "$dir"
  if [ ! -f "$dir/MyRald.mdb" ]; then
    rm -f "$dir/synthetic.sqlite"
    "$release/bench/make_synthetic_db" --cards "$cards" --seed 1 --out "$dir/synthetic.sqlite" >/dev/null
    "$test/tests/jet-writer-tool" "$dir/synthetic.sqlite" "$dir/MyRald.mdb.part"
    mv "$dir/MyRald.mdb.part" "$dir/MyRald.mdb"
  fi

  # The runs alternate between the two commands, so that a busy moment of
  # the machine falls on both alike.
  : >"$dir/import.times"
  : >"$dir/export.times"
  for _ in $(seq "$runs"); do
    rm -f "$dir/out.sqlite"
    if ! /usr/bin/time -f '%e %M' -o "$dir/time.out" "$importer" "$dir/MyRald.mdb" "$dir/out.sqlite" \
         >"$dir/import.report" 2>/dev/null; then
      echo "raldoria-jet-import failed on $dir/MyRald.mdb: $(cat "$dir/import.report")" >&2
      exit 1
    fi
    tail -1 "$dir/time.out" >>"$dir/import.times"
    /usr/bin/time -f '%e' -o "$dir/time.out" bash -c "$export_all" _ "$dir/MyRald.mdb" 2>/dev/null
    tail -1 "$dir/time.out" >>"$dir/export.times"
  done

  # The import must have read every row, or its time means nothing.
  while IFS= read -r table; do
    q="SELECT count(*) FROM \"${table//\"/\"\"}\""
    want=$(sqlite3 "$dir/synthetic.sqlite" "$q")
    got=$(sqlite3 "$dir/out.sqlite" "$q")
    [ "$want" = "$got" ] || { echo "$name: table $table has $got rows imported of $want" >&2; exit 1; }
  done < <(sqlite3 "$dir/synthetic.sqlite" "SELECT name FROM sqlite_master WHERE type = 'table'")

  import_s=$(awk '{ print $1 }' "$dir/import.times" | median)
  peak_kb=$(awk '{ print $2 }' "$dir/import.times" | median)
  export_s=$(median <"$dir/export.times")
  jet_mb=$(stat -c %s "$dir/MyRald.mdb" | awk '{ printf "%.1f", $1 / 1048576 }')
  awk -v n="$cards" -v mb="$jet_mb" -v i="$import_s" -v e="$export_s" -v l="$limit" -v m="$peak_kb" \
    'BEGIN { printf "%-8d %9.1f %8.2fs %10.2fs %8.3f %7.1f %9.1f MB\n", n, mb, i, e, i / e, l, m / 1024 }'
  echo "  runs (s): import $(awk '{ printf "%s ", $1 }' "$dir/import.times")| mdb-export $(tr '\n' ' ' <"$dir/export.times")"
  rm -f "$dir/out.sqlite"
done
