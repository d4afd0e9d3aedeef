#!/bin/sh
# Runs a test program with the session's accessibility bus started and its switches off (IsEnabled,
# ScreenReaderEnabled), as on a desktop where no screen reader ran yet: the test sets them itself.
# The bus's service keeps the switches in memory, so a test never changes the user's desktop settings
# nor finds them as another run left them.
# With --address-on-root an X client is held open from before the bus starts: the bus's launcher's
# address then stays on the root window (AT_SPI_BUS), as on a desktop, where Qt finds it as it starts.
# Without it the X server has no client when the launcher lets go of it, and clears the root's
# properties: the address is not there.
# Runs inside tests/support/on_x_server.sh (an X server and a session bus of its own):
#   on_x_server.sh sh with_a11y_switches_off.sh [--address-on-root] <test program> [its arguments]
set -eu
for tool in dbus-send xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: run scripts/setup.sh" >&2
    exit 1
  fi
done
held=""
client=""
if [ "${1:-}" = --address-on-root ]; then
  held=yes
  shift
fi
work=$(mktemp -d)
finish() {
  if [ -n "$client" ]; then
    kill "$client" 2>/dev/null || true
    wait "$client" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# True once `check` holds, within 5 s.
within_5s() {
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || return 1
    sleep 0.05
  done
}
dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.UpdateActivationEnvironment "dict:string:string:GSETTINGS_BACKEND,memory" >/dev/null
# An X client held open: while one is connected the server does not reset. xprop says the property's
# state once it is connected, then waits for changes; one that came as the server reset is refused,
# and started again.
holding() {
  if [ -n "$client" ] && kill -0 "$client" 2>/dev/null; then
    grep -q AT_SPI_BUS "$work/root" 2>/dev/null
    return
  fi
  [ -z "$client" ] || wait "$client" 2>/dev/null || true
  xprop -root -spy AT_SPI_BUS >"$work/root" 2>&1 &
  client=$!
  return 1
}
hold_client() {
  if ! within_5s holding; then
    echo "no X client could be held open: $(cat "$work/root" 2>/dev/null)" >&2
    exit 1
  fi
}
[ -z "$held" ] || hold_client
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
for switch in IsEnabled ScreenReaderEnabled; do
  if dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
       org.freedesktop.DBus.Properties.Get string:org.a11y.Status "string:$switch" | grep -q true; then
    echo "the session's accessibility switch $switch is on before the test" >&2
    exit 1
  fi
done
# The launcher writes the address to the root as it starts, and lets go of the server then.
root_as_wanted() {
  root=$(xprop -root AT_SPI_BUS 2>&1 || true)
  case "$root" in
    *"\"$address\""*) [ -n "$held" ] ;;
    *) [ -z "$held" ] ;;
  esac
}
root_checked() {
  if ! within_5s root_as_wanted; then
    wanted="no address"
    [ -z "$held" ] || wanted="the bus's address"
    echo "the root window's AT_SPI_BUS is not as the test needs it ($wanted): $root" >&2
    exit 1
  fi
}
root_checked
# Without a client the server resets as the last one (xprop here) leaves, and refuses connections while
# it does: the program would find no display. One is held open from here on; the root stays as it is.
if [ -z "$held" ]; then
  hold_client
  root_checked
fi
KVS_ACCESSIBILITY_BUS_REQUIRED=1 "$@"
