#!/usr/bin/env bash
# Korvath on a Debian machine: installs what is missing, builds, then plays
# the game or runs every test.
#
#   ./korvath.sh play    build the program and its Data folder, and start
#                        the game
#   ./korvath.sh test    build normally and with the address and undefined
#                        behaviour sanitizers, and run every test in both
set -euo pipefail

cd "$(dirname "$0")"

PACKAGES=(cmake g++ make pkg-config libsdl2-dev libvorbis-dev libogg-dev libx11-dev
          libgtest-dev libbenchmark-dev xvfb xauth xdotool python3)
JOBS=$(nproc 2>/dev/null || echo 2)

install_missing() {
    local missing=() package
    for package in "${PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [cmake options...]
configure() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# build FOLDER [cmake options...]: everything, tests and benchmarks included
build() {
    configure "$@"
    cmake --build "$1" -j"$JOBS"
}

case "${1:-}" in
play)
    install_missing
    # Only the program and its Data folder: the tests and benchmarks wait
    # for `test`.
    configure build
    cmake --build build -j"$JOBS" --target korvath korvath_data
    exec ./build/korvath
    ;;
test)
    install_missing
    build build
    ctest --test-dir build --output-on-failure -j"$JOBS"
    build build-sanitize -DKORVATH_SANITIZE=ON -DKORVATH_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-sanitize --output-on-failure -j"$JOBS"
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
