#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds, and then tests or starts the program.
#   scripts/selvane.sh test   build and run the whole test suite
#   scripts/selvane.sh run    build and start the program with the demo device library
#   scripts/selvane.sh deps   only install what the machine lacks
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${SELVANE_BUILD_DIR:-$here/build}"

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev libqt6svg6 qt6-qpa-plugins
  nlohmann-json3-dev libmuparser-dev
  fonts-liberation2 locales
  xdg-utils
  xvfb
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  # A locale with a decimal comma, so the tests show that numbers never follow the desktop's locale.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: could not generate de_DE.UTF-8"
  fi
}

configure_and_build() {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$build"
}

case "${1:-}" in
  deps)
    install_missing
    ;;
  test)
    install_missing
    configure_and_build
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    ;;
  run)
    install_missing
    configure_and_build
    if [ -x "$build/src/app/selvane" ]; then
      exec "$build/src/app/selvane" --library "$build/devicelib"
    fi
    echo "The program's window is not built yet. What stands now is the core (framework,"
    echo "device library records, formula engine, study model), exercised by its test suite:"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 test|run|deps" >&2
    exit 2
    ;;
esac
