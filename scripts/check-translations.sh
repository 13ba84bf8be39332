#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless every text of the editor has a finished translation in each
# of its languages: no entry of translations/kelvo_LL.ts is unfinished or
# kept for a text that is gone, and lupdate, run over the source into a
# copy, finds nothing to add or drop (a text changed in the source without
# its translation). Names each entry that is missing.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The .ts entries of one kind ("unfinished", "vanished", "obsolete"), each
# as its context and source text.
entries_of_kind() {
    awk -v kind="$2" '
        /<name>/ { context = $0; gsub(/.*<name>|<\/name>.*/, "", context) }
        /<source>/ { source = $0; gsub(/.*<source>|<\/source>.*/, "", source) }
        index($0, "<translation type=\"" kind "\"") { print "  " context ": " source }
    ' "$1"
}

# Every entry, as its context and source text, sorted.
all_entries() {
    awk '
        /<name>/ { context = $0; gsub(/.*<name>|<\/name>.*/, "", context) }
        /<source>/ { source = $0; gsub(/.*<source>|<\/source>.*/, "", source) }
        /<\/message>/ { print "  " context ": " source }
    ' "$1" | LC_ALL=C sort
}

failed=0
cp "$root"/translations/kelvo_*.ts "$scratch/"
bash "$root/scripts/update-translations.sh" "$scratch"
for ts in "$root"/translations/kelvo_*.ts; do
    name=$(basename "$ts")
    for kind in unfinished vanished obsolete; do
        listed=$(entries_of_kind "$ts" "$kind")
        if [ -n "$listed" ]; then
            echo "$name: $(printf '%s\n' "$listed" | wc -l) $kind entries:" >&2
            printf '%s\n' "$listed" >&2
            failed=1
        fi
    done
    if ! cmp -s "$ts" "$scratch/$name"; then
        echo "$name does not match the texts of the source (scripts/update-translations.sh):" >&2
        echo " texts of the source it lacks:" >&2
        LC_ALL=C comm -13 <(all_entries "$ts") <(all_entries "$scratch/$name") >&2
        echo " texts it holds that the source no longer has:" >&2
        LC_ALL=C comm -23 <(all_entries "$ts") <(all_entries "$scratch/$name") >&2
        failed=1
    fi
done
if [ "$failed" -ne 0 ]; then
    exit 1
fi
echo "every text of the editor is translated into each of its languages"
