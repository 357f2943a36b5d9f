#!/usr/bin/env bash
# Brings the translation files up to date with the texts in src/: new texts are
# added unfinished (translate them, with Qt Linguist or by hand), texts no longer
# in the code are dropped. No line numbers are kept, so that merges stay quiet.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
for ts in src/resources/translations/*.ts; do
    "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h src -ts "$ts"
done
