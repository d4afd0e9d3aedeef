#!/bin/sh
# A screen reader (Orca) with the program: the program started from a copy of its folder, the focus
# moved by real X key presses (xdotool) through the main window's series buttons, KTD's fields (caret
# keys and a field's box among them), its print dialog's export form, KTE-Z's result page, RV4K's
# composite load, All Settings and History's file dialog, and Orca's debug log read for what it said.
# Each stop must be spoken by its name and its value whole, and the focus after a box where it is.
# Orca speaks in its own time: after each key the walk waits for what Orca must say for it (patience
# below), so a check holds only once its utterance came, and a key costs what Orca takes to answer.
# Runs inside tests/support/on_x_server.sh (an X server and a session bus of its own):
#   on_x_server.sh sh orca_walk.sh <program folder> [later]
# With "later", Orca is started after the program instead, on a session whose accessibility switches
# are off (no screen reader ran before): the program must join the bus as Orca switches them on, and
# Orca hear the next key; the walk itself is not taken then.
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
# "later": Orca is started after the program, on a session whose accessibility switches are off.
mode=${2:-}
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
export NO_AT_BRIDGE=0 GTK_A11Y=atspi
# The services the session bus starts (the accessibility bus's launcher keeps the session's switches in
# the desktop's settings) keep their settings in memory, in the walk's own home: Orca switching
# accessibility on must not switch it on in the user's own desktop, nor a run find it on from the last.
dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.UpdateActivationEnvironment \
  "dict:string:string:HOME,$HOME,XDG_CONFIG_HOME,$XDG_CONFIG_HOME,XDG_DATA_HOME,$XDG_DATA_HOME,GSETTINGS_BACKEND,memory" >/dev/null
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
lines() { wc -l <"$log" 2>/dev/null || echo 0; }
# What Orca said from line `from` on, an utterance a line (the log adds the voice after the quote).
spoken() { tail -n "+$1" "$log" | sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *\[*{.*/\1/p" | sed 's/ *$//'; }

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
start_orca() {
  orca=$(command -v orca)
  interpreter=$(sed -n '1s/^#! *//p' "$orca")
  $interpreter "$work/orca_line_log.py" "$orca" "$log" -u "$work/orca" --debug-file "$log" >"$work/orca.out" 2>&1 &
  orca_pid=$!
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
}

# Orca answers a key within a fraction of a second; the patience is for a machine busy with other work.
patience=30
failed=0
said=""   # what Orca said for the last key, an utterance a line

# True once Orca, from log line `from` on, has said `pattern` (grep); the utterances are read as one
# line, as Orca may say a stop's name and its value apart.
says() { spoken "$1" | tr '\n' ' ' | grep -q -- "$2"; }
# True once Orca, from log line `from` on, has said `text` as an utterance of its own: the character
# or word a caret move lands on, which a longer utterance holds by chance.
utters() { spoken "$1" | grep -q -x -F -- "$2"; }
# Waits until `check` (says, utters) holds for what Orca said from line `from` on; false after
# $patience seconds.
await() {
  check=$1 from=$2 what=$3
  tries=0
  until "$check" "$from" "$what"; do
    tries=$((tries + 1))
    if [ "$tries" -gt $((patience * 10)) ]; then
      return 1
    fi
    sleep 0.1
  done
}
report() {
  printf '== %s\n%s\n' "$1" "$2"
}
# Orca never said what a key should make it say: the focus is not where the later steps expect it, so
# the walk ends here.
lost() {
  report "$1" "$(spoken "$from")"
  printf 'FAILED: %s: Orca never said "%s"\n' "$1" "$2" >&2
  exit 1
}
fail() {
  echo "FAILED: $1" >&2
  failed=1
}

# Presses `key` and waits, by `check`, for each of the rest; what Orca said is kept in $said.
key_then() {
  check=$1 key=$2
  shift 2
  from=$(($(lines) + 1))
  xdotool key --clearmodifiers "$key"
  for what in "$@"; do
    await "$check" "$from" "$what" || lost "$key, $patience s" "$what"
  done
  said=$(spoken "$from")
  report "$key" "$said"
}
# Presses `key`; Orca must say each pattern.
press() { key_then says "$@"; }
# Presses a caret key; Orca must say `text` alone.
press_told() { key_then utters "$@"; }
# Tab once for each pattern: the stop reached must be said so (its name, and its value where the
# pattern has one).
tabs() {
  for stop in "$@"; do
    press Tab "$stop"
  done
}
# What Orca says of a stop: its name and role (a check box's followed by its state).
a_stop=' \(\(push button\|text\|combo box\|radio button\|spin button\|tree\)\.\|check box \)'
# Tab until Orca says `name`, at most `limit` times (each Tab awaited by the stop it reaches).
tab_to() {
  name=$1 limit=$2
  i=0
  while [ "$i" -lt "$limit" ]; do
    press Tab "$a_stop"
    if printf '%s\n' "$said" | grep -q -- "$name"; then
      return 0
    fi
    i=$((i + 1))
  done
  lost "Tab $limit times" "$name"
}
# Types `text` by its keys; Orca's echo of them is heard with the next key.
typed() {
  xdotool type --delay 60 "$1"
}
# Of the utterances from line `from` on that name one of `candidates` (a grep pattern), the last must
# name `told`: the focus Orca was told last.
expect_last() {
  where=$1 from=$2 told=$3 candidates=$4
  last=$(spoken "$from" | grep -- "$candidates" | tail -n 1)
  if ! printf '%s\n' "$last" | grep -q -- "$told"; then
    fail "$where: Orca named last \"$last\", not \"$told\""
  fi
}

# Starts the program and waits until its main window, titled `title`, shows.
launch_program() {
  (cd "$work/app" && exec ./KVS >"$work/program.out" 2>&1) &
  program_pid=$!
  if ! timeout 60 xdotool search --sync --onlyvisible --name "$1" >/dev/null 2>&1; then
    echo "the main window never showed" >&2
    exit 1
  fi
}

# The accessibility bus as the session has it, whose registry lists the programs on it.
a11y_bus() {
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' '
}
a11y_switch() {
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Get string:org.a11y.Status "string:$1" | grep -q true
}
# Whether the registry lists the program (its application is named after it).
on_the_bus() {
  for peer in $(dbus-send --bus="$bus" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
                  org.a11y.atspi.Accessible.GetChildren 2>/dev/null | sed -n 's/^ *string "\(:[0-9.]*\)"$/\1/p'); do
    if dbus-send --bus="$bus" --print-reply=literal --dest="$peer" /org/a11y/atspi/accessible/root \
         org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:Name 2>/dev/null | grep -q KVS; then
      program=$peer
      return 0
    fi
  done
  return 1
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# A screen reader started after the program, on a desktop where none ran before (the session's switches
# off): the program joins the bus within 2 s of Orca switching them on, and Orca hears the keys then.
later_then_heard() {
  title=$1
  bus=$(a11y_bus)
  if a11y_switch IsEnabled || a11y_switch ScreenReaderEnabled; then
    echo "the session's accessibility switches are on before any screen reader ran" >&2
    exit 1
  fi
  launch_program "$title"
  sleep 1
  if on_the_bus; then
    echo "the program is on the accessibility bus with the switches off: nothing to join later" >&2
    exit 1
  fi
  start_orca
  until a11y_switch IsEnabled || a11y_switch ScreenReaderEnabled; do
    kill -0 "$orca_pid" 2>/dev/null || { echo "Orca ended without switching accessibility on" >&2; exit 1; }
    sleep 0.05
  done
  switched=$(now_ms)
  until on_the_bus; do
    if [ $(($(now_ms) - switched)) -gt 2000 ]; then
      echo "FAILED: the program is not on the accessibility bus 2 s after Orca switched it on" >&2
      exit 1
    fi
    sleep 0.05
  done
  echo "on the bus $(($(now_ms) - switched)) ms after the switch"
  # The program's answers pass its guard from the first: a call with an argument missing is refused.
  if dbus-send --bus="$bus" --print-reply --dest="$program" /org/a11y/atspi/accessible/root \
       org.a11y.atspi.Accessible.GetChildAtIndex >/dev/null 2>&1; then
    fail "GetChildAtIndex without its index was answered"
  fi
  # Orca learns of the program from the registry in its own time: a first key before that is heard as
  # the key alone, and the user presses again.
  heard=""
  for try in 1 2 3; do
    if (patience=10; press Tab "push button"); then
      heard=1
      break
    fi
  done
  [ -n "$heard" ] || fail "Orca never said the stop a Tab reached"
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
  exit "$failed"
}

# Starts the program and waits until Orca has it: it has named the main window, titled `title`, and
# the control with the focus.
start_program() {
  title=$1
  start=$(($(lines) + 1))
  launch_program "$title"
  from=$start
  for what in "$title frame" "push button"; do
    await says "$from" "$what" || lost "the program's start, $patience s" "$what"
  done
}
if [ "$mode" = later ]; then
  later_then_heard "Actuator Selection"
  exit 0
fi
start_orca
start_program "Actuator Selection"

# The main window: its series buttons.
tabs "BH7P push button"
tab_to "KTD push button" 30

# KTD: the fields by their names and values whole. In the load mass (0.5) the whole value is selected
# as Tab brings the focus; Home, End and Ctrl+Left tell the character or word the caret lands on (End
# alone would leave the caret where it stands, and Orca says only that the selection went).
press space "radio button"
tabs "Model combo box\. KTD8\b" "Operating pressure editable combo box\. 0\.2\b" "MPa push button" \
  "Stroke combo box\. 10\b" "mm push button" "Mean speed editable combo box\. 50\b" "mm/s push button" \
  "Load mass text\. 0\.5\b"
press_told Home "0"
press_told End "blank"
press_told ctrl+Left "5"
# A text that is no number is refused by its box; after it the focus is back in the load mass and Orca
# names it last, not the unit button Tab went to. What the box's closing told is all heard once Ctrl+A
# is: a selection is told only where a text has the focus ("entire document selected", or the text
# selected where Orca hears the selection before the key), and the field holds none as it comes back.
press ctrl+a   # the box tells what was typed
typed "1.."
press Tab "not a valid number" "OK push button"
back=$(($(lines) + 1))
press Return "Load mass text"
press ctrl+a "\bselected"
expect_last "the box answered by Return" "$back" "Load mass" "Load mass\|kg push button"
typed "0.5"
tabs "kg push button" "\.\.\. push button" "Cushion combo box\. Rubber bumper\b" \
  "Work mounting position combo box\. Table top\b" "Lx editable combo box\. 10\b"
# An emptied list is heard with no value: its box, then its name straight before its description.
press ctrl+a   # the box tells the list emptied
press BackSpace
press Return "Please enter a value: Lx\." "OK push button"   # Enter calculates
press Return "Lx editable combo box\. Distance along the stroke"
typed "10"
tabs "mm push button" \
  "Ly editable combo box\. 10\b" "mm push button" "Lz editable combo box\. 10\b" "mm push button" \
  "Calculate push button"

# The export form, from the print dialog: its fields by their names on the first lap of Tab.
press space   # Calculate: the focus stays, nothing is said
tabs "Print push button"
press space "Print dialog" "Title: text"
tabs "User: text" "Date: .* spin button" "unselected .* selected" "unselected .* selected" "Remarks text" \
  "Export HTML push button"
press space "Export as HTML dialog" "Chosen folder read only text"
# The folder tree by its name, the folder it stands on and what it is for.
tabs "Folders tree home .*Choose the folder in which the export folder is made" "Folder name text" "File name text"
press Escape "Export HTML push button"
# Opened again, it is read as the first time: its window, then the field, with no dialog between.
press space "Export as HTML dialog\. Chosen folder read only text"
press Escape "Export HTML push button"
press Escape "Print push button"
tabs "Save push button" "Help push button" "Return push button"
press space "KTD push button"
tab_to "KTE-Z push button" 10

# KTE-Z's result page: the inputs it shows, read whole.
press space "radio button"
tabs "Operating pressure editable combo box\. 0\.2\b"
press Return "Mounting orientation read only text\. Horizontal\b"
tabs "Operating pressure read only text\. 0\.200\b" "MPa push button" "Stroke read only text\. 10\b" \
  "mm push button" "Mean speed, extension read only text\. 50\b"
tab_to "Return push button" 30
# Its candidate tables, after the buttons, each by the candidates it lists, its rows those below its
# heading, and the candidate it stands on (the second one's first, not its heading).
tabs "Body type panel" "Model 1 ~ 3\. table with 3 rows 3 columns *KTE6A-10Z\." \
  "Model 4 ~ 7\. table with 4 rows 3 columns *KTE16A-10Z\."
press shift+Tab "Model 1 ~ 3\. table with 3 rows"
press shift+Tab "Body type panel"
press shift+Tab "Return push button"

# RV4K's composite load: the fields of its first column by their rows (1, 2, Total).
press space "KTE-Z push button"
tab_to "RV4K push button" 10
press space "radio button"
tab_to "\.\.\. push button" 12
press space "Composite load dialog" "Number of loads 2 spin button"
tabs "Lx push button" "Lx, Load 1 text\. 10\b" "Lx, Load 2 text\." "Lx, Total read only text\."
press Escape "\.\.\. push button"
tab_to "Return push button" 12

# All Settings: its page and lists by their captions; Escape closes it.
press space "RV4K push button"
tab_to "All Settings push button" 14
press space "All settings-Value lists dialog"
# The value grid by the list it holds, the value it stands on, and the unit and range of its values.
tabs "Series: combo box\. KTN\b" "Value lists\. table" "Unit: combo box\. MPa\b" \
  "Operating pressure\. table with 6 rows 2 columns 1\. 0\.2\. Megapascal, Input range 0\.15 - 0\.7"
press Escape "Actuator Selection frame" "All Settings push button"

# History's file dialog: its lists by their captions.
tabs "History push button"
press space "Open dialog"
tabs "Files of type: combo box" "Cancel push button" "Look in: combo box"
press Escape "History push button"

# In German, Qt's own dialogs speak German too: the print preview's tool buttons and History's file
# dialog, beside the program's own texts.
end "$program_pid"
sed -i 's/^DefaultLanguage=.*/DefaultLanguage=German/' "$work/app/AppSet.ini"
start_program "Antriebsauswahl"
tab_to "KTD push button" 30
press space "radio button"
tab_to "Berechnen push button" 20
press space   # Calculate: the focus stays, nothing is said
tabs "Drucken push button"
press space "Drucken dialog" "Titel: text"
tabs "Bearbeiter: text" "Datum: .* spin button" "unselected .* selected" "unselected .* selected" "Bemerkungen text" \
  "HTML-Export push button" "Druckereinrichtung push button" "Vorschau push button"
press space "Baureihe KTD dialog"
tabs "Breite anpassen check box" "Seite anpassen check box" "Zoom editable combo box" "Verkleinern push button"
tab_to "Seite einrichten push button" 10
press Escape "Vorschau push button"
press Escape "Drucken push button"
tab_to "Zurück push button" 6
press space "KTD push button"
tab_to "Verlauf push button" 60
press space "Öffnen dialog"
tabs "Dateien des Typs: combo box" "Abbrechen push button" "Suchen in: combo box"
press Escape "Verlauf push button"

if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "every stop spoken by its name and value"
