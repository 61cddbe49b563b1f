#!/usr/bin/env bash
# The layer check of the includes: the program's own sources pass, and
# small trees with one fault each fail, naming the fault.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
check="$top/scripts/check-layers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect NAME STATUS TEXT: runs the check on $work/NAME; its status must be
# STATUS and, when TEXT is not empty, its output must hold TEXT.
expect() {
  local name=$1 status=$2 text=$3 output actual
  output=$(python3 "$check" "$work/$name" 2>&1)
  actual=$?
  [ "$actual" -eq "$status" ] || fail "$name: status $actual, expected $status; output: $output"
  if [ -n "$text" ] && ! grep -qF -- "$text" <<<"$output"; then
    fail "$name: the output lacks \"$text\": $output"
  fi
}

# put TREE FILE LINE...: writes FILE of TREE with the given lines.
put() {
  local tree=$1 file=$2
  shift 2
  mkdir -p "$(dirname "$work/$tree/$file")"
  printf '%s\n' "$@" >"$work/$tree/$file"
}

if ! out=$(python3 "$check" "$top/src" 2>&1); then fail "the program's sources: $out"; fi

put sound platform/Codec.h '#pragma once'
put sound data/CardList.h '#include "platform/Codec.h"'
put sound mainwindow/MainWindow.cpp '#include "data/CardList.h"' '#include "MainWindow.moc"' '#include <QWidget>'
put sound app/main.cpp '#include "mainwindow/MainWindow.cpp"'
expect sound 0 ""

put upward platform/Codec.h '#pragma once'
put upward data/CardList.h '#include "mainwindow/MainWindow.h"'
put upward mainwindow/MainWindow.h '#include "platform/Codec.h"'
expect upward 1 'src/data/CardList.h:1: "mainwindow/MainWindow.h" reaches up from data (data) to the windows (mainwindow)'

put circle pages/CardPages.h '#include "search/CardSearch.h"'
put circle search/CardSearch.h '#include "pages/CardPages.h"'
expect circle 1 'folders include each other in a circle: pages, search'

put uiCircle decks/Deck.h '#pragma once'
put uiCircle decks/ui/DeckPart.h '#include "decks/Deck.h"' '#include "mainwindow/MainWindow.h"'
put uiCircle mainwindow/MainWindow.h '#include "decks/ui/DeckPart.h"'
expect uiCircle 1 'circle: decks/ui, mainwindow'

put bare data/CardList.h '#include "CardData.h"'
put bare data/CardData.h '#pragma once'
expect bare 1 '"CardData.h" is not a path from src/'

put stranger tools/Tool.cpp '#pragma once'
expect stranger 1 'the folder tools has no layer'

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
