#!/usr/bin/env bash
# The soak of the windows (tests/soak/Soak_test.cpp) in the normal build:
# 2000 seeded actions on 30 000 cards; prints its figures and fails when
# the resident size after 2000 actions is more than 10 % above that after
# 200.  Build first: cmake --build build/test --target soak_tests
#
#   bench/soak.sh [BUILD_DIR]      (default build/test)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/test}
export QT_QPA_PLATFORM=offscreen
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
out=$("$build/tests/soak_tests" 2>&1) || { echo "$out" | tail -n 30; exit 1; }
echo "$out" | grep '^soak:'
echo "$out" | grep '^soak: resident' | awk '{
  at200 = $7; atEnd = $(NF - 1)
  growth = (atEnd - at200) / at200 * 100
  printf "soak: resident size growth from 200 actions to the end: %+.1f %% (limit +10 %%)\n", growth
  exit (growth > 10)
}'
