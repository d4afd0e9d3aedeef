#!/bin/sh
# A screen reader (Orca) with the program: the program started from a copy of its folder, the focus
# moved by real X key presses (xdotool) through the main window's series buttons, KTD's fields and All
# Settings, and Orca's debug log read for what it said. Each stop must be spoken by its name.
# Runs inside tests/support/on_x_server.sh (an X server and a session bus of its own):
#   on_x_server.sh sh orca_walk.sh <program folder>
# Orca speaks into its log only: speech is on, with no speech server to wait for. Orca ends any other
# Orca of the same user when it starts, so only one such run may go at a time.
set -eu
for tool in orca xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: run scripts/setup.sh" >&2
    exit 1
  fi
done
app=$(cd "$1" && pwd)   # the links below must hold from the copy's folder too
work=$(mktemp -d)
orca_pid=""
program_pid=""
# Ends a process of ours: asked first, then made to.
end() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || return 0
  tries=0
  while kill -0 "$1" 2>/dev/null && [ "$tries" -lt 30 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
finish() {
  end "$program_pid"
  end "$orca_pid"
  # KVS_ORCA_LOG: where to keep Orca's whole log.
  if [ -n "${KVS_ORCA_LOG:-}" ] && [ -f "$work/orca.log" ]; then
    cp "$work/orca.log" "$KVS_ORCA_LOG"
  fi
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The program folder: the executable and what it writes copied (it finds its folder by its own path),
# the rest linked; no agreement to answer.
mkdir "$work/app"
for f in "$app"/*; do
  case "$(basename "$f")" in
    KVS|AppSet.ini|data) cp -R "$f" "$work/app/" ;;
    *) ln -s "$f" "$work/app/" ;;
  esac
done
sed -i 's/^DisplayAgree=.*/DisplayAgree=0/' "$work/app/AppSet.ini"

# Orca's settings in a home of their own: speech on, no speech server (its log still says each
# utterance), no braille, no sounds.
mkdir -p "$work/home" "$work/orca"
cat >"$work/orca/user-settings.conf" <<'EOF'
{
  "general": {"firstStart": false, "enableSpeech": true, "speechServerFactory": "no_speech_server",
              "speechFactoryModules": [], "enableBraille": false, "enableSound": false,
              "startingProfile": ["Default", "default"], "activeProfile": ["Default", "default"]},
  "pronunciations": {}, "keybindings": {},
  "profiles": {"default": {"profile": ["Default", "default"], "enableSpeech": true,
                           "speechServerFactory": "no_speech_server", "speechFactoryModules": [],
                           "enableBraille": false, "enableSound": false}}
}
EOF
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 GTK_A11Y=atspi
log="$work/orca.log"
# Orca writes its debug log through a buffer, so the log would tell what was said only a few keys
# later: it is started, by its own interpreter, with that one file written line by line.
cat >"$work/orca_line_log.py" <<'EOF'
import builtins, runpy, sys
orca, log = sys.argv[1], sys.argv[2]
plain_open = builtins.open
def line_by_line(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, 1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_by_line
sys.argv = [orca] + sys.argv[3:]
runpy.run_path(orca, run_name="__main__")
EOF
orca=$(command -v orca)
interpreter=$(sed -n '1s/^#! *//p' "$orca")
$interpreter "$work/orca_line_log.py" "$orca" "$log" -u "$work/orca" --debug-file "$log" >"$work/orca.out" 2>&1 &
orca_pid=$!

# Waits until `pattern` shows in Orca's log after line `from`; fails after `seconds`.
wait_log() {
  from=$1 pattern=$2 seconds=$3
  tries=0
  while ! tail -n "+$from" "$log" 2>/dev/null | grep -q -- "$pattern"; do
    tries=$((tries + 1))
    if [ "$tries" -gt $((seconds * 10)) ]; then
      return 1
    fi
    sleep 0.1
  done
}
lines() { wc -l <"$log" 2>/dev/null || echo 0; }
# What Orca said from line `from` on, an utterance a line (the log adds the voice after the quote).
spoken() { tail -n "+$1" "$log" | sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *\[*{.*/\1/p"; }
# Orca works through the program's events in its own time: its log grows until it has said all.
settle() {
  quiet=0 tries=0 before=$(lines)
  while [ "$quiet" -lt 4 ] && [ "$tries" -lt 60 ]; do
    sleep 0.2
    now=$(lines)
    if [ "$now" = "$before" ]; then quiet=$((quiet + 1)); else quiet=0; fi
    before=$now
    tries=$((tries + 1))
  done
}

if ! wait_log 1 "ORCA: User Settings Loaded" 30; then
  echo "Orca did not start; its output:" >&2
  cat "$work/orca.out" >&2
  tail -n 40 "$log" >&2 || true
  exit 1
fi

(cd "$work/app" && exec ./KVS >"$work/program.out" 2>&1) &
program_pid=$!
if ! timeout 60 xdotool search --sync --onlyvisible --name "Actuator" >/dev/null 2>&1; then
  echo "the main window never showed" >&2
  exit 1
fi
sleep 2

failed=0
# Presses `key` and prints what Orca said for it.
press() {
  from=$(($(lines) + 1))
  xdotool key --clearmodifiers "$1"
  settle
  spoken "$from"
}
# Tabs until Orca says `name`, at most `limit` times, and prints all it said on the way, a stop a line.
tab_to() {
  name=$1 limit=$2
  i=0
  while [ "$i" -lt "$limit" ]; do
    said=$(press Tab | tr '\n' ' ')
    echo "$said"
    if printf '%s\n' "$said" | grep -q -- "$name"; then
      return 0
    fi
    i=$((i + 1))
  done
  echo "(Tab never reached $name)"
}
# Each stop named must be among what Orca said.
expect_said() {
  where=$1 said=$2
  shift 2
  for what in "$@"; do
    if ! printf '%s\n' "$said" | grep -q -- "$what"; then
      echo "FAILED: $where: Orca never said \"$what\"" >&2
      failed=1
    fi
  done
}
report() {
  printf '== %s\n%s\n' "$1" "$2"
}

said=$(tab_to "KTD push button" 80)
report "main window, Tab to KTD" "$said"
expect_said "main window" "$said" "BH7P push button" "KTD push button"

said=$(press space; tab_to "Calculate" 30)
report "KTD opened by Space, Tab to Calculate" "$said"
expect_said "KTD" "$said" "Model combo box. KTD8" "Operating pressure editable combo box. 0.2" "Stroke combo box. 10" \
  "Mean speed editable combo box" "Load mass" "Cushion combo box. Rubber bumper" "Work mounting position combo box. Table top"

said=$(press space; tab_to "Return" 80)
report "Calculate by Space, Tab to Return" "$said"

said=$(press space; tab_to "All Settings" 80)
report "main window again, Tab to All Settings" "$said"
expect_said "main window again" "$said" "All Settings push button"

said=$(press space; tab_to "OK push button" 20)
report "All Settings opened by Space, Tab to OK" "$said"
expect_said "All Settings" "$said" "All settings-Value lists dialog" "Series: combo box. KTN" "Unit: combo box. MPa"

said=$(press Escape)
report "Escape" "$said"
expect_said "back in the main window" "$said" "Actuator Selection frame" "All Settings push button"

if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "every stop spoken by its name"
