#!/bin/sh
# Time to write the report of a file with three variants; it should stay under
# one second. Not a test: run by hand on a Release build.
#   benchmarks/report_time.sh build/apps/ostrel [runs]
set -eu
ostrel=${1:?usage: report_time.sh OSTREL [RUNS]}
runs=${2:-10}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The two variants of the report test and a third with three lines.
python3 - "$here/../tests/gui/report/documents" "$work/three.ostrel" <<'PY'
import json, sys
docs, out = sys.argv[1:3]
f = json.load(open(f"{docs}/two-variants.ostrel"))
third = json.load(open(f"{docs}/three-lines.json"))
f["Variants"].append(dict(Name="Three lines", **third))
json.dump(f, open(out, "w"), indent=2)
PY

start=$(date +%s.%N)
i=0
while [ "$i" -lt "$runs" ]; do
  "$ostrel" --report "$work/report.pdf" "$work/three.ostrel" 2>/dev/null
  i=$((i + 1))
done
end=$(date +%s.%N)
pages=$(pdfinfo "$work/report.pdf" | awk '/^Pages:/ {print $2}')
echo "$runs reports of three variants ($pages pages): $(echo "($end - $start) / $runs" | bc -l | cut -c1-5) s each, program start included"
