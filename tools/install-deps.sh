#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
pkgs=(g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev libblas-dev liblapack-dev clang libclang-rt-dev libsqlite3-dev gfortran python3-numpy
      qt6-base-dev fonts-liberation xvfb xdotool poppler-utils ghostscript hp2xx libpng-dev libxml2-utils w3c-sgml-lib librsvg2-bin)
# binary metafiles are opened by LibreOffice's import (its PDFs read by poppler)
pkgs+=(libreoffice-impress-nogui)
# a small window manager: the desktop tests run under one as well as without
pkgs+=(openbox)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
