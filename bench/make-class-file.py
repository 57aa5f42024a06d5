#!/usr/bin/env python3
"""Writes the SQL of a large class file for the benchmarks.

The file is what the counseling teacher's edition delivers for a whole
year group: a catalog of 40 subjects, N students (1,000 by default) with a
language history of two or three entries each, and the plan rows of every
student already filled with realistic course types (N x 40 rows), so that
reducing the file to one student has much to delete.

The output is deterministic (fixed seed): the same arguments give the same
file. Standard library only.

    make-class-file.py --out class-1000.sql [--students 1000] [--seed 1]
"""

import argparse
import random
import sys

REGULATION = "APO-GOSt(C)10/G9"

# Statistics code -> (name, subject group, task field, order in the group).
GROUPS = [
    ("D", "Deutsch", "D", 1, 1),
    ("E5", "Englisch, Beginn in Klasse 5", "FS", 1, 2),
    ("F6", "Französisch, Beginn in Klasse 6", "FS", 1, 3),
    ("L6", "Lateinisch, Beginn in Klasse 6", "FS", 1, 4),
    ("S8", "Spanisch, Beginn in Klasse 8", "FS", 1, 5),
    ("S0", "Spanisch, Beginn in der Einführungsphase", "FS", 1, 6),
    ("I0", "Italienisch, Beginn in der Einführungsphase", "FS", 1, 7),
    ("C0", "Chinesisch, Beginn in der Einführungsphase", "FS", 1, 8),
    ("N0", "Niederländisch, Beginn in der Einführungsphase", "FS", 1, 9),
    ("KU", "Kunst", "MS", 1, 10),
    ("MU", "Musik", "MS", 1, 11),
    ("LI", "Literatur", "ME", 1, 12),
    ("IV", "Instrumentalpraktischer Kurs", "ME", 1, 13),
    ("GE", "Geschichte", "GS", 2, 1),
    ("EK", "Erdkunde", "GS", 2, 2),
    ("SW", "Sozialwissenschaften", "GS", 2, 3),
    ("PA", "Erziehungswissenschaft", "GS", 2, 4),
    ("PS", "Psychologie", "GS", 2, 5),
    ("RK", "Rechtskunde", "GS", 2, 6),
    ("PL", "Philosophie", "PL", 2, 7),
    ("M", "Mathematik", "M", 3, 1),
    ("BI", "Biologie", "NW", 3, 2),
    ("CH", "Chemie", "NW", 3, 3),
    ("PH", "Physik", "NW", 3, 4),
    ("IF", "Informatik", "NW", 3, 5),
    ("TC", "Technik", "NW", 3, 6),
    ("KR", "Katholische Religionslehre", "RE", 4, 1),
    ("ER", "Evangelische Religionslehre", "RE", 4, 2),
    ("IR", "Islamische Religionslehre", "RE", 4, 3),
    ("HR", "Orthodoxe Religionslehre", "RE", 4, 4),
    ("SP", "Sport", "SP", 4, 5),
    ("VX", "Vertiefungskurs", "VX", 5, 1),
    ("PX", "Projektkurs", "PX", 5, 2),
]

ALL = "JJJJJJ"
EF_ONLY = "JJNNNN"
Q_ONLY = "NNJJJJ"
Q1_ONLY = "NNJJNN"

