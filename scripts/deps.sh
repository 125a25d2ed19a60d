#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need;
# the package list is kept here and nowhere else. Only root may install:
# anyone else is told in one German line which packages are missing and
# the command an administrator runs, and the script ends with 1 (its
# callers run it before they make or build anything).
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
# localedef (libc-bin) makes the tests' German locale from the sources and
# character maps of "locales"; an installation that lost them gets the
# package again.
reinstall=0
if [ ! -f /usr/share/i18n/locales/de_DE ] || [ ! -f /usr/share/i18n/charmaps/UTF-8.gz ]; then
  case " ${missing[*]} " in *" locales "*) ;; *) reinstall=1 ;; esac
fi
if [ "$(id -u)" -ne 0 ] && { [ ${#missing[@]} -gt 0 ] || [ "$reinstall" = 1 ]; }; then
  admin="apt-get update"
  [ ${#missing[@]} -eq 0 ] || admin+=" && apt-get install --no-install-recommends ${missing[*]}"
  [ "$reinstall" = 0 ] || admin+=" && apt-get install --reinstall --no-install-recommends locales"
  if [ ${#missing[@]} -gt 0 ]; then
    what="Es fehlen die Debian-Pakete ${missing[*]}"
    [ "$reinstall" = 0 ] || what+=" (und Dateien des Pakets locales)"
  else
    what="Es fehlen Dateien des Debian-Pakets locales"
  fi
  echo "$what; installieren darf nur root, ein Administrator ruft dazu auf: $admin" >&2
  exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installiere: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
if [ "$reinstall" = 1 ]; then
  echo "Installiere erneut: locales"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall --no-install-recommends locales
fi
