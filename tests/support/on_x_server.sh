#!/bin/sh
# Runs a test program on a real X server of its own (Xvfb) with no window manager: what the offscreen
# platform cannot show (which window has the keyboard, a window asking for the activation itself)
# then counts. Usage: on_x_server.sh <test program> [its arguments]
set -eu
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed: run scripts/setup.sh" >&2
  exit 1
fi
runtime=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$runtime"' EXIT INT TERM
# The server picks a free display and writes its number to the pipe once it takes connections.
mkfifo "$runtime/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
server=$!
read -r display <"$runtime/display" || { cat "$runtime/xvfb.log" >&2; exit 1; }
chmod 700 "$runtime"
DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" "$@"
