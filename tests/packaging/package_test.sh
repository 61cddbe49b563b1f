#!/usr/bin/env bash
# The Debian package, checked without installing it:
#   package_test.sh BUILD_DIR
# makes the .deb with CPack from BUILD_DIR (already built), makes it again
# and compares the two, unpacks it into a temporary root with dpkg-deb -x,
# checks what it holds, validates the desktop entry and the metainfo, runs
# lintian on it, and starts both programs from the unpacked root through
# their /usr/bin links.
set -euo pipefail

build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/raldoria-package-test.XXXXXX")
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
step() { echo "== $*"; }

step "cpack"
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
debs=("$work"/out/raldoria_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { ls "$work/out" >&2; echo "FAIL: no single raldoria_<version>_amd64.deb" >&2; exit 1; }
deb=${debs[0]}
echo "$(basename "$deb")"

step "reproducible"
# A second package from the same build, made later and after the build's
# programs have been touched, holds the same bytes: every time in the
# package is SOURCE_DATE_EPOCH (the commit's when cpack runs without it).
built_programs=("$build/src/app/raldoria" "$build/src/export/raldoria-export"
                "$build/src/platform/jet/raldoria-jet-import")
sleep 1
touch "${built_programs[@]}"
cpack --config "$build/CPackConfig.cmake" -B "$work/again" >"$work/cpack-again.log" 2>&1 ||
  { cat "$work/cpack-again.log" >&2; exit 1; }
again=("$work"/again/raldoria_*_amd64.deb)
cmp "$deb" "${again[0]}" || fail "two packages made from one build differ"
times=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk '{print $4 "T" $5}' | sort -u)
[ "$(wc -l <<<"$times")" -eq 1 ] || fail "the package's files have more than one time: $(tr '\n' ' ' <<<"$times")"
if commit=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) && [ -n "$commit" ]; then
  [ "$times" = "$(TZ=UTC date -d "@$commit" '+%FT%T')" ] || fail "the package's time $times is not the commit's"
fi
# No path of the source or build folder in the programs as built, debug
# information included (the build id, which stays after stripping, is made
# over it): two builds in different folders give the same programs.
for f in "${built_programs[@]}"; do
  if grep -q -a -F -e "$build/" -e "$source_dir/" "$f"; then
    fail "$(basename "$f") holds a path of the build: $(grep -a -o -F -e "$build/" -e "$source_dir/" "$f" | sort -u | head -3 | tr '\n' ' ')"
  fi
done

step "contents"
root=$work/root
dpkg-deb -x "$deb" "$root"
lib=$root/usr/lib/raldoria
for f in usr/lib/raldoria/raldoria usr/lib/raldoria/raldoria-export usr/lib/raldoria/raldoria-jet-import \
         usr/lib/raldoria/MyRald.mdb usr/lib/raldoria/HTML/style.css usr/lib/raldoria/HTML/catalog.htm \
         usr/lib/raldoria/HTML/faq_all.htm usr/lib/raldoria/HTML/Rules/0_rulesHTML-NEW.htm \
         usr/share/applications/org.raldoria.raldoria.desktop \
         usr/share/metainfo/org.raldoria.raldoria.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/raldoria.svg \
         usr/share/doc/raldoria/copyright usr/share/doc/raldoria/changelog.gz \
         usr/share/man/man1/raldoria.1.gz usr/share/man/man1/raldoria-export.1.gz; do
  [ -e "$root/$f" ] || fail "missing $f"
done
for program in raldoria raldoria-export; do
  [ "$(readlink "$root/usr/bin/$program")" = "../lib/raldoria/$program" ] ||
    fail "/usr/bin/$program is not a link to ../lib/raldoria/$program"
done
# Each PNG icon has the size of its theme folder (width and height are
# the two big-endian words at bytes 16-23 of a PNG).
for size in 48 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/raldoria.png
  if [ -f "$png" ]; then
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
    [ "$w $h" = "$size $size" ] || fail "icon ${size}x${size} is ${w}x${h}"
  else
    fail "missing ${size}x${size} icon"
  fi
