#!/usr/bin/env bash
# Runs every fuzz program of a build folder for the given seconds, several at
# once, each from its seed corpus in fuzz/corpus/<Name> when there is one, and
# with the tokens of its format from fuzz/dict/<Name>.dict (the readers of
# stored archives without one of their own share dict/Archive.dict).
# Fails when any of them finds a crash, a leak, a time-out or a sanitizer report.
set -uo pipefail
build=$(cd "${1:?build folder}" && pwd) || exit 1
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
pids=()
names=()
for program in "$build"/fuzz/*Fuzz; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  mkdir -p "$work/$name"
  inputs=()
  corpus=$here/corpus/${name%Fuzz}
  [ -d "$corpus" ] && inputs=("$corpus")
  dictionary=$here/dict/${name%Fuzz}.dict
  [ -f "$dictionary" ] || dictionary=$here/dict/Archive.dict
  inputs+=("-dict=$dictionary")
  (cd "$work/$name" && "$program" "$work/$name" "${inputs[@]}" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=512 -print_final_stats=1 >"$work/$name.log" 2>&1) &
  pids+=($!)
  names+=("$name")
done
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${names[$i]}: passed ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/${names[$i]}.log" | grep -o '[0-9]*$') runs)"
  else
    echo "${names[$i]}: FAILED"
    tail -n 60 "$work/${names[$i]}.log"
    status=1
  fi
done
((${#pids[@]})) || { echo "no fuzz programs found in $build/fuzz"; exit 1; }
exit $status
