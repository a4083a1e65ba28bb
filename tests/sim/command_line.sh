#!/usr/bin/env bash
# The real lotto-sim: a seeded run repeats byte for byte (report, CSV and
# chart), refusals exit with 2 and say why, and Ctrl-C ends a run with the
# report, CSV and chart of the weeks played.
set -u
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The companion stays off the window's toolkit.
ldd "$sim" | grep -q 'libQt6Widgets' && fail "lotto-sim links Qt Widgets"

# The caller's platform must not matter: the chart needs no display.
export QT_QPA_PLATFORM=xcb

for run in a b; do
    "$sim" --tickets 300 --weeks 500 --seed 7 --players 1000000 \
        --csv "$work/$run.csv" --plot "$work/$run.png" >"$work/$run.txt" 2>"$work/$run.err" ||
        fail "seeded run $run exited with $?: $(cat "$work/$run.err")"
done
for f in txt csv png; do
    cmp -s "$work/a.$f" "$work/b.$f" || fail "seeded runs differ in their $f"
done
[ "$(wc -l <"$work/a.csv")" -eq 501 ] || fail "CSV holds $(wc -l <"$work/a.csv") lines, not a header and 500 weeks"
file "$work/a.png" | grep -q 'PNG image data, 1200 x 600' || fail "chart: $(file "$work/a.png")"
grep -q '^seed  *7$' "$work/a.txt" || fail "report without its seed: $(cat "$work/a.txt")"
[ -s "$work/a.err" ] && fail "a clean run wrote to standard error: $(cat "$work/a.err")"

# Without a seed the run prints the seed it took, and that seed repeats it.
"$sim" --tickets 20 --weeks 50 >"$work/clock.txt" || fail "unseeded run"
seed=$(awk '$1 == "seed" {print $2}' "$work/clock.txt")
"$sim" --tickets 20 --weeks 50 --seed "$seed" >"$work/again.txt"
cmp -s "$work/clock.txt" "$work/again.txt" || fail "the printed seed $seed does not repeat the run"

refused() {  # expected text, then the arguments
    local says=$1
    shift
    "$sim" "$@" >"$work/out" 2>"$work/err"
    local rc=$?
    [ $rc -eq 2 ] || fail "$* exited with $rc, not 2"
    grep -qF -- "$says" "$work/err" || fail "$*: standard error says '$(cat "$work/err")', not '$says'"
    [ -s "$work/out" ] && fail "$*: a refused run printed a report"
}
refused "7 is both a must-have and an excluded number" --tickets 5 --must 7 --exclude 7
refused "runs backwards" --tickets 5 --sum 180-120
refused "no ticket can meet" --tickets 5 --must 1,2 --sum 200-255
refused "at most 10,000,000" --tickets 10000001
printf '"0001    03  : 12  : 18  : 25  : 33  : 41"\r\n' >"$work/headless.txt"
refused "headless.txt, line 1:" --tickets-from "$work/headless.txt"
: >"$work/empty.txt"
refused "the file is empty" --tickets-from "$work/empty.txt"

"$sim" --version | grep -q '^lotto-sim ' || fail "--version"
"$sim" --help | grep -q -- '--players' || fail "--help"

# Ctrl-C: wait (bounded) for the first weeks to reach the CSV, then interrupt.
"$sim" --tickets 100000 --fresh --weeks 10000000 --seed 1 --csv "$work/int.csv" --plot "$work/int.png" \
    >"$work/int.txt" 2>"$work/int.err" &
pid=$!
for _ in $(seq 1 200); do
    [ "$(wc -c <"$work/int.csv" 2>/dev/null || echo 0)" -gt 200 ] && break
    sleep 0.1
done
kill -INT $pid
for _ in $(seq 1 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
    kill -KILL $pid
    fail "Ctrl-C did not end the run within 10 s"
fi
wait $pid
rc=$?
[ $rc -eq 130 ] || fail "Ctrl-C exit status $rc, not 130"
grep -q 'stopped by Ctrl-C' "$work/int.txt" || fail "no report after Ctrl-C: $(cat "$work/int.txt" "$work/int.err")"
done_weeks=$(awk '$1 == "weeks" {gsub(",", "", $2); print $2}' "$work/int.txt")
rows=$(($(wc -l <"$work/int.csv") - 1))
[ "$rows" = "$done_weeks" ] || fail "CSV holds $rows weeks, the report says $done_weeks"
file "$work/int.png" | grep -q 'PNG image data' || fail "no chart after Ctrl-C"

[ $failures -eq 0 ] && echo "all command-line checks passed"
exit $((failures > 0))
