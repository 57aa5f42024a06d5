#!/usr/bin/env bash
# Times `mivo-cli clear --from E1` and `--from Q1` on one student whose
# plan holds many rows (1,000 and 5,000 by default): the clearing gesture
# stores every row with its rules, and reads the plan once at its end.
#
#   bench/clear-large-plan.sh [BUILD_DIR] [ROWS...]
#
# BUILD_DIR (default: build) holds src/cli/mivo-cli, examples/mivo-mkfile
# and the generated bench/class-1000.sql (40,000 plan rows of 1,000
# students). The first ROWS plan rows of the class are given to one student.
set -euo pipefail

build=${1:-build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 5000)
cli=$build/src/cli/mivo-cli
mkfile=$build/examples/mivo-mkfile
sql=$build/bench/class-1000.sql
for f in "$cli" "$mkfile" "$sql"; do
  [ -e "$f" ] || { echo "Fehlt: $f (mit den Benchmarks bauen: cmake --build $build)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

timed() {
  local start end ms
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  ms=$(((end - start) / 1000000))
  printf '%d.%03d s' $((ms / 1000)) $((ms % 1000))
}

for rows in "${sizes[@]}"; do
  file=$work/plan-$rows.mvd
  "$mkfile" "$file" "$sql"
  id=$("$cli" sql "$file" "select min(ID) from ABP_Schueler")
  "$cli" sql "$file" "update ABP_SchuelerFaecher set Schueler_ID=$id where ID in (select ID from ABP_SchuelerFaecher \
    order by ID limit $rows); delete from ABP_SchuelerFaecher where Schueler_ID=$id and ID not in (select ID from \
    ABP_SchuelerFaecher order by ID limit $rows); delete from ABP_Schueler where ID<>$id" >/dev/null
  # One untimed opening: the upgrade and the completion of the plan.
  "$cli" check "$file" >/dev/null
  n=$("$cli" sql "$file" "select count(*) from ABP_SchuelerFaecher where Schueler_ID=$id")
  printf 'Zeilen: %d, clear --from E1: %s, clear --from Q1: %s\n' "$n" \
    "$(timed "$cli" clear "$file" --from E1)" "$(timed "$cli" clear "$file" --from Q1)"
done
