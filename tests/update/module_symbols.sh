#!/bin/sh
# The update module takes the program's own code from the program that loads it: every symbol it
# needs must be exported by the program or by one of the libraries the module itself needs, or the
# Update button would fail with a missing symbol. Usage: module_symbols.sh MODULE PROGRAM
set -eu
module=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
names() { sed 's/@.*//' | sort -u; }
nm -D --undefined-only "$module" | awk '$1 == "U" { print $2 }' | names > "$work/needed"
{
  nm -D --defined-only "$program"
  ldd "$module" | awk '$2 == "=>" && $3 ~ /^\// { print $3 }' | while read -r lib; do nm -D --defined-only "$lib"; done
} | awk 'NF >= 3 { print $3 }' | names > "$work/defined"
[ -s "$work/needed" ] || { echo "no symbols read from $module" >&2; exit 1; }
missing=$(comm -23 "$work/needed" "$work/defined")
if [ -n "$missing" ]; then
  echo "symbols the update module needs and the program does not export:" >&2
  echo "$missing" | c++filt >&2
  exit 1
fi
echo "$(wc -l < "$work/needed") symbols, all found"
