#!/usr/bin/env bash
# Lays out every C++ file of the tree (those git tracks, and new ones it does not ignore) by
# .clang-format, with clang-format 14:
#   tools/format.sh            rewrites the files in place
#   tools/format.sh --check    changes nothing; lists the files that differ and fails if any does
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
case "${1:-}" in
    "") ;;
    --check) check=true ;;
    *) echo "usage: tools/format.sh [--check]" >&2; exit 2 ;;
esac

bash tools/install-deps.sh format
formatter=clang-format-14

files=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] && files+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')

if ! $check; then
    "$formatter" -i --style=file "${files[@]}"
    exit 0
fi

status=0
for file in "${files[@]}"; do
    if ! "$formatter" --style=file "$file" | cmp -s - "$file"; then
        echo "format: $file differs from .clang-format (run tools/format.sh)"
        status=1
    fi
done
exit $status
