-- The demo counseling file: a small class of the introductory phase at a
-- Gymnasium, as the counseling teacher's edition delivers it. Only the base
-- tables are filled: the file has no ABP_Version yet, so the program's
-- upgrade runs when it is opened, and no plan rows (ABP_SchuelerFaecher):
-- those are created when a student is loaded, together with the transfer
-- of the language history below.
--
-- The build turns this script into build/examples/demo-class.mvd
-- (examples/mkfile.cpp).

-- The school and its counseling teacher. "Mivo" marks the file as a
-- student file (no digit: the language-sequence columns stay open).
insert into ABP_Schuldaten (Schulnr, SchulformKrz, SchulformBez, Bezeichnung1, Bezeichnung2, Bezeichnung3,
  PruefOrdnung, Kennwort, PruefPhase, BilingualSprachen, Beratungslehrer, BeratungslehrerEMail,
  ZK_Beginn_GE, ZK_Beginn_SW, AusdruckAlleFaecher, Beratungshalbjahr)
values ('Mivo', 'GY', 'Gymnasium', 'Städtisches Gymnasium am Rosenhügel', 'Rosenhügel 12',
  '45127 Essen', 'APO-GOSt(C)10/G9', NULL, 'E', '', 'Frau Dr. Katharina Lindner',
  'k.lindner@gymnasium-rosenhuegel.example.org', 'Q3', 'Q3', 'N', 'EF.1');

-- Statistics codes with their subject group and task field.
insert into ABP_Fachgruppen (Fach, Bezeichnung, FachgruppeKrz, Aufgabenfeld, Sortierung) values
  ('D',  'Deutsch',                                   'D',  1, 1),
  ('E5', 'Englisch, Beginn in Klasse 5',              'FS', 1, 2),
  ('F6', 'Französisch, Beginn in Klasse 6',           'FS', 1, 3),
  ('L6', 'Lateinisch, Beginn in Klasse 6',            'FS', 1, 4),
  ('S0', 'Spanisch, Beginn in der Einführungsphase',  'FS', 1, 5),
  ('KU', 'Kunst',                                     'MS', 1, 6),
  ('MU', 'Musik',                                     'MS', 1, 7),
  ('GE', 'Geschichte',                                'GS', 2, 1),
  ('EK', 'Erdkunde',                                  'GS', 2, 2),
  ('SW', 'Sozialwissenschaften',                      'GS', 2, 3),
  ('PL', 'Philosophie',                               'PL', 2, 4),
  ('M',  'Mathematik',                                'M',  3, 1),
  ('BI', 'Biologie',                                  'NW', 3, 2),
  ('CH', 'Chemie',                                    'NW', 3, 3),
  ('PH', 'Physik',                                    'NW', 3, 4),
  ('IF', 'Informatik',                                'NW', 3, 5),
  ('KR', 'Katholische Religionslehre',                'RE', 4, 1),
  ('ER', 'Evangelische Religionslehre',               'RE', 4, 2),
  ('SP', 'Sport',                                     'SP', 4, 3),
  ('VX', 'Vertiefungskurs',                           'VX', 5, 1),
  ('PX', 'Projektkurs',                               'PX', 5, 2);

