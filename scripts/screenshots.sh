#!/usr/bin/env bash
# Makes the README's pictures: the main pages in English and in French at 1280x800 (a laptop's
# screen), their lists shown as Show gives them, from a fresh copy of the demo centre, into
# docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
[ -x "$BUILD_DIR/bin/velmarin" ] || bash scripts/build.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/data" docs/screenshots
rm -f docs/screenshots/*.png
cp "$BUILD_DIR/bin/velmarin" "$work/bin/"
cp -r "$BUILD_DIR/Help" "$work/"
cp "$BUILD_DIR/data/demo.fdb" "$work/data/vq.410"
pages=(${PAGES:-TabSeminaires TabZadaruvorud TabRessources TabFormateurs TabPersonnel TabContacts TabSupport TabDepenses TabOccupationSalles TabFrequentation TabRapportsFinanciers TabInfoCentre})
for page in "${pages[@]}"; do
  for lang in en fr; do
    QT_QPA_PLATFORM=offscreen "$work/bin/velmarin" --screenshot "$page" \
      "docs/screenshots/$page-$lang.png" --language "$lang" --size 1280x800
  done
done
ls -1 docs/screenshots
