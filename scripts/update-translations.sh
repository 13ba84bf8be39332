#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the editor's translations (translations/kelvo_LL.ts) up to the
# texts of its source: new texts are added unfinished, texts that are gone
# are dropped. The command-line programs and the core keep English; only
# the Qt layers are read, and the field catalogue, whose captions the
# editor shows (marked KELVO_CAPTION).
#
# Usage: scripts/update-translations.sh [OUTPUT-FOLDER]
# OUTPUT-FOLDER (default: translations/) receives the .ts files; the test
# command writes into a copy to see whether the files are up to date.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/translations}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
if [ ! -x "$lupdate" ]; then
    lupdate=$(command -v lupdate || true)
fi
if [ -z "$lupdate" ]; then
    echo "update-translations: lupdate not found (Debian: qt6-l10n-tools)" >&2
    exit 1
fi

languages=(de fr it es nl)
mkdir -p "$out"
cd "$root"
ts=()
for language in "${languages[@]}"; do
    ts+=("$out/kelvo_$language.ts")
done
# Relative paths and no line numbers keep the files' diffs to the texts.
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h -I . \
    -tr-function-alias QT_TRANSLATE_NOOP+=KELVO_CAPTION \
    ui dialogs artwork app document/field_catalogue.h document/field_catalogue.cpp \
    -ts "${ts[@]}"
