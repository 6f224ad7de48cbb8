#!/usr/bin/env bash
# Throughput of `ostrel-calc --jsonl`: generates COUNT varied assessment
# documents (shapes, dimensions, lightning sources, service lines, protection
# and loss choices), the same ones for the same SEED on every machine, and
# times one run over all of them.
#
#   benchmarks/jsonl_throughput.sh [OSTREL_CALC] [COUNT] [SEED]
#
# OSTREL_CALC defaults to build-release/apps/ostrel-calc, COUNT to 100000, SEED
# to 62305. The documents stay in a temporary directory unless KEEP_DOCUMENTS
# names a file to copy them to.
set -euo pipefail

calc="${1:-build-release/apps/ostrel-calc}"
count="${2:-100000}"
seed="${3:-62305}"
[[ -x "$calc" ]] || { echo "no ostrel-calc at $calc" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
docs="$work/documents.jsonl"

awk -v count="$count" -v seed="$seed" -f "$(dirname "$0")/random_documents.awk" > "$docs"

bytes="$(wc -c < "$docs")"
# Wall-clock, user and system seconds of the one timed run.
TIMEFORMAT='%R %U %S'
read -r real user sys < <({ time "$calc" --jsonl < "$docs" > /dev/null; } 2>&1)

# Untimed: every document answered, and how many were refused.
read -r answers refused < <("$calc" --jsonl < "$docs" |
  awk '{ ++n } /^\{"error"/ { ++e } END { print n + 0, e + 0 }')
[[ -n "${KEEP_DOCUMENTS:-}" ]] && cp "$docs" "$KEEP_DOCUMENTS"

awk -v n="$count" -v real="$real" -v cpu="$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" \
    -v bytes="$bytes" -v answers="$answers" -v refused="$refused" 'BEGIN {
  printf "%d documents (%.1f MB) in %.3f s wall-clock, %.3f s CPU\n", n, bytes / 1e6, real, cpu
  printf "%.0f documents/s wall-clock (%.2f us each), %.0f documents/s of CPU time (%.2f us each)\n",
         n / real, real * 1e6 / n, n / cpu, cpu * 1e6 / n
  printf "%d answers, %d refused\n", answers, refused
}'
[[ "$answers" == "$count" ]]
