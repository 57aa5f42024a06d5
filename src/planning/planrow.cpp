/*
 * Reads a student's plan rows from the plan query and completes each one through ApplyLookups,
 * then writes a row's plan fields back with a single update. The slot accessors map the 1-based
 * semester slots onto the six-entry arrays and return an empty text for any slot outside that
 * range.
 */
#include "planning/planrow.h"

#include "store/faecherkatalog.h"
#include "store/database.h"
#include "store/datamodule.h"
#include "store/queries.h"

namespace mivo {

namespace {

// A null text binds as NULL, while an empty but non-null text is written as an empty string.
QVariant textOrNull(const QString& text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariant intOrNull(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

// For example, slot 3 reads kursart[2], while slot 0 or 7 gives a null QString.
QString PlanRow::kursartIn(int slot) const
{
    return slot >= 1 && slot <= kSemesterAnzahl ? kursart[slot - 1] : QString();
}

QString PlanRow::angebotenIn(int slot) const
{
    return slot >= 1 && slot <= kSemesterAnzahl ? angeboten[slot - 1] : QString();
}

QString PlanRow::konfliktIn(int slot) const
{
    // The Abitur slot is checked first because it lies outside the range of the semester arrays.
    if (slot == kAFSlot)
        return konfliktAF;
    return slot >= 1 && slot <= kSemesterAnzahl ? konflikt[slot - 1] : QString();
}

bool PlanRow::hatKursart() const
{
    // A course type of only spaces counts as empty.
    for (const QString& k : kursart)
        if (!k.trimmed().isEmpty())
            return true;
    return false;
}

void ApplyLookups(PlanRow& row, const TFaecherKatalog& katalog, const std::vector<PickListEntry>& mdSprJg)
{
    // A code the catalog lacks falls back to a default-constructed entry, so no value left from an
    // earlier lookup survives.
    const TKatalogFach empty;
    const TKatalogFach* f = katalog.NachKrz(row.fachKrz);
    if (!f)
        f = &empty;
    row.fachBez = f->Bezeichnung;
    for (int s = 0; s < 6; ++s)
        row.angeboten[s] = f->Angebot[s];
    row.statistikKrz = f->StatistikKrz;
    row.istFS = f->IstSprache;
    row.af12Moegl = f->LK_Moegl;
    row.af14Moegl = f->Abi_Moegl;
    row.uSprache = f->Unterichtssprache;
    row.alsNeueFSInSII = f->AlsNeueFSInSII;

    // The two E-phase fields come from the lookup by ID, which can find another entry than the
    // lookup by code. A row without an ID gets null texts.
    const TKatalogFach* byId = row.fachId ? katalog.NachID(*row.fachId) : nullptr;
    row.e1SM = byId ? byId->E1_S_M : QString();
    row.e2SM = byId ? byId->E2_S_M : QString();

    // The field is cleared first, so a row without a match keeps no earlier text. A null begin
    // year never matches, not even an entry whose code is null.
    row.fsBeginnJgLookup.clear();
    for (const PickListEntry& e : mdSprJg) {
        if (e.krz == row.fsBeginnJg && !row.fsBeginnJg.isNull()) {
            row.fsBeginnJgLookup = e.text;
            break;
        }
    }
}

std::vector<PlanRow> LoadPlanRows(Database& db, int schuelerId, const TFaecherKatalog& katalog,
                                  const std::vector<PickListEntry>& mdSprJg)
{
    // The rows are read as the query runs: a class of many students reads
    // every plan once, without a copy of each value.
    struct Spalten {
        int id, schueler, fachId, fachKrz, abitur, folge, beginn, konfliktAF, feld, gruppe, sortierung;
        std::array<int, kSemesterAnzahl> kursart, konflikt;
    };
    // This is filled on the first row only, and the column positions found there are reused for
    // every later row of the same query.
    std::optional<Spalten> c;
    std::vector<PlanRow> rows;
    db.eachRow(QString::fromLatin1(qry::SF_Pruefen), {schuelerId}, [&](const RowCursor& z) {
        if (!c) {
            // The columns are looked up once, not per row.
            auto spalte = [&z](const QString& name) { return z.column(name); };
            c = Spalten{spalte(QStringLiteral("ID")),
                        spalte(QStringLiteral("Schueler_ID")),
                        spalte(QStringLiteral("Fach_ID")),
                        spalte(QStringLiteral("FachKrz")),
                        spalte(QStringLiteral("AbiturFach")),
                        spalte(QStringLiteral("Sprachenfolge")),
                        spalte(QStringLiteral("FS_BeginnJg")),
                        spalte(QStringLiteral("Konflikt_AF")),
                        spalte(QStringLiteral("Aufgabenfeld")),
                        spalte(QStringLiteral("Fachgruppe")),
                        spalte(QStringLiteral("Sortierung")),
                        {},
                        {}};
            for (int s = 1; s <= kSemesterAnzahl; ++s) {
                // The six Kursart_ and Konflikt_ columns are found by appending each slot's
                // SemesterCode to the prefix.
                c->kursart[s - 1] = spalte(QStringLiteral("Kursart_") + SemesterCode(s));
                c->konflikt[s - 1] = spalte(QStringLiteral("Konflikt_") + SemesterCode(s));
            }
        }
        PlanRow r;
        // ID and student fall back to 0 on NULL, while the optional columns keep NULL as an empty
        // optional.
        r.id = z.integer(c->id).value_or(0);
        r.schuelerId = z.integer(c->schueler).value_or(0);
        r.fachId = z.integer(c->fachId);
        r.fachKrz = z.text(c->fachKrz);
        for (int s = 0; s < kSemesterAnzahl; ++s) {
            r.kursart[s] = z.text(c->kursart[s]);
            r.konflikt[s] = z.text(c->konflikt[s]);
        }
        r.abiturFach = z.integer(c->abitur);
        r.sprachenfolge = z.text(c->folge);
        r.fsBeginnJg = z.text(c->beginn);
        r.konfliktAF = z.text(c->konfliktAF);
        r.aufgabenfeld = z.integer(c->feld);
        r.fachgruppe = z.text(c->gruppe);
        r.sortierung = z.integer(c->sortierung);
        // Lookups run while reading, so every row is complete when it is appended.
        ApplyLookups(r, katalog, mdSprJg);
        rows.push_back(std::move(r));
    });
    return rows;
}

std::vector<PlanRow> LoadPlanRows(TDM& dm, int schuelerId)
{
    // Each call loads a fresh catalog. The other overload lets a caller that reads many students
    // pass one catalog to all of them.
    TFaecherKatalog katalog;
    katalog.Laden(dm.conABP());
    return LoadPlanRows(dm.conABP(), schuelerId, katalog, dm.mdSprJg);
}

void SavePlanFields(Database& db, const PlanRow& row)
{
    QVariantList params;
    // The parameter order must follow the placeholders: six course types, the Abitur number,
    // language order, begin year, six conflict marks, the Abitur conflict mark, and last the ID of
    // the where clause.
    for (const QString& k : row.kursart)
        params << textOrNull(k);
    params << intOrNull(row.abiturFach) << textOrNull(row.sprachenfolge) << textOrNull(row.fsBeginnJg);
    for (const QString& k : row.konflikt)
        params << textOrNull(k);
    params << textOrNull(row.konfliktAF) << row.id;
    db.execute(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1=?, Kursart_E2=?, Kursart_Q1=?, "
                              "Kursart_Q2=?, Kursart_Q3=?, Kursart_Q4=?, AbiturFach=?, Sprachenfolge=?, "
                              "FS_BeginnJg=?, Konflikt_E1=?, Konflikt_E2=?, Konflikt_Q1=?, Konflikt_Q2=?, "
                              "Konflikt_Q3=?, Konflikt_Q4=?, Konflikt_AF=? where ID=?"),
               params);
}

} // namespace mivo
