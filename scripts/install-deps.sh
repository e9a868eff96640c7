#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Idempotent: does nothing when all packages are already present.
set -euo pipefail

# Each package is here for something the build, the tests or the scripts use; packages that
# these pull in themselves (OpenGL headers for Qt Gui, ...) are left to apt.
PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config clang-format
  ccache                                        # rebuilds and second checkouts reuse objects
  qt6-base-dev qt6-base-dev-tools
  qt6-base-private-dev                          # tst_busyrunner: the window system's key queue
  qt6-charts-dev                                # statistics charts
  libqt6opengl6-dev                             # Qt6Charts' CMake package needs Qt6OpenGL
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools  # lupdate, lrelease: the French texts
  firebird-dev libfbclient2 firebird3.0-server-core  # client library and embedded engine
  firebird3.0-utils                             # isql-fb: bench/ and inspecting a database
  libxlsxwriter-dev libicu-dev                  # list export; grid sort keys
  libcurl4-openssl-dev                          # e-mail: SMTP with STARTTLS/TLS, sign-in, MIME
  qtkeychain-qt6-dev                            # the mail password in the desktop's keyring
  libical-dev                                   # seminar days and schedules as iCalendar (.ics)
  zlib1g-dev                                    # inflates .xlsx and .ods (zip archives) of participants
  # tests
  fonts-dejavu-core                             # text in printed PDF and screenshots
  poppler-utils                                 # pdftotext reads printed lists back
  python3 python3-xlrd                          # reads exported .xls back; add_translations.py
  python3-aiosmtpd                              # a real SMTP peer for the e-mail tests
  openssl                                       # the e-mail tests make their own certificates
  python3-openpyxl                              # reads lists exported from the command line back
  python3-icalendar                             # reads exported .ics back as a calendar program would
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