# FachKrz, name, statistics code, language?, teaching language, LK?,
# offered E1..Q4, Abitur?, new language in SII?, lead subjects.
CATALOG = [
    ("D", "Deutsch", "D", False, "D", True, ALL, True, False, None, None),
    ("E", "Englisch", "E5", True, "D", True, ALL, True, False, None, None),
    ("F6", "Französisch", "F6", True, "D", True, ALL, True, False, None, None),
    ("L6", "Latein", "L6", True, "D", True, ALL, True, False, None, None),
    ("S8", "Spanisch (ab Klasse 8)", "S8", True, "D", False, ALL, True, False, None, None),
    ("S0", "Spanisch (neu einsetzend)", "S0", True, "D", False, ALL, True, True, None, None),
    ("I0", "Italienisch (neu einsetzend)", "I0", True, "D", False, ALL, True, True, None, None),
    ("C0", "Chinesisch (neu einsetzend)", "C0", True, "D", False, ALL, True, True, None, None),
    ("N0", "Niederländisch (neu einsetzend)", "N0", True, "D", False, ALL, True, True, None, None),
    ("KU", "Kunst", "KU", False, "D", True, ALL, True, False, None, None),
    ("MU", "Musik", "MU", False, "D", False, ALL, True, False, None, None),
    ("LI", "Literatur", "LI", False, "D", False, Q1_ONLY, False, False, None, None),
    ("IV", "Instrumentalpraktischer Kurs", "IV", False, "D", False, Q1_ONLY, False, False, None, None),
    ("GE", "Geschichte", "GE", False, "D", True, ALL, True, False, None, None),
    ("GEE", "Geschichte (bilingual Englisch)", "GE", False, "E", True, ALL, True, False, None, None),
    ("EK", "Erdkunde", "EK", False, "D", True, ALL, True, False, None, None),
    ("EKE", "Erdkunde (bilingual Englisch)", "EK", False, "E", False, ALL, True, False, None, None),
    ("SW", "Sozialwissenschaften", "SW", False, "D", True, ALL, True, False, None, None),
    ("PA", "Erziehungswissenschaft", "PA", False, "D", True, ALL, True, False, None, None),
    ("PS", "Psychologie", "PS", False, "D", False, ALL, True, False, None, None),
    ("RK", "Rechtskunde", "RK", False, "D", False, ALL, True, False, None, None),
    ("PL", "Philosophie", "PL", False, "D", False, ALL, True, False, None, None),
    ("M", "Mathematik", "M", False, "D", True, ALL, True, False, None, None),
    ("BI", "Biologie", "BI", False, "D", True, ALL, True, False, None, None),
    ("BIE", "Biologie (bilingual Englisch)", "BI", False, "E", False, ALL, True, False, None, None),
    ("CH", "Chemie", "CH", False, "D", True, ALL, True, False, None, None),
    ("PH", "Physik", "PH", False, "D", True, ALL, True, False, None, None),
    ("IF", "Informatik", "IF", False, "D", False, ALL, True, False, None, None),
    ("TC", "Technik", "TC", False, "D", False, ALL, True, False, None, None),
    ("KR", "Katholische Religionslehre", "KR", False, "D", False, ALL, True, False, None, None),
    ("ER", "Evangelische Religionslehre", "ER", False, "D", False, ALL, True, False, None, None),
    ("IR", "Islamische Religionslehre", "IR", False, "D", False, ALL, True, False, None, None),
    ("HR", "Orthodoxe Religionslehre", "HR", False, "D", False, ALL, True, False, None, None),
    ("SP", "Sport", "SP", False, "D", False, ALL, False, False, None, None),
    ("VM", "Vertiefung Mathematik", "VX", False, "D", False, EF_ONLY, False, False, None, None),
    ("VD", "Vertiefung Deutsch", "VX", False, "D", False, EF_ONLY, False, False, None, None),
    ("VE", "Vertiefung Englisch", "VX", False, "D", False, EF_ONLY, False, False, None, None),
    ("PXN", "Projektkurs Naturwissenschaften", "PX", False, "D", False, Q1_ONLY, False, False, "BI", "CH"),
    ("PXG", "Projektkurs Geschichte und Politik", "PX", False, "D", False, Q1_ONLY, False, False, "GE", "SW"),
    ("PXK", "Projektkurs Kunst und Musik", "PX", False, "D", False, Q1_ONLY, False, False, "KU", "MU"),
]
assert len(CATALOG) == 40

FAMILY_NAMES = [
    "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz", "Hoffmann",
    "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Schwarz", "Zimmermann",
    "Braun", "Krüger", "Hofmann", "Hartmann", "Lange", "Schmitt", "Werner", "Krause", "Meier", "Lehmann",
    "Yılmaz", "Kaya", "Nowak", "Kowalski", "D'Angelo", "O'Brien", "Rossi", "Popescu", "Öztürk", "Petrović",
]
GIVEN_NAMES_M = ["Lukas", "Jonas", "Leon", "Finn", "Elias", "Noah", "Paul", "Ben", "Emre", "Luca", "Mats", "Jan"]
GIVEN_NAMES_F = ["Hannah", "Sophie", "Lena", "Emma", "Mia", "Lea", "Marie", "Giulia", "Zeynep", "Clara", "Ida", "Nele"]


def q(value):
    """An SQL literal: NULL, a number, or a text in apostrophes."""
    if value is None:
        return "NULL"
    if isinstance(value, int):
        return str(value)
    return "'" + str(value).replace("'", "''") + "'"


def flag(b):
    return "J" if b else "N"