-- The subject catalog. Offered flags per semester E1 E2 Q1 Q2 Q3 Q4;
-- LK_Moegl: may be an advanced course; Abi_Moegl: may be an Abitur subject.
insert into ABP_Faecher (ID, FachKrz, Bezeichnung, StatistikKrz, Sortierung, IstSprache, Unterichtssprache, LK_Moegl,
  E1, E2, Q1, Q2, Q3, Q4, Abi_Moegl, AlsNeueFSInSII, Leitfach, Leitfach2) values
  ( 1, 'D',  'Deutsch',                     'D',  10,  'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  ( 2, 'E',  'Englisch',                    'E5', 20,  'J', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  ( 3, 'F6', 'Französisch',                 'F6', 30,  'J', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  ( 4, 'L6', 'Latein',                      'L6', 40,  'J', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  ( 5, 'S0', 'Spanisch (neu einsetzend)',   'S0', 50,  'J', 'D', 'N', 'J','J','J','J','J','J', 'J', 'J', NULL, NULL),
  ( 6, 'KU', 'Kunst',                       'KU', 60,  'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  ( 7, 'MU', 'Musik',                       'MU', 70,  'N', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  ( 8, 'GE', 'Geschichte',                  'GE', 80,  'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  ( 9, 'EK', 'Erdkunde',                    'EK', 90,  'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  (10, 'SW', 'Sozialwissenschaften',        'SW', 100, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  (11, 'PL', 'Philosophie',                 'PL', 110, 'N', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  (12, 'M',  'Mathematik',                  'M',  120, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  (13, 'BI', 'Biologie',                    'BI', 130, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  (14, 'CH', 'Chemie',                      'CH', 140, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  (15, 'PH', 'Physik',                      'PH', 150, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  (16, 'IF', 'Informatik',                  'IF', 160, 'N', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  (17, 'KR', 'Katholische Religionslehre',  'KR', 170, 'N', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  (18, 'ER', 'Evangelische Religionslehre', 'ER', 180, 'N', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL),
  (19, 'SP', 'Sport',                       'SP', 190, 'N', 'D', 'N', 'J','J','J','J','J','J', 'N', 'N', NULL, NULL),
  (20, 'VM', 'Vertiefung Mathematik',       'VX', 200, 'N', 'D', 'N', 'J','J','N','N','N','N', 'N', 'N', NULL, NULL),
  (21, 'VD', 'Vertiefung Deutsch',          'VX', 210, 'N', 'D', 'N', 'J','J','N','N','N','N', 'N', 'N', NULL, NULL),
  (22, 'PXN', 'Projektkurs Naturwissenschaften', 'PX', 220, 'N', 'D', 'N', 'N','N','J','J','N','N', 'N', 'N', 'BI', 'CH');

-- Course types: advanced and additional courses only in the qualification phase.
insert into ABP_Kursarten (Kursart, Klartext, E1, E2, Q1, Q2, Q3, Q4, Sortierung) values
  ('S',  'schriftlich',   'J','J','J','J','J','J', 1),
  ('M',  'mündlich',      'J','J','J','J','J','J', 2),
  ('LK', 'Leistungskurs', 'N','N','J','J','J','J', 3),
  ('ZK', 'Zusatzkurs',    'N','N','J','J','J','J', 4);

-- Pairs that cannot be taken together over the whole course: the two
-- religions, and subjects that the timetable puts into the same block.
insert into ABP_NichtMoeglAbiFachKombi (Fach1_Krz, Fach2_Krz, Fach1_ID, Fach2_ID, Kursart1, Kursart2, Phase, PK, Typ) values
  ('KR', 'ER', 17, 18, NULL, NULL, 'E1Q4', '17--18--', '-'),
  ('PL', 'IF', 11, 16, NULL, NULL, 'E1Q4', '11--16--', '-'),
  ('EK', 'CH',  9, 14, NULL, NULL, 'E1Q4', '9--14--',  '-');

-- The class. Geschlecht: 3 = male, 4 = female.
insert into ABP_Schueler (ID, Name, Vorname, Klasse, Geschlecht, SPP, Bilingual, Sportattest, PruefOrdnung,
  Beratungslehrer) values
  (1, 'Becker',   'Lukas',  'EF', 3, 'N', '-', 'N', 'APO-GOSt(C)10/G9', 'Frau Dr. Katharina Lindner'),
  (2, 'D''Angelo', 'Giulia', 'EF', 4, 'N', '-', 'N', 'APO-GOSt(C)10/G9', 'Frau Dr. Katharina Lindner'),
  (3, 'Schmidt',  'Hannah', 'EF', 4, 'N', '-', 'N', 'APO-GOSt(C)10/G9', 'Frau Dr. Katharina Lindner'),
  (4, 'Yılmaz',   'Emre',   'EF', 3, 'N', '-', 'N', 'APO-GOSt(C)10/G9', 'Frau Dr. Katharina Lindner'),
  (5, 'Müller',   'Sophie', 'EF', 4, 'N', '-', 'N', 'APO-GOSt(C)10/G9', 'Frau Dr. Katharina Lindner'),
  (6, 'Wagner',   'Jonas',  'EF', 3, 'N', '-', 'N', 'APO-GOSt(C)10/G9', 'Frau Dr. Katharina Lindner'),
  (7, 'Nowak',    'Lena',   'EF', 4, 'N', '-', 'N', 'APO-GOSt(C)10/G9', 'Frau Dr. Katharina Lindner');

-- Language histories from the lower secondary school. The codes are the
-- school administration's, not always the catalog's: "E" with the year,
-- "L5" for Latin begun in class 5, "F8" for French begun in class 8; the
-- transfer maps each onto the school's language subject.
insert into ABP_SchuelerSprachenfolge (Schueler_ID, FachKrz, StatistikKrz, Reihenfolge, JahrgangVon, AbschnittVon) values
  (1, 'E',  'E5', '1', 5, 1),
  (1, 'L6', 'L6', '2', 6, 1),
  (1, 'F8', 'F8', '3', 8, 1),
  (2, 'E5', 'E',  '1', 5, 1),
  (2, 'F6', 'F6', '2', 6, 1),
  (3, 'E',  'E5', '1', 5, 1),
  (3, 'F6', 'F6', '2', 6, 1),
  (3, 'L8', 'L8', '3', 8, 1),
  (4, 'E',  'E5', '1', 5, 1),
  (4, 'L6', 'L6', '2', 6, 1),
  (5, 'L5', 'L5', '1', 5, 1),
  (5, 'E6', 'E6', '2', 6, 1),
  (6, 'E',  'E5', '1', 5, 1),
  (6, 'F6', 'F6', '2', 6, 2),
  (7, 'E',  'E5', '1', 5, 1),
  (7, 'L6', 'L6', '2', 6, 1);
