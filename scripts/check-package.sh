#!/usr/bin/env bash
# Checks the Debian package as a new user's machine would meet it: a clean Debian 12 root made
# with debootstrap, the package installed there with apt (which brings what it declares), the
# program started by a fresh user (it makes the demo centre in the user's data folder and
# renders its main window), then the package removed with nothing of it left behind.
# Needs root, network access to the Debian mirror and a package made by scripts/package.sh.
#   bash scripts/check-package.sh [build/velmarin_X_amd64.deb]
set -euo pipefail
cd "$(dirname "$0")/.."
deb="${1:-$(ls -1t build/velmarin_*.deb 2>/dev/null | head -1)}"
[ -f "$deb" ] || { echo "no package: run scripts/package.sh first" >&2; exit 1; }
root="${DEBROOT:-/var/tmp/velmarin-bookworm}"
mirror="${MIRROR:-http://deb.debian.org/debian}"

if ! command -v debootstrap >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
fi
if [ ! -x "$root/usr/bin/apt-get" ]; then
  echo "Making a clean Debian 12 root in $root"
  debootstrap --variant=minbase bookworm "$root" "$mirror"
fi
mounted=()
cleanup() { for m in "${mounted[@]}"; do umount -l "$m" || true; done; }
trap cleanup EXIT
for fs in proc dev/pts; do
  mkdir -p "$root/$fs"
done
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

cp "$deb" "$root/tmp/velmarin.deb"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/velmarin.deb
in_root dpkg -L velmarin > /tmp/velmarin-files.txt
for f in /usr/bin/velmarin /usr/lib/velmarin/bin/velmarin /usr/lib/velmarin/Help/help.html \
         /usr/share/applications/velmarin.desktop /usr/share/icons/hicolor/scalable/apps/velmarin.svg \
         /usr/share/icons/hicolor/48x48/apps/velmarin.png /usr/share/velmarin/schema/schema.sql; do
  grep -qx "$f" /tmp/velmarin-files.txt || { echo "missing from the package: $f" >&2; exit 1; }
done

# a fresh user: the program keeps its database in the user's data folder
in_root useradd -m centre 2>/dev/null || true
as_user() { chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/centre USER=centre \
              QT_QPA_PLATFORM=offscreen /usr/sbin/runuser -u centre -- "$@"; }
as_user velmarin --new-database demo
[ -f "$root/home/centre/.local/share/velmarin/vq.410" ] || { echo "no database in the user's data folder" >&2; exit 1; }
as_user velmarin --screenshot TabSeminaires /tmp/velmarin-check.png --language fr
[ -s "$root/tmp/velmarin-check.png" ] || { echo "the program did not render its window" >&2; exit 1; }
[ ! -e "$root/usr/lib/velmarin/data" ] || { echo "data written beside the installed program" >&2; exit 1; }

in_root dpkg -r velmarin
left=0
while read -r f; do
  [ -d "$root$f" ] && continue
  if [ -e "$root$f" ] || [ -L "$root$f" ]; then echo "left after removal: $f" >&2; left=1; fi
done < /tmp/velmarin-files.txt
[ "$left" = 0 ] || exit 1
echo "package installs, runs and removes cleanly on Debian 12"