def insert_rows(out, table, columns, rows, chunk=250):
    head = "insert into %s (%s) values\n" % (table, ", ".join(columns))
    for start in range(0, len(rows), chunk):
        part = rows[start:start + chunk]
        out.write(head)
        out.write(",\n".join("  (" + ", ".join(q(v) for v in row) + ")" for row in part))
        out.write(";\n")


def plan_of(rng, languages):
    """Course types E1..Q4 and Abitur number per FachKrz for one student."""
    plan = {}

    def take(krz, e, qq, abi=None):
        plan[krz] = (list(e) + list(qq), abi)

    # Two advanced courses: German, English, mathematics, a science or a
    # social science; the rest written or oral basic courses.
    lk_pool = ["D", "E", "M", "BI", "GE", "SW", "PH", "CH", "EK", "KU"]
    lk1, lk2 = rng.sample(lk_pool, 2)
    abi3, abi4 = rng.sample([k for k in ["D", "E", "M", "BI", "GE", "SW", "PL", "KR", "ER", "PA"]
                             if k not in (lk1, lk2)], 2)

    def q_types(krz, default):
        if krz in (lk1, lk2):
            return ["LK"] * 4
        if krz == abi3:
            return ["S"] * 4
        if krz == abi4:
            return ["S", "S", "S", "M"]
        return default

    def abitur(krz):
        return {lk1: 1, lk2: 2, abi3: 3, abi4: 4}.get(krz, 0)

    for krz in ("D", "M"):
        take(krz, ["S", "S"], q_types(krz, ["S", "S", "M", "M"]), abitur(krz))
    take("E", ["S", "S"], q_types("E", ["M", "M", "M", "M"]), abitur("E"))
    # The second language of lower secondary school, or a new one.
    second = languages[1]
    if rng.random() < 0.5:
        take(second, ["S", "S"], ["M", "M", None, None], 0)
    else:
        new = rng.choice(["S0", "I0", "C0", "N0"])
        take(new, ["S", "S"], ["S", "S", "S", "S"], 0)
    kumu = rng.choice(["KU", "MU"])
    take(kumu, ["M", "M"], q_types(kumu, ["M", "M", None, None]), abitur(kumu))
    gw = rng.choice(["SW", "EK", "PA"])
    take("GE", ["M", "M"], q_types("GE", [None, None, "ZK", "ZK"]), abitur("GE"))
    take(gw, ["M", "M"], q_types(gw, ["M", "M", "M", "M"]), abitur(gw))
    for nw in rng.sample(["BI", "CH", "PH", "IF"], 2):
        take(nw, ["S", "M"], q_types(nw, ["M", "M", "M", "M"]), abitur(nw))
    rel = rng.choice(["KR", "ER", "ER", "KR", "PL", "IR"])
    take(rel, ["M", "M"], q_types(rel, ["M", "M", "M", "M"]), abitur(rel))
    take("SP", ["M", "M"], ["M", "M", "M", "M"], 0)
    take(rng.choice(["VM", "VD", "VE"]), ["M", "M"], [None] * 4, 0)
    if rng.random() < 0.3:
        take(rng.choice(["PXN", "PXG", "PXK", "LI"]), [None, None], ["M", "M", None, None], 0)
    # The four Abitur subjects are taken in any case.
    for krz in (lk1, lk2, abi3, abi4):
        if krz not in plan:
            take(krz, ["S", "S"], q_types(krz, None), abitur(krz))
    # Files of older editions now and then hold a blank instead of an empty
    # cell.
    if rng.random() < 0.05:
        krz = rng.choice(list(plan))
        types, abi = plan[krz]
        plan[krz] = ([t if t is not None else " " for t in types], abi)
    return plan


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--students", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)

    group_of = {g[0]: g for g in GROUPS}
    with open(args.out, "w", encoding="utf-8", newline="\n") as out:
        out.write("-- Generated by bench/make-class-file.py: %d students x %d subjects.\n"
                  % (args.students, len(CATALOG)))
        out.write("insert into ABP_Schuldaten (Schulnr, SchulformKrz, SchulformBez, Bezeichnung1, Bezeichnung2, "
                  "PruefOrdnung, BilingualSprachen, Beratungslehrer, BeratungslehrerEMail, ZK_Beginn_GE, "
                  "ZK_Beginn_SW, Beratungshalbjahr) values ('Mivo', 'GY', 'Gymnasium', "
                  "'Städtisches Gymnasium Mitte', 'Jahrgangsstufe EF', %s, 'E', 'Herr Jan Vogel', "
                  "'j.vogel@gymnasium-mitte.example.org', 'Q3', 'Q3', 'EF.1');\n" % q(REGULATION))
        insert_rows(out, "ABP_Fachgruppen", ["Fach", "Bezeichnung", "FachgruppeKrz", "Aufgabenfeld", "Sortierung"],
                    [list(g) for g in GROUPS])
        faecher = []
        for i, (krz, name, stat, lang, usp, lk, offer, abi, neu, lf1, lf2) in enumerate(CATALOG, start=1):
            faecher.append([i, krz, name, stat, i * 10, flag(lang), usp, flag(lk)] + list(offer)
                           + [flag(abi), flag(neu), lf1, lf2])
        insert_rows(out, "ABP_Faecher",
                    ["ID", "FachKrz", "Bezeichnung", "StatistikKrz", "Sortierung", "IstSprache", "Unterichtssprache",
                     "LK_Moegl", "E1", "E2", "Q1", "Q2", "Q3", "Q4", "Abi_Moegl", "AlsNeueFSInSII", "Leitfach",
                     "Leitfach2"], faecher)
        insert_rows(out, "ABP_Kursarten", ["Kursart", "Klartext", "E1", "E2", "Q1", "Q2", "Q3", "Q4", "Sortierung"],
                    [["S", "schriftlich"] + list("JJJJJJ") + [1], ["M", "mündlich"] + list("JJJJJJ") + [2],
                     ["LK", "Leistungskurs"] + list("NNJJJJ") + [3], ["ZK", "Zusatzkurs"] + list("NNJJJJ") + [4]])
        ids = {row[1]: row[0] for row in faecher}
        pairs = [("KR", "ER"), ("KR", "IR"), ("ER", "IR"), ("PL", "IF"), ("EK", "CH"), ("GE", "GEE"), ("BI", "BIE")]
        insert_rows(out, "ABP_NichtMoeglAbiFachKombi",
                    ["Fach1_Krz", "Fach2_Krz", "Fach1_ID", "Fach2_ID", "Phase", "PK", "Typ"],
                    [[a, b, ids[a], ids[b], "E1Q4", "%d--%d--" % tuple(sorted((ids[a], ids[b]))), "-"]
                     for a, b in pairs])

        students, history, plan_rows = [], [], []
        row_id = 0
        for sid in range(1, args.students + 1):
            male = rng.random() < 0.5
            students.append([sid, rng.choice(FAMILY_NAMES), rng.choice(GIVEN_NAMES_M if male else GIVEN_NAMES_F),
                             "EF%s" % "abcd"[sid % 4], 3 if male else 4, "N", "-", "N", REGULATION])
            # English from 5 (under varying codes), a second language from
            # 6, now and then a third one from 8.
            second = rng.choice(["F6", "L6"])
            langs = ["E", second]
            history.append([sid, rng.choice(["E", "E5"]), rng.choice(["E5", "E"]), "1", 5, 1])
            history.append([sid, second, second, "2", 6, 1])
            if rng.random() < 0.4:
                third = rng.choice(["S8", "F8", "L8"])
                history.append([sid, third, third, "3", 8, 1])
            plan = plan_of(rng, langs)
            for fid, (krz, _, stat, *_rest) in enumerate(CATALOG, start=1):
                row_id += 1
                types, abi = plan.get(krz, ([None] * 6, 0))
                g = group_of[stat]
                plan_rows.append([row_id, sid, fid, krz] + types + [abi] + ["N"] * 7 + [g[3], g[2], fid * 10])
        insert_rows(out, "ABP_Schueler",
                    ["ID", "Name", "Vorname", "Klasse", "Geschlecht", "SPP", "Bilingual", "Sportattest",
                     "PruefOrdnung"], students)
        insert_rows(out, "ABP_SchuelerSprachenfolge",
                    ["Schueler_ID", "FachKrz", "StatistikKrz", "Reihenfolge", "JahrgangVon", "AbschnittVon"], history)
        insert_rows(out, "ABP_SchuelerFaecher",
                    ["ID", "Schueler_ID", "Fach_ID", "FachKrz", "Kursart_E1", "Kursart_E2", "Kursart_Q1",
                     "Kursart_Q2", "Kursart_Q3", "Kursart_Q4", "AbiturFach", "Konflikt_E1", "Konflikt_E2",
                     "Konflikt_Q1", "Konflikt_Q2", "Konflikt_Q3", "Konflikt_Q4", "Konflikt_AF", "Aufgabenfeld",
                     "Fachgruppe", "Sortierung"], plan_rows)
    return 0


if __name__ == "__main__":
    sys.exit(main())
