#!/usr/bin/env bash
# Instructions per evaluation of each formula benchmark under callgrind: every
# benchmark runs for a single iteration (1000 evaluations), and the inclusive
# cost of its Run... function is divided by 1000.
set -euo pipefail
program=${1:?FormulaBench program}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for curve in Relay Breaker Polynomial; do
  for way in Ours Muparser Compiled; do
    valgrind --tool=callgrind --callgrind-out-file="$out/$curve-$way" "$program" \
      --benchmark_filter="^$curve/$way\$" --benchmark_min_time=0 >/dev/null 2>&1
    callgrind_annotate --inclusive=yes --threshold=100 "$out/$curve-$way" >"$out/annotated"
    cost=$(awk -v way="::Run$way" '!/Evaluate</ && index($0, way) {gsub(",", "", $1); print $1; exit}' "$out/annotated")
    printf '%-11s %-9s %6d instructions per evaluation\n' "$curve" "$way" $((cost / 1000))
  done
done
