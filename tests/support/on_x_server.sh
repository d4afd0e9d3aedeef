#!/bin/sh
# Runs a test program on a real X server of its own (Xvfb), with no window manager unless
# KVS_WINDOW_MANAGER names one: what the offscreen platform cannot show (which window has the
# keyboard, a window asking for the activation itself) then counts.
# Usage: [KVS_WINDOW_MANAGER=openbox] on_x_server.sh <test program> [its arguments]
#
# The program also gets a session bus of its own (dbus-run-session). Without one, Qt's accessibility
# bridge has libdbus fork a helper to start a bus, and a child forked from a process with threads can
# hang before it execs (under the sanitizers, in their allocator), with the test waiting for it.
set -eu
for tool in Xvfb dbus-run-session; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: run scripts/setup.sh" >&2
    exit 1
  fi
done
runtime=$(mktemp -d)
server=""
session=""
wm=""
# The bus and whatever it started for the program share one process group: it is ended as a whole,
# whether the test passed, failed or was stopped, and waited for, so nothing outlives the script.
finish() {
  if [ -n "$session" ]; then
    kill -TERM "-$session" 2>/dev/null || true
    wait "$session" 2>/dev/null || true   # the bus's runner: ours to reap, or it stays a member
    tries=0
    while kill -0 "-$session" 2>/dev/null && [ "$tries" -lt 50 ]; do
      sleep 0.1
      tries=$((tries + 1))
    done
    kill -KILL "-$session" 2>/dev/null || true
  fi
  if [ -n "$wm" ]; then
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
  fi
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# The server picks a free display and writes its number to the pipe once it takes connections.
mkfifo "$runtime/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
server=$!
read -r display <"$runtime/display" || { cat "$runtime/xvfb.log" >&2; exit 1; }
chmod 700 "$runtime"
# KVS_WINDOW_MANAGER=openbox: the server gets a window manager, started and running before the program,
# which then meets a window manager's own timing of which window has the keys.
if [ -n "${KVS_WINDOW_MANAGER:-}" ]; then
  if ! command -v "$KVS_WINDOW_MANAGER" >/dev/null 2>&1; then
    echo "$KVS_WINDOW_MANAGER is not installed: run scripts/setup.sh" >&2
    exit 1
  fi
  DISPLAY=":$display" "$KVS_WINDOW_MANAGER" --startup "touch $runtime/wm-ready" >"$runtime/wm.log" 2>&1 &
  wm=$!
  tries=0
  until [ -e "$runtime/wm-ready" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$wm" 2>/dev/null; then
      cat "$runtime/wm.log" >&2
      exit 1
    fi
    sleep 0.1
  done
fi
# setsid makes the bus the leader of a new process group (a background job of a shell without job
# control is no group leader, so setsid needs no fork and $! is the group's number). The bus and the
# services it starts keep the runtime folder, so their sockets go there, not into the home folder.
DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
  setsid dbus-run-session -- "$@" &
session=$!
status=0
wait "$session" || status=$?
exit "$status"
