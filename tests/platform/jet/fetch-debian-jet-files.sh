#!/usr/bin/env bash
# Fetches two real Jet files that nobody here wrote, from Debian packages,
# into the folder given: Monitor.mdb (Jet 4) and testodbc.mdb (Jet 3).  The
# packages are downloaded and unpacked, never installed.  Run once per test
# run as a CTest fixture; files already there are kept.
set -euo pipefail
dest=$1
if [ -s "$dest/Monitor.mdb" ] && [ -s "$dest/testodbc.mdb" ]; then
  exit 0
fi
mkdir -p "$dest"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# apt-get download drops root's rights to the _apt user where it can: the
# folder must be writable by all.
chmod 777 "$work"
cd "$work"
if ! apt-get download mrtg-contrib fp-units-db-3.2.2 >download.log 2>&1; then
  cat download.log >&2
  echo "Cannot download the Debian packages mrtg-contrib and fp-units-db-3.2.2 that hold the Jet test files." >&2
  echo "The Jet import tests need them; check the network and apt's sources." >&2
  exit 1
fi
for deb in ./*.deb; do
  dpkg-deb -x "$deb" unpacked
done
cp unpacked/usr/share/doc/mrtg-contrib/examples/contrib/monitor/Monitor.mdb "$dest/Monitor.mdb.part"
gunzip -c unpacked/usr/share/doc/fp-units-db/3.2.2/examples/odbc/testodbc.mdb.gz >"$dest/testodbc.mdb.part"
chmod a-w "$dest/Monitor.mdb.part" "$dest/testodbc.mdb.part"
mv -f "$dest/Monitor.mdb.part" "$dest/Monitor.mdb"
mv -f "$dest/testodbc.mdb.part" "$dest/testodbc.mdb"
