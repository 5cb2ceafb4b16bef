#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks. Idempotent: returns at once when every package is
# already there; uses sudo only when not run as root.
#   tools/install-deps.sh            the program and its tests (the README's commands)
#   tools/install-deps.sh GROUP...   also what a quality pass needs; its script asks for it:
#     bench     bench/run.sh         ICU, Google Benchmark, nlohmann-json
#     fuzz      tools/fuzz.sh        clang and its sanitizer and libFuzzer runtime
#     format    tools/format.sh      clang-format 14 (other versions lay code out differently)
set -euo pipefail

# Build tools (Qt's CMake package asks pkg-config for some of its parts), Qt 6 and GoogleTest, the
# fonts the window tests draw Chinese, Japanese, Devanagari and accented Cyrillic with, and
# pdftotext for the print tests.
packages=(
    cmake g++ make pkg-config
    qt6-base-dev libxcb1-dev
    libgtest-dev libgmock-dev
    fonts-liberation2 fonts-wqy-microhei fonts-lohit-deva fonts-dejavu-core
    poppler-utils xdg-utils
)
for group in "$@"; do
    case "$group" in
        bench) packages+=(libicu-dev libbenchmark-dev nlohmann-json3-dev) ;;
        fuzz) packages+=(clang libclang-rt-14-dev) ;;
        format) packages+=(clang-format-14) ;;
        *) echo "install-deps: unknown group '$group' (bench, fuzz, format)" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
