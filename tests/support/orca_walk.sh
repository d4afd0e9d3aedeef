#!/bin/sh
# A screen reader (Orca) with the program: the program started from a copy of its folder, the focus
# moved by real X key presses (xdotool) through the main window's series buttons, KTD's fields (caret
# keys and a field's box among them), its print dialog's export form, KTE-Z's result page, RV4K's
# composite load, All Settings and History's file dialog, and Orca's debug log read for what it said.
# Each stop must be spoken by its name and its value whole, and the focus after a box where it is.
# Runs inside tests/support/on_x_server.sh (an X server and a session bus of its own):
#   on_x_server.sh sh orca_walk.sh <program folder>
# Orca speaks into its log only: speech is on, with no speech server to wait for. Orca refuses to
# start beside another Orca of the same user, the user's own screen reader or another such run: the
# walk is skipped then (exit status 77), and the other Orca is left alone.
set -eu
for tool in orca xdotool pgrep; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: run scripts/setup.sh" >&2
    exit 1
  fi
done
skipped=77
refused="Another screen reader process is already running"
# Orca finds another Orca by its process name alone, as here.
if others=$(pgrep -u "$(id -u)" -x orca); then
  echo "skipped: Orca runs already for this user (process $(echo $others)), and Orca refuses to start beside it" >&2
  exit "$skipped"
fi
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

