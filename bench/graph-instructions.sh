#!/usr/bin/env bash
# Instructions of one full repaint of the graph benchmark under callgrind,
# split into the curve evaluation and everything else. Each call of DrawGraph
# is dumped on its own; the first, which loads the font database, is skipped
# and the last steady one reported.
set -euo pipefail
program=${1:?GraphBench program}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/paint" \
  --dump-before='CGraphPainter::DrawGraph*' --dump-after='CGraphPainter::DrawGraph*' \
  "$program" --benchmark_filter='^FullDrawGraph$' --benchmark_min_time=2 >/dev/null 2>&1
last="$out/$(ls "$out" | grep "^paint\.[0-9]" | sort -t. -k2 -n | tail -1)"
callgrind_annotate --inclusive=yes --threshold=100 "$last" >"$out/annotated"
cost() { awk -v name="$1" '/^ *[0-9]/ && index($0, name) {gsub(",", "", $1); print $1; exit}' "$out/annotated"; }
full=$(cost 'CGraphPainter::DrawGraph(')
evaluation=$(cost 'CCurveEvaluator::Evaluate(')
printf 'full paint  %11d instructions\n' "$full"
printf 'evaluation  %11d instructions\n' "$evaluation"
printf 'paint only  %11d instructions (%.2f x the evaluation)\n' $((full - evaluation)) \
  "$(echo "($full - $evaluation) / $evaluation" | bc -l)"
