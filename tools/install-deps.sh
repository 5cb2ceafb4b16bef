#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test Tellvarion.
# Idempotent: returns at once when every package is already there.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libicu-dev
    clang libclang-rt-14-dev
    fonts-liberation2 fonts-wqy-microhei fonts-lohit-deva fonts-dejavu-core
    poppler-utils xdg-utils
)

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
