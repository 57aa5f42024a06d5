-- The demo counseling file of a Weiterbildungskolleg (school form "WB"):
-- college students ("APO-WBK10-KL") and evening grammar school students
-- ("APO-WBK10-AG"), as the counseling teacher's edition delivers the file.
-- The file has no ABP_Version yet, so the program's upgrade runs when it is
-- opened. Three students come with the plan their counseling teacher
-- entered; the others get their plan rows when they are loaded, together
-- with the transfer of the language history below.
--
-- The build turns this script into build/examples/demo-college.mvd
-- (examples/mkfile.cpp).

-- The weekly hours of a subject in EF.1, EF.2 and the qualification phase
-- belong to the college's catalog, but they are columns that the upgrade
-- adds to older files. The delivered file carries them already, as the
-- edition of a college writes them; the upgrade then finds them present
-- and keeps their values.
alter table ABP_Faecher add column E1_WStd integer;
alter table ABP_Faecher add column E2_WStd integer;
alter table ABP_Faecher add column Q_WStd integer;

-- The college and its counseling teacher. "Mivo" marks the file as a
-- student file (no digit: the language-sequence columns stay open).
insert into ABP_Schuldaten (Schulnr, SchulformKrz, SchulformBez, Bezeichnung1, Bezeichnung2, Bezeichnung3,
  PruefOrdnung, Kennwort, PruefPhase, BilingualSprachen, Beratungslehrer, BeratungslehrerEMail,
  ZK_Beginn_GE, ZK_Beginn_SW, AusdruckAlleFaecher, Beratungshalbjahr)
values ('Mivo', 'WB', 'Weiterbildungskolleg', 'Städtisches Weiterbildungskolleg Am Kanal',
  'Abendgymnasium und Kolleg', 'Kanalstraße 21, 44147 Dortmund', 'APO-WBK10-KL', NULL, 'E', '',
  'Herr Stefan Brandt', 's.brandt@wbk-am-kanal.example.org', NULL, NULL, 'N', 'EF.1');

-- Statistics codes with their subject group and task field. History and
-- social sciences are one subject in the introductory phase ("GW", a group
-- of its own); the further social sciences form the group "GS".
insert into ABP_Fachgruppen (Fach, Bezeichnung, FachgruppeKrz, Aufgabenfeld, Sortierung) values
  ('D',  'Deutsch',                                   'D',  1, 1),
  ('E5', 'Englisch, Beginn in Klasse 5',              'FS', 1, 2),
  ('F6', 'Französisch, Beginn in Klasse 6',           'FS', 1, 3),
  ('S0', 'Spanisch, Beginn in der Einführungsphase',  'FS', 1, 4),
  ('KU', 'Kunst',                                     'MS', 1, 5),
  ('GW', 'Geschichte/Sozialwissenschaften',           'GW', 2, 1),
  ('SW', 'Sozialwissenschaften',                      'GS', 2, 2),
  ('PA', 'Erziehungswissenschaft',                    'GS', 2, 3),
  ('PS', 'Psychologie',                               'GS', 2, 4),
  ('PL', 'Philosophie',                               'PL', 2, 5),
  ('M',  'Mathematik',                                'M',  3, 1),
  ('BI', 'Biologie',                                  'NW', 3, 2),
  ('CH', 'Chemie',                                    'NW', 3, 3),
  ('PH', 'Physik',                                    'NW', 3, 4),
  ('IF', 'Informatik',                                'WN', 3, 5),
  ('KR', 'Katholische Religionslehre',                'RE', 4, 1),
  ('ER', 'Evangelische Religionslehre',               'RE', 4, 2),
  ('VX', 'Vertiefungskurs',                           'VX', 5, 1),
  ('PX', 'Projektkurs',                               'PX', 5, 2);