# Waits until Orca has started: false when it ended before (it refused to start, or failed).
orca_started() {
  tries=0
  while ! grep -q "ORCA: User Settings Loaded" "$log" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$orca_pid" 2>/dev/null; then
      return 1
    fi
    sleep 0.1
  done
}
if ! orca_started; then
  if grep -q "$refused" "$work/orca.out" 2>/dev/null; then   # one started just before ours
    echo "skipped: Orca says \"$refused\"" >&2
    exit "$skipped"
  fi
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
# Presses `key` and prints what Orca said for it, an utterance a line.
press() {
  from=$(($(lines) + 1))
  xdotool key --clearmodifiers "$1"
  settle
  spoken "$from"
}
# Types `text` by its keys and prints what Orca said.
typed() {
  from=$(($(lines) + 1))
  xdotool type --delay 60 "$1"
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
fail() {
  echo "FAILED: $1" >&2
  failed=1
}
# Each pattern (a grep pattern) must be among what Orca said.
expect_said() {
  where=$1 said=$2
  shift 2
  for what in "$@"; do
    # Orca may say a stop's name and its value as two utterances: they are read as one line.
    if ! printf '%s\n' "$said" | tr '\n' ' ' | grep -q -- "$what"; then
      fail "$where: Orca never said \"$what\""
    fi
  done
}
# Orca must have said something besides the utterances that tell nothing of the text: the selection
# dropped, or only the names of the keys pressed.
key_only='(Text unselected\.|selected|unselected|(left |right )?(control|shift|alt)|left|right|end|home) *'
expect_told() {
  where=$1 said=$2
  if ! printf '%s\n' "$said" | grep -v -x -E -e "$key_only" -e '' | grep -q .; then
    fail "$where: Orca told nothing of the text, only \"$(printf '%s' "$said" | tr '\n' '|')\""
  fi
}
# Of the utterances that name one of `candidates` (a grep pattern), the last must name `told`: the
# focus Orca was told last.
expect_last() {
  where=$1 said=$2 told=$3 candidates=$4
  last=$(printf '%s\n' "$said" | grep -- "$candidates" | tail -n 1)
  if ! printf '%s\n' "$last" | grep -q -- "$told"; then
    fail "$where: Orca named last \"$last\", not \"$told\""
  fi
}
report() {
  printf '== %s\n%s\n' "$1" "$2"
}
# One step of the walk: `key` pressed (if any), then Tab until Orca says `name`, at most `limit` times;
# all Orca said is reported under `title` and kept in $said for the checks.
step() {
  title=$1 key=$2 name=$3 limit=$4
  said=$(if [ -n "$key" ]; then press "$key"; fi; tab_to "$name" "$limit")
  report "$title" "$said"
}
# Every stop that matches `stops` (a grep pattern) must match `named`.
expect_each() {
  where=$1 said=$2 stops=$3 named=$4
  printf '%s\n' "$said" | grep -- "$stops" | while IFS= read -r stop; do
    if ! printf '%s\n' "$stop" | grep -q -- "$named"; then
      echo "$stop"
    fi
  done >"$work/unnamed"
  if [ -s "$work/unnamed" ]; then
    fail "$where: not named so: $(tr '\n' '|' <"$work/unnamed")"
  fi
}

step "main window, Tab to KTD" "" "KTD push button" 80
expect_said "main window" "$said" "BH7P push button" "KTD push button"

# KTD: the fields by their names and values; in the load mass (0.5), Home, End and Ctrl+Left tell where
# the caret went, and a text that is no number is refused by its box, after which the focus is back in the
# load mass and Orca names it last, not the unit button Tab went to.
step "KTD opened by Space, Tab to Load mass" space "Load mass" 30
expect_said "KTD" "$said" "Model combo box. KTD8" "Operating pressure editable combo box. 0.2" "Stroke combo box. 10" \
  "Mean speed editable combo box" "Load mass text\. 0\.5"
# The whole value is selected as Tab brings the focus; Home and End move the caret (End alone would
# leave it where it stands, at the end, and Orca says only that the selection went, as it should).
said=$(press Home)
report "Load mass: Home" "$said"
expect_told "Load mass: Home" "$said"
said=$(press End)
report "Load mass: End" "$said"
expect_told "Load mass: End" "$said"
said=$(press ctrl+Left)
report "Load mass: Ctrl+Left" "$said"
expect_told "Load mass: Ctrl+Left" "$said"
said=$(press ctrl+a; typed "1.."; press Tab)
report "Load mass: 1.. typed, Tab" "$said"
expect_said "Load mass left holding 1.." "$said" "not a valid number"
said=$(press Return)
report "the box answered by Return" "$said"
expect_last "the box answered" "$said" "Load mass" "Load mass\|kg push button"
said=$(press ctrl+a; typed "0.5"; tab_to "Calculate" 30)
report "Load mass: 0.5 typed, Tab to Calculate" "$said"
expect_said "KTD" "$said" "Cushion combo box. Rubber bumper" "Work mounting position combo box. Table top"

# The export form, from the print dialog: its fields by their names on the first lap of Tab.
step "Calculate by Space, Tab to Print" space "Print push button" 20
step "print dialog opened by Space, Tab to Export HTML" space "Export HTML push button" 20
step "export form opened by Space, Tab to Cancel" space "Cancel push button" 10
expect_said "export form" "$said" "Folder name" "File name"
press Escape >/dev/null   # the export form
step "Escape twice, Tab to Return" Escape "Return push button" 10
step "Return by Space, Tab to KTE-Z" space "KTE-Z push button" 10

# KTE-Z's result page: the inputs it shows, read whole.
step "KTE-Z opened by Space, Tab to the pressure" space "Operating pressure" 5
step "Calculate by Return, Tab to the mean speed" Return "Mean speed, extension" 10
expect_said "KTE-Z's results" "$said" "Stroke read only text\. 10\b" "Mean speed, extension read only text\. 50\b" \
  "Operating pressure read only text\. 0\.200\b" "Mounting orientation read only text\. Horizontal\b"
step "Tab to Return" "" "Return push button" 40

# RV4K's composite load: the fields of its first column by their rows (1, 2, Total).
step "Return by Space, Tab to RV4K" space "RV4K push button" 20
step "RV4K opened by Space, Tab to ..." space '\.\.\. push button' 30
step "composite load opened by Space, Tab to the first total" space "read only text" 8
expect_each "composite load" "$(printf '%s\n' "$said" | sed '1,/Number of loads/d')" " text\." \
  '\b\(1\|2\|Total\)\b[^.]* \(read only \)\?text\.'
step "Escape, Tab to Return" Escape "Return push button" 40

step "Return by Space, Tab to All Settings" space "All Settings" 30
expect_said "main window again" "$said" "All Settings push button"
step "All Settings opened by Space, Tab to OK" space "OK push button" 20
expect_said "All Settings" "$said" "All settings-Value lists dialog" "Series: combo box. KTN" "Unit: combo box. MPa"
said=$(press Escape)
report "Escape" "$said"
expect_said "back in the main window" "$said" "Actuator Selection frame" "All Settings push button"

# History's file dialog: its lists by their captions.
step "Tab to History" "" "History push button" 5
step "History opened by Space, Tab past Look in" space "Parent Directory" 8
expect_said "History's file dialog" "$said" "Look in:* combo box" "Files of type:* combo box"
said=$(press Escape)
report "Escape" "$said"

if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "every stop spoken by its name and value"