done
# The binaries are stripped and look for no library in the build tree.
for f in raldoria raldoria-export raldoria-jet-import; do
  if readelf -S "$lib/$f" | grep -q '\.debug_info'; then fail "$f is not stripped"; fi
  if readelf -d "$lib/$f" | grep -Eq 'R(UN)?PATH'; then fail "$f keeps a run path"; fi
done
# Every package the programs need at run time: the libraries they link,
# from dpkg-shlibdeps, and Qt's Russian translations.
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6webenginewidgets6 libqt6widgets6 libsqlite3-0 libmdb3 qt6-translations-l10n; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done

step "desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/org.raldoria.raldoria.desktop" || fail "desktop entry"

step "appstreamcli validate --no-net"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.raldoria.raldoria.metainfo.xml" || fail "metainfo"

step "lintian"
# Errors and warnings fail; the overrides shipped in the package hold the
# rest with their reasons.
lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2) || fail "lintian"

# A private home for the programs: settings and per-user data stay here.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
       XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME"
unset XDG_RUNTIME_DIR

step "raldoria-export through /usr/bin"
# Without --out the export writes into HTML/ of its program folder, which
# it finds through the link: the unpacked /usr/lib/raldoria, never /usr/bin.
rm "$lib/HTML/catalog.htm"
(cd "$work" && "$root/usr/bin/raldoria-export" --db "$lib/MyRald.mdb" >"$work/export.log" 2>&1) ||
  { cat "$work/export.log" >&2; fail "raldoria-export"; }
[ -s "$lib/HTML/catalog.htm" ] || fail "raldoria-export did not write its program folder's HTML/catalog.htm"
[ ! -e "$root/usr/bin/HTML" ] || fail "raldoria-export wrote beside its link"

step "raldoria from its desktop entry, offscreen"
# As the desktop starts it: the entry's Exec line without its field codes,
# found on a PATH that holds the unpacked /usr/bin, in the home folder,
# where there is no card database.  The program then opens the sample
# database of its program folder, which it finds through the link; the
# unpacked folder is writable and outside /usr, so its HTML/ holds the
# pages, as in the portable layout.  The page the card view shows is read
# from the browser engine's debugging port.
export QT_QPA_PLATFORM=offscreen
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
port=$((20000 + RANDOM % 20000))
export QTWEBENGINE_REMOTE_DEBUGGING=127.0.0.1:$port
pages() {
  local line length=0 reply
  { exec 3<>"/dev/tcp/127.0.0.1/$port"; } 2>/dev/null || return 1
  printf 'GET /json/list HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n' >&3
  # The engine keeps the connection open: read the head, then the body's
  # length.
  while IFS= read -r -t 5 line <&3; do
    line=${line%$'\r'}
    [ -n "$line" ] || break
    case "${line,,}" in content-length:*) length=${line#*:}; length=${length// /} ;; esac
  done
  reply=$(timeout 5 head -c "$length" <&3 || true)
  exec 3<&-
  grep -o '"url": *"[^"]*"' <<<"$reply" | sed 's/^"url": *"//; s/"$//'
}
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.raldoria.raldoria.desktop" | sed 's/ *%[fFuU]//g')
read -r -a command <<<"$exec_line"
[ "${command[0]}" = raldoria ] || fail "the desktop entry starts ${command[0]}, not raldoria"
(cd "$HOME" && PATH="$root/usr/bin:$PATH" exec "${command[@]}" >"$work/program.log" 2>&1) &
program_pid=$!
expected="file://$lib/HTML/"
shown=
for _ in $(seq 1 120); do
  kill -0 "$program_pid" 2>/dev/null || break
  shown=$(pages | grep -m1 '\.htm$' || true)
  [ -n "$shown" ] && break
  sleep 0.5
done
if [ -z "$shown" ]; then
  cat "$work/program.log" >&2
  fail "the program showed no card page within a minute"
elif [[ "$shown" != "$expected"* ]]; then
  fail "the card view shows $shown, not a page of $expected"
elif [ ! -f "${shown#file://}" ]; then
  fail "the card view shows $shown, which is not there"
else
  echo "card view: ${shown#file://$root}"
fi
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "package checks passed"
