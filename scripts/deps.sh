#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need,
# when one of them is missing. Idempotent: does nothing when all are there.
set -euo pipefail
# cups, printer-driver-cups-pdf: the tests print through a spooler of their
# own; libcups2-dev: the program asks the spooler whether it took a job;
# bindfs: a test writes the settings through a view whose stat answers from a
# cache; qt6-translations-l10n: the menus and buttons that Qt draws, in French.
packages=(cmake g++ make qt6-base-dev libgl1-mesa-dev fonts-liberation libbenchmark-dev
          poppler-utils xvfb xauth python3 clang-format libcups2-dev cups printer-driver-cups-pdf
          bindfs qt6-translations-l10n)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
