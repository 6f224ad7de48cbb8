#!/usr/bin/env bash
# Start-up of `ostrel` against a bare Qt Widgets window, on the same machine in
# the same run: the time from the start of the program to its first window
# being viewable on the X display, and the peak memory (maximum resident set)
# of the run up to then. Runs each program RUNS times, alternating, under a
# private Xvfb, and prints the medians and the ratios.
#
#   benchmarks/startup.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR (default build-release) must hold apps/ostrel and the benchmarks'
# bare_window and wait_for_window. RUNS defaults to 7. Needs Xvfb (Debian:
# xvfb) and GNU time (/usr/bin/time).
set -euo pipefail

build="${1:-build-release}"
runs="${2:-7}"
ostrel="$build/apps/ostrel"
bare="$build/benchmarks/bare_window"
wait_for="$build/benchmarks/wait_for_window"
for program in "$ostrel" "$bare" "$wait_for"; do
  [[ -x "$program" ]] || { echo "no $program; build it first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "no Xvfb (apt-get install xvfb)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "no GNU time (apt-get install time)" >&2; exit 1; }

work="$(mktemp -d)"
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY="$display"
unset QT_QPA_PLATFORM
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break || sleep 0.05
done

# One run: prints "milliseconds kilobytes".
measure() {
  local program="$1" title="$2" log="$work/time.log"
  local start end timer child
  start=$(date +%s%N)
  /usr/bin/time -v -o "$log" "$program" >/dev/null 2>&1 &
  timer=$!
  "$wait_for" "$title" || { echo "no window \"$title\" from $program" >&2; exit 1; }
  end=$(date +%s%N)
  # What the program does once its window shows (the first paint) counts too.
  sleep 0.3
  child=$(pgrep -P "$timer")
  kill "$child"
  wait "$timer" || true
  echo "$(((end - start) / 1000000)) $(awk -F': ' '/Maximum resident set size/ {print $2}' "$log")"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

: >"$work/ostrel" && : >"$work/bare"
for _ in $(seq "$runs"); do
  measure "$bare" bare-window >>"$work/bare"
  measure "$ostrel" Ostrel >>"$work/ostrel"
done

bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
ostrel_ms=$(cut -d' ' -f1 "$work/ostrel" | median)
ostrel_kb=$(cut -d' ' -f2 "$work/ostrel" | median)
echo "runs: $runs (medians)"
printf '%-12s %8s ms %8s kB\n' "bare window" "$bare_ms" "$bare_kb" "ostrel" "$ostrel_ms" "$ostrel_kb"
awk -v a="$ostrel_ms" -v b="$bare_ms" -v c="$ostrel_kb" -v d="$bare_kb" \
  'BEGIN {printf "ratio        %8.2f    %8.2f      (limits 1.5 and 1.3)\n", a / b, c / d}'
