#!/usr/bin/env bash
# The desktop check: the program on a real X server (Xvfb) at the scales of
# ordinary and HiDPI desktops, with the demo study opened from the command
# line, driven a little from inside (selvane-desktop-drive), and ended by
# closing its window. A crash, a start-up notice, a step that does nothing
# or a close that leaves the process running fails the check.
#   tests/desktop/run-on-xvfb.sh BUILD-FOLDER [SCALE...]
set -euo pipefail

build=$(cd "${1:?usage: $0 BUILD-FOLDER [SCALE...]}" && pwd)
shift
scales=("$@")
((${#scales[@]})) || scales=(1 1.25 2)

work=$(mktemp -d)
xvfb_pid=
finish() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# A display number nobody holds; Xvfb says which one it took.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

"$build/tests/desktop/selvane-demo-study" "$build/devicelib" "$work/demo.svs"

status=0
for scale in "${scales[@]}"; do
  rm -rf "$work/settings" && mkdir "$work/settings"
  set +e
  SELVANE_SETTINGS_DIR="$work/settings" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
    timeout 50 "$build/tests/desktop/selvane-desktop-drive" --library "$build/devicelib" "$work/demo.svs" \
    >"$work/run.log" 2>&1
  code=$?
  set -e
  if [ "$code" -eq 0 ]; then
    echo "scale $scale: driven, closed, ended"
  else
    echo "scale $scale: FAILED with exit code $code" >&2
    cat "$work/run.log" >&2
    status=1
  fi
done
exit "$status"
