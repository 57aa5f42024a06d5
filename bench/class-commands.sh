#!/usr/bin/env bash
# Times the counseling teacher's commands (goals: `class collect` of 30
# returned packed files within 1 s; `class report` of the 1,000-student
# class file, with the re-check of every student, the tables, the chart and
# the PDF, within 2 s).
#
#   bench/class-commands.sh [BUILD_DIR]
#
# BUILD_DIR (default: build) holds src/cli/mivo-cli, examples/mivo-mkfile
# and the generated bench/class-1000.sql. Setting up the 30 returned files
# (each chosen, clicked and packed as the student's program does) is not
# timed.
set -euo pipefail

. "$(dirname "$0")/class-file-tools.sh" "${1:-build}"
# Wall time, and the processor time of the command (user + system), which
# stays meaningful on a machine that other work keeps busy.
TIMEFORMAT='%R s (Prozessorzeit %U s + %S s)'

# ---- class collect of 30 returned packed files
klasse=$work/klasse.mvd
"$cli" class new "$klasse" --schulform GY --schule "Gymnasium Benchmark" \
  --lehrer "Frau Lindner" --email lindner@example.org >/dev/null
{
  echo "Name;Vorname;Klasse;Geschlecht;Pruefungsordnung;Sprache1;Reihenfolge1;Jahrgang1"
  for i in $(seq 1 30); do echo "Schüler$i;Vorname$i;EF;w;;E;1;5"; done
} >"$work/schueler.csv"
"$cli" class import "$klasse" "$work/schueler.csv" >/dev/null
mkdir -p "$work/rueck"
for i in $(seq 1 30); do
  mkdir -p "$work/s$i"
  cp "$klasse" "$work/s$i/klasse.mvd"
  own=$("$cli" choose "$work/s$i/klasse.mvd" --student "$i")
  "$cli" click "$own" M Q1 >/dev/null
  "$cli" pack "$own"
  mv "$own" "$work/rueck/"
done
printf 'class collect, 30 gepackte Dateien: '
time "$cli" class collect "$klasse" "$work/rueck" >"$work/collect.txt"
taken=$(grep -c $'\tübernommen\t' "$work/collect.txt" || true)
printf 'class collect: %d von 30 übernommen\n' "$taken"
[ "$taken" -eq 30 ] || exit 1

# ---- class report of the 1,000-student class file
jahrgang=$work/jahrgang.mvd
"$mkfile" "$jahrgang" "$sql"
# One untimed opening first: the upgrade of the delivered file happens once.
first=$("$cli" sql "$jahrgang" "select min(ID) from ABP_Schueler")
"$cli" check "$jahrgang" --student "$first" >/dev/null
printf 'class report, 1000 Schüler: '
time "$cli" class report "$jahrgang" --pdf "$work/bericht.pdf" --csv "$work/bedarf.csv" >/dev/null 2>&1
printf 'class report: %s Schüler, PDF %d Bytes\n' \
  "$("$cli" sql "$jahrgang" "select count(*) from ABP_Schueler")" "$(stat -c %s "$work/bericht.pdf")"
