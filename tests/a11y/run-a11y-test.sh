#!/usr/bin/env bash
# Runs the accessibility test in a private D-Bus session (the test starts
# its own virtual display and accessibility bus in it).  Arguments: the
# program, the HTML folder, the shipped pages folder, the sample database.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec dbus-run-session -- /usr/bin/python3 "$here/a11y_test.py" "$@"
