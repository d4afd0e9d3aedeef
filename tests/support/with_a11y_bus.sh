#!/bin/sh
# Runs a test program with the accessibility bus of its session started (as a screen reader starts it)
# and Qt's accessibility bridge on, so Qt tells its accessibility events as it does to a screen reader.
# The program is told the bus is there (KVS_ACCESSIBILITY_BUS_REQUIRED): a test that listens on it
# then fails where it would skip without one.
# Runs inside tests/support/on_x_server.sh (an X server and a session bus of its own):
#   on_x_server.sh sh with_a11y_bus.sh <test program> [its arguments]
set -eu
if ! command -v dbus-send >/dev/null 2>&1; then
  echo "dbus-send is not installed: run scripts/setup.sh" >&2
  exit 1
fi
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 KVS_ACCESSIBILITY_BUS_REQUIRED=1 exec "$@"
