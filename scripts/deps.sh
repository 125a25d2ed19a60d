#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need;
# the package list is kept here and nowhere else.
set -euo pipefail
PKGS=(g++ binutils cmake ninja-build pkg-config libgtest-dev libgmock-dev
      libfreetype-dev fonts-dejavu-core libsdl2-dev libcairo2-dev libpng-dev
      poppler-utils xvfb xauth libx11-dev libxext-dev libxtst-dev locales libc-bin gzip
      openbox tint2 x11-utils x11-xkb-utils xdotool lintian libglib2.0-bin)
missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep "install ok installed" >/dev/null; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installiere: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
# localedef (libc-bin) makes the tests' German locale from the sources and
# character maps of "locales"; an installation that lost them gets the
# package again.
if [ ! -f /usr/share/i18n/locales/de_DE ] || [ ! -f /usr/share/i18n/charmaps/UTF-8.gz ]; then
  echo "Installiere erneut: locales"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall --no-install-recommends locales
fi
