#!/usr/bin/env bash
# Times `mivo-cli check --all-students` over the 1,000-student class file
# and reports the total (goal: 0.3 seconds for the class); with
# --einzeln also one `mivo-cli check --student ID` process per student.
#
#   bench/check-class-file.sh [BUILD_DIR] [--einzeln]
#
# BUILD_DIR (default: build) is a build folder with the benchmarks enabled:
# it holds src/cli/mivo-cli, examples/mivo-mkfile and the generated
# bench/class-1000.sql. The class file is made from that SQL in a
# temporary folder. Like the files the teacher's edition delivers, it has
# no index on Schueler_ID; one untimed run first lets the upgrade of the
# delivered file happen (it adds those indexes), as it happens once when
# the file is first opened. Each check
# opens the file, loads the student as the window does (with the first
# check run of the default phase) and runs the check.
set -euo pipefail

. "$(dirname "$0")/class-file-tools.sh" "${1:-build}"
file=$work/jahrgang.mvd
"$mkfile" "$file" "$sql"

ids=$("$cli" sql "$file" "select ID from ABP_Schueler order by ID")
count=$(wc -w <<<"$ids")
first=$(head -n1 <<<"$ids")
"$cli" check "$file" --student "$first" >/dev/null

# The whole class in one run: every student loaded and checked as the
# window would, the file not reduced.
start=$(date +%s%N)
"$cli" check "$file" --all-students --json >"$work/alle.json"
end=$(date +%s%N)
checked=$(wc -l <"$work/alle.json")
ms=$(((end - start) / 1000000))
printf 'Schüler: %d, geprüft in einem Lauf: %d\n' "$count" "$checked"
printf 'Gesamtzeit: %d.%03d s, je Schüler: %d.%03d ms\n' $((ms / 1000)) $((ms % 1000)) \
  $((ms / count)) $(((ms * 1000 / count) % 1000))
[ "$checked" -eq "$count" ] || exit 1

# One process per student, with --einzeln: every run opens the encrypted
# file anew (key derivation and the opening's normalisations dominate).
if [ "${2:-}" = "--einzeln" ]; then
  start=$(date +%s%N)
  failed=0
  for id in $ids; do
    "$cli" check "$file" --student "$id" >/dev/null || failed=$((failed + 1))
  done
  end=$(date +%s%N)
  ms=$(((end - start) / 1000000))
  printf 'Einzeln: %d.%03d s, je Schüler: %d ms, fehlgeschlagen: %d\n' $((ms / 1000)) $((ms % 1000)) \
    $((ms / count)) "$failed"
  [ "$failed" -eq 0 ]
fi
