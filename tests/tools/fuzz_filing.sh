#!/bin/bash
# Runs scripts/fuzz.sh against fake fuzzers and checks where it files what they wrote, the summary
# line of each target and the exit status. cmake is stubbed out, so nothing is built.
# Usage: fuzz_filing.sh path/to/scripts/fuzz.sh
set -eu
script=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
[ -f "$script" ] || { echo "no script at $1" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
printf '#!/bin/sh\nexit 0\n' > "$work/bin/cmake"
chmod +x "$work/bin/cmake"
PATH=$work/bin:$PATH

# One row per target; the rows of a case run together in one call, in this order.
#   status, writes: the fake fuzzer's exit status and the inputs it writes to its artifact folder
#   before:         files present before the run (an earlier run's findings, a corpus entry)
#   expect:         files that must exist afterwards; !path: must not
#   summary:        the target's summary line, exactly, or its start when it ends in "..."
cases() {
  grep -v -e '^#' -e '^ *$' <<'EOF'
# case       |exit| target | status | writes               | before                                          | expect | summary
clean        | 0 | a | 0  | -                    | -                                                | !fuzz/crashes/a !fuzz/slow/a | a: 42 executions in 1 s, 0 crashes, 0 slow inputs
crash        | 1 | a | 77 | crash-c1             | -                                                | fuzz/crashes/a/crash-c1 !fuzz/slow/a | a: 42 executions in 1 s, 1 crash, 0 slow inputs
leak_oom     | 1 | a | 77 | leak-l1 oom-o1       | -                                                | fuzz/crashes/a/leak-l1 fuzz/crashes/a/oom-o1 !fuzz/slow/a | a: 42 executions in 1 s, 2 crashes, 0 slow inputs
timeout      | 2 | a | 70 | timeout-t1           | build-fuzz/corpus/a/t1 build-fuzz/corpus/a/k1    | fuzz/slow/a/timeout-t1 !fuzz/crashes/a !build-fuzz/corpus/a/t1 build-fuzz/corpus/a/k1 | a: 42 executions in 1 s, 0 crashes, 1 slow input (over 10 s: fuzz/slow/a/timeout-t1)
slow_unit    | 2 | a | 0  | slow-unit-s1         | build-fuzz/corpus/a/s1                           | fuzz/slow/a/slow-unit-s1 !fuzz/crashes/a !build-fuzz/corpus/a/s1 | a: 42 executions in 1 s, 0 crashes, 1 slow input (over 10 s: fuzz/slow/a/slow-unit-s1)
# A crash outranks slow inputs whichever target comes first.
mixed        | 1 | a | 0  | slow-unit-s1         | -                                                | fuzz/slow/a/slow-unit-s1 | a: 42 executions in 1 s, 0 crashes, 1 slow input (over 10 s: fuzz/slow/a/slow-unit-s1)
mixed        | 1 | b | 77 | crash-c1             | -                                                | fuzz/crashes/b/crash-c1 | b: 42 executions in 1 s, 1 crash, 0 slow inputs
mixed        | 1 | c | 70 | timeout-t1           | -                                                | fuzz/slow/c/timeout-t1 | c: 42 executions in 1 s, 0 crashes, 1 slow input (over 10 s: fuzz/slow/c/timeout-t1)
one_target   | 1 | a | 77 | crash-c1 slow-unit-s1 | -                                              | fuzz/crashes/a/crash-c1 fuzz/slow/a/slow-unit-s1 !fuzz/crashes/a/slow-unit-s1 | a: 42 executions in 1 s, 1 crash, 1 slow input (over 10 s: fuzz/slow/a/slow-unit-s1)
# A failed exit with no input of this run; an older timeout does not explain it.
silent       | 1 | a | 1  | -                    | -                                                | !fuzz/crashes/a !fuzz/slow/a | a: 42 executions in 1 s, 0 crashes, 0 slow inputs; stopped with status 1 without writing an input, see build-fuzz/a.log
silent       | 1 | b | 1  | -                    | fuzz/crashes/b/timeout-t0                        | fuzz/slow/b/timeout-t0 !fuzz/crashes/b/timeout-t0 | b: 42 executions in 1 s, 0 crashes, 0 slow inputs; stopped with status 1 without writing an input, see build-fuzz/b.log
# Slow units alone end a run with status 0, so they do not explain a failed one.
slow_failed  | 1 | a | 1  | slow-unit-s1         | -                                                | fuzz/slow/a/slow-unit-s1 !fuzz/crashes/a | a: 42 executions in 1 s, 0 crashes, 1 slow input (over 10 s: fuzz/slow/a/slow-unit-s1); stopped with status 1 ...
# Slow inputs an older run put among the crashes, and a crash an interrupted run left behind, are
# filed at the start and are not this run's findings.
earlier      | 0 | a | 0  | -                    | fuzz/crashes/a/timeout-t0 fuzz/crashes/a/slow-unit-s0 fuzz/crashes/a/crash-c0 build-fuzz/corpus/a/t0 | fuzz/slow/a/timeout-t0 fuzz/slow/a/slow-unit-s0 !fuzz/crashes/a/timeout-t0 !fuzz/crashes/a/slow-unit-s0 fuzz/crashes/a/crash-c0 !build-fuzz/corpus/a/t0 | a: 42 executions in 1 s, 0 crashes, 0 slow inputs
earlier      | 0 | b | 0  | -                    | build-fuzz/artifacts/b/crash-c2                  | fuzz/crashes/b/crash-c2 | b: 42 executions in 1 s, 0 crashes, 0 slow inputs
EOF
}

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; printf '%s' "${s%"${s##*[![:space:]]}"}"; }
words() { [ "$1" = - ] || printf '%s' "$1"; }

failures=0
fail() { echo "FAIL [$1] $2"; failures=$((failures + 1)); }

for name in $(cases | cut -d'|' -f1 | uniq); do
  tree=$work/$name
  mkdir -p "$tree/scripts" "$tree/build-fuzz/fuzz"
  cp "$script" "$tree/scripts/fuzz.sh"
  printf '#!/bin/sh\nexit 0\n' > "$tree/scripts/setup.sh"
  chmod +x "$tree/scripts/setup.sh"
  rows=$(cases | awk -F'|' -v c="$name" '{ n = $1; gsub(/ /, "", n) } n == c')
  targets=()
  while IFS='|' read -r _ code t status writes before _ _; do
    want=$(trim "$code")
    t=$(trim "$t")
    targets+=("$t")
    mkdir -p "$tree/fuzz/corpus/$t"
    echo seed > "$tree/fuzz/corpus/$t/seed"
    for f in $(words "$(trim "$before")"); do
      mkdir -p "$tree/${f%/*}"
      echo "earlier $f" > "$tree/$f"
    done
    cat > "$tree/build-fuzz/fuzz/fuzz_$t" <<FUZZER
#!/bin/sh
prefix=
for arg; do case \$arg in -artifact_prefix=*) prefix=\${arg#-artifact_prefix=} ;; esac; done
[ -n "\$prefix" ] || { echo "fake fuzzer: no -artifact_prefix" >&2; exit 99; }
for f in $(words "$(trim "$writes")"); do echo "input \$f" > "\$prefix\$f"; done
echo "stat::number_of_executed_units: 42"
exit $(trim "$status")
FUZZER
    chmod +x "$tree/build-fuzz/fuzz/fuzz_$t"
  done <<< "$rows"

  rc=0
  out=$(bash "$tree/scripts/fuzz.sh" 1 "${targets[@]}" 2>&1) || rc=$?
  before_failures=$failures
  [ "$rc" = "$want" ] || fail "$name" "exit status $rc, expected $want"

  while IFS='|' read -r _ _ t _ _ _ expect summary; do
    t=$(trim "$t")
    summary=$(trim "$summary")
    for f in $(trim "$expect"); do
      case $f in
        !*) [ ! -e "$tree/${f#!}" ] || fail "$name" "${f#!} should not exist" ;;
        *) [ -f "$tree/$f" ] || fail "$name" "$f missing" ;;
      esac
    done
    # Every input is filed, and the corpus keeps what it started from.
    left=$(ls -A "$tree/build-fuzz/artifacts/$t" 2>/dev/null || true)
    [ -z "$left" ] || fail "$name" "left in build-fuzz/artifacts/$t: $left"
    [ -f "$tree/build-fuzz/corpus/$t/seed" ] || fail "$name" "seed not in build-fuzz/corpus/$t"
    case $summary in
      *...) awk -v p="${summary%...}" 'index($0, p) == 1 { found = 1 } END { exit !found }' <<< "$out" ;;
      *) grep -qxF -- "$summary" <<< "$out" ;;
    esac || fail "$name" "no summary line \"$summary\""
  done <<< "$rows"
  if [ "$failures" -ne "$before_failures" ]; then
    echo "---- fuzz.sh output for $name:"
    echo "$out"
    echo "----"
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all fuzz filing cases passed"