-- The subject catalog. Offered flags per semester E1 E2 Q1 Q2 Q3 Q4;
-- LK_Moegl: may be an advanced course; Abi_Moegl: may be an Abitur subject;
-- weekly hours of EF.1, EF.2 and a course of the qualification phase
-- (German, mathematics, languages, advanced and deepening courses have
-- the hours of the regulation, so the catalog gives none for them).
insert into ABP_Faecher (ID, FachKrz, Bezeichnung, StatistikKrz, Sortierung, IstSprache, Unterichtssprache, LK_Moegl,
  E1, E2, Q1, Q2, Q3, Q4, Abi_Moegl, AlsNeueFSInSII, Leitfach, Leitfach2, E1_WStd, E2_WStd, Q_WStd) values
  ( 1, 'D',   'Deutsch',                          'D',  10,  'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, NULL, NULL, NULL),
  ( 2, 'E',   'Englisch',                         'E5', 20,  'J', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, NULL, NULL, 3),
  ( 3, 'F',   'Französisch',                      'F6', 30,  'J', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, NULL, NULL, 3),
  ( 4, 'S',   'Spanisch (neu einsetzend)',        'S0', 40,  'J', 'D', 'N', 'J','J','J','J','J','J', 'J', 'J', NULL, NULL, NULL, NULL, 4),
  ( 5, 'KU',  'Kunst',                            'KU', 50,  'N', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, 2, 2, 3),
  ( 6, 'GW',  'Geschichte/Sozialwissenschaften',  'GW', 60,  'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, 3, 3, 3),
  ( 7, 'SW',  'Sozialwissenschaften',             'SW', 70,  'N', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, 2, 2, 3),
  ( 8, 'PA',  'Erziehungswissenschaft',           'PA', 80,  'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, 2, 2, 3),
  ( 9, 'PS',  'Psychologie',                      'PS', 90,  'N', 'D', 'N', 'N','N','J','J','J','J', 'J', 'N', NULL, NULL, NULL, NULL, 3),
  (10, 'PL',  'Philosophie',                      'PL', 100, 'N', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, 2, 2, 3),
  (11, 'M',   'Mathematik',                       'M',  110, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, NULL, NULL, NULL),
  (12, 'BI',  'Biologie',                         'BI', 120, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, 3, 3, 3),
  (13, 'CH',  'Chemie',                           'CH', 130, 'N', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, 3, 3, 3),
  (14, 'PH',  'Physik',                           'PH', 140, 'N', 'D', 'J', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, 3, 3, 3),
  (15, 'IF',  'Informatik',                       'IF', 150, 'N', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, 2, 2, 3),
  (16, 'KR',  'Katholische Religionslehre',       'KR', 160, 'N', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, 2, 2, 2),
  (17, 'ER',  'Evangelische Religionslehre',      'ER', 170, 'N', 'D', 'N', 'J','J','J','J','J','J', 'J', 'N', NULL, NULL, 2, 2, 2),
  (18, 'VD',  'Vertiefung Deutsch',               'VX', 180, 'N', 'D', 'N', 'J','J','J','J','J','J', 'N', 'N', NULL, NULL, NULL, NULL, NULL),
  (19, 'VM',  'Vertiefung Mathematik',            'VX', 190, 'N', 'D', 'N', 'J','J','J','J','J','J', 'N', 'N', NULL, NULL, NULL, NULL, NULL),
  (20, 'VE',  'Vertiefung Englisch',              'VX', 200, 'N', 'D', 'N', 'J','J','J','J','J','J', 'N', 'N', NULL, NULL, NULL, NULL, NULL),
  (21, 'PXB', 'Projektkurs Gesundheit',           'PX', 210, 'N', 'D', 'N', 'N','N','J','J','J','J', 'N', 'N', 'BI', NULL, NULL, NULL, NULL);

-- Course types: advanced courses only in the qualification phase.
insert into ABP_Kursarten (Kursart, Klartext, E1, E2, Q1, Q2, Q3, Q4, Sortierung) values
  ('S',  'schriftlich',   'J','J','J','J','J','J', 1),
  ('M',  'mündlich',      'J','J','J','J','J','J', 2),
  ('LK', 'Leistungskurs', 'N','N','J','J','J','J', 3);

-- The two religions cannot be taken together.
insert into ABP_NichtMoeglAbiFachKombi (Fach1_Krz, Fach2_Krz, Fach1_ID, Fach2_ID, Kursart1, Kursart2, Phase, PK, Typ) values
  ('KR', 'ER', 16, 17, NULL, NULL, 'E1Q4', '16--17--', '-');

-- The students: classes K1/K2 of the college, A1 of the evening grammar
-- school. Geschlecht: 3 = male, 4 = female.
insert into ABP_Schueler (ID, Name, Vorname, Klasse, Geschlecht, SPP, Bilingual, Sportattest, PruefOrdnung,
  Beratungslehrer) values
  (1, 'Albers',  'Kerstin', 'K1', 4, 'N', '-', 'N', 'APO-WBK10-KL', 'Herr Stefan Brandt'),
  (2, 'Demir',   'Murat',   'K1', 3, 'N', '-', 'N', 'APO-WBK10-KL', 'Herr Stefan Brandt'),
  (3, 'Fischer', 'Sabine',  'A1', 4, 'N', '-', 'N', 'APO-WBK10-AG', 'Herr Stefan Brandt'),
  (4, 'Nowak',   'Tomasz',  'A1', 3, 'N', '-', 'N', 'APO-WBK10-AG', 'Herr Stefan Brandt'),
  (5, 'Schulte', 'Jana',    'K2', 4, 'N', '-', 'N', 'APO-WBK10-KL', 'Herr Stefan Brandt'),
  (6, 'Öztürk',  'Elif',    'K2', 4, 'N', '-', 'N', 'APO-WBK10-KL', 'Herr Stefan Brandt');

-- Language histories from school: the administration's codes with the
-- grade the language began in. Tomasz Nowak proved his French without a
-- grade ("N", Nachweis).
insert into ABP_SchuelerSprachenfolge (Schueler_ID, FachKrz, StatistikKrz, Reihenfolge, JahrgangVon, AbschnittVon) values
  (1, 'E',  'E5', '1', 5, 1),
  (1, 'F6', 'F6', '2', 6, 1),
  (2, 'E5', 'E',  '1', 5, 1),
  (3, 'E',  'E5', '1', 5, 1),
  (3, 'F7', 'F',  '2', 7, 1),
  (4, 'E',  'E5', '1', 5, 1),
  (4, 'F',  'F',  'N', NULL, NULL),
  (5, 'E',  'E5', '1', 5, 1),
  (6, 'E',  'E5', '1', 5, 1),
  (6, 'F6', 'F6', '2', 7, 1);

-- The plans entered by the counseling teacher (empty cells are NULL; the
-- remaining catalog subjects are added when the student is loaded).
--  * Kerstin Albers (college): the whole course, English and mathematics
--    as Leistungskurse, German and history/social sciences as third and
--    fourth Abitur subject, French kept throughout.
--  * Murat Demir (college): German and mathematics as Leistungskurse,
--    Spanish begun at the college in EF.1 (begin "1", which the program
--    reads as "10", the introductory phase).
--  * Sabine Fischer (evening grammar school): EF.1 and EF.2 only;
--    religion in EF.1 only.
insert into ABP_SchuelerFaecher (ID, Schueler_ID, Fach_ID, FachKrz, Kursart_E1, Kursart_E2, Kursart_Q1, Kursart_Q2,
  Kursart_Q3, Kursart_Q4, AbiturFach, Sprachenfolge, FS_BeginnJg, Konflikt_E1, Konflikt_E2, Konflikt_Q1, Konflikt_Q2,
  Konflikt_Q3, Konflikt_Q4, Konflikt_AF, Aufgabenfeld, Fachgruppe, Sortierung) values
  ( 1, 1,  1, 'D',  'S', 'S', 'S',  'S',  'S',  'S',  3,    NULL, NULL, 'N','N','N','N','N','N','N', 1, 'D',  10),
  ( 2, 1,  2, 'E',  'S', 'S', 'LK', 'LK', 'LK', 'LK', 1,    NULL, NULL, 'N','N','N','N','N','N','N', 1, 'FS', 20),
  ( 3, 1,  3, 'F',  'S', 'S', 'S',  'S',  'M',  'M',  NULL, NULL, NULL, 'N','N','N','N','N','N','N', 1, 'FS', 30),
  ( 4, 1,  5, 'KU', 'M', 'M', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'N','N','N','N','N','N','N', 1, 'MS', 50),
  ( 5, 1,  6, 'GW', 'S', 'S', 'S',  'S',  'S',  'M',  4,    NULL, NULL, 'N','N','N','N','N','N','N', 2, 'GW', 60),
  ( 6, 1,  7, 'SW', 'M', 'M', 'M',  'M',  'M',  'M',  NULL, NULL, NULL, 'N','N','N','N','N','N','N', 2, 'GS', 70),
  ( 7, 1, 11, 'M',  'S', 'S', 'LK', 'LK', 'LK', 'LK', 2,    NULL, NULL, 'N','N','N','N','N','N','N', 3, 'M',  110),
  ( 8, 1, 12, 'BI', 'S', 'S', 'M',  'M',  'M',  'M',  NULL, NULL, NULL, 'N','N','N','N','N','N','N', 3, 'NW', 120),
  ( 9, 1, 14, 'PH', 'M', 'M', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'N','N','N','N','N','N','N', 3, 'NW', 140),
  (10, 1, 16, 'KR', 'M', 'M', 'M',  'M',  'M',  'M',  NULL, NULL, NULL, 'N','N','N','N','N','N','N', 4, 'RE', 160),
  (11, 1, 18, 'VD', NULL, NULL, 'M', 'M', 'M',  'M',  NULL, NULL, NULL, 'N','N','N','N','N','N','N', 5, 'VX', 180),
  (12, 1, 19, 'VM', NULL, NULL, 'M', 'M', 'M',  'M',  NULL, NULL, NULL, 'N','N','N','N','N','N','N', 5, 'VX', 190),
  (13, 2,  1, 'D',  'S', 'S', 'LK', 'LK', 'LK', 'LK', 1,    NULL, NULL, 'N','N','N','N','N','N','N', 1, 'D',  10),
  (14, 2,  2, 'E',  'S', 'S', 'S',  'S',  'S',  'S',  3,    NULL, NULL, 'N','N','N','N','N','N','N', 1, 'FS', 20),
  (15, 2,  4, 'S',  'S', 'S', 'S',  'S',  'M',  'M',  NULL, '2',  '1',  'N','N','N','N','N','N','N', 1, 'FS', 40),
  (16, 2,  6, 'GW', 'S', 'S', 'S',  'S',  'S',  'M',  4,    NULL, NULL, 'N','N','N','N','N','N','N', 2, 'GW', 60),
  (17, 2,  8, 'PA', 'M', 'M', 'M',  'M',  'M',  'M',  NULL, NULL, NULL, 'N','N','N','N','N','N','N', 2, 'GS', 80),
  (18, 2, 11, 'M',  'S', 'S', 'LK', 'LK', 'LK', 'LK', 2,    NULL, NULL, 'N','N','N','N','N','N','N', 3, 'M',  110),
  (19, 2, 12, 'BI', 'M', 'M', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'N','N','N','N','N','N','N', 3, 'NW', 120),
  (20, 2, 13, 'CH', 'S', 'S', 'M',  'M',  'M',  'M',  NULL, NULL, NULL, 'N','N','N','N','N','N','N', 3, 'NW', 130),
  (21, 2, 17, 'ER', 'M', 'M', 'M',  'M',  'M',  'M',  NULL, NULL, NULL, 'N','N','N','N','N','N','N', 4, 'RE', 170),
  (22, 2, 18, 'VD', NULL, NULL, 'M', 'M', 'M',  'M',  NULL, NULL, NULL, 'N','N','N','N','N','N','N', 5, 'VX', 180),
  (23, 3,  1, 'D',  'S', 'S', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'N','N','N','N','N','N','N', 1, 'D',  10),
  (24, 3,  2, 'E',  'S', 'S', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'N','N','N','N','N','N','N', 1, 'FS', 20),
  (25, 3,  3, 'F',  'S', 'S', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'N','N','N','N','N','N','N', 1, 'FS', 30),
  (26, 3,  6, 'GW', 'S', 'S', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'N','N','N','N','N','N','N', 2, 'GW', 60),
  (27, 3, 11, 'M',  'S', 'S', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'N','N','N','N','N','N','N', 3, 'M',  110),
  (28, 3, 12, 'BI', 'S', 'S', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'N','N','N','N','N','N','N', 3, 'NW', 120),
  (29, 3, 16, 'KR', 'M', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'N','N','N','N','N','N','N', 4, 'RE', 160);
