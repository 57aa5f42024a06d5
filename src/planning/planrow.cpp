#include "planning/planrow.h"

#include "store/faecherkatalog.h"
#include "store/database.h"
#include "store/datamodule.h"
#include "store/queries.h"

namespace mivo {

namespace {

QVariant textOrNull(const QString& text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariant intOrNull(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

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
    if (slot == kAFSlot)
        return konfliktAF;
    return slot >= 1 && slot <= kSemesterAnzahl ? konflikt[slot - 1] : QString();
}

bool PlanRow::hatKursart() const
{
    for (const QString& k : kursart)
        if (!k.trimmed().isEmpty())
            return true;
    return false;
}

void ApplyLookups(PlanRow& row, const TFaecherKatalog& katalog, const std::vector<PickListEntry>& mdSprJg)
{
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

    const TKatalogFach* byId = row.fachId ? katalog.NachID(*row.fachId) : nullptr;
    row.e1SM = byId ? byId->E1_S_M : QString();
    row.e2SM = byId ? byId->E2_S_M : QString();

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
    const ResultSet rs = db.query(QString::fromLatin1(qry::SF_Pruefen), {schuelerId});
    // The columns are looked up once, not per row.
    auto spalte = [&rs](const QString& name) { return rs.column(name); };
    const int cId = spalte(QStringLiteral("ID")), cSchueler = spalte(QStringLiteral("Schueler_ID")),
              cFachId = spalte(QStringLiteral("Fach_ID")), cFachKrz = spalte(QStringLiteral("FachKrz")),
              cAbitur = spalte(QStringLiteral("AbiturFach")), cFolge = spalte(QStringLiteral("Sprachenfolge")),
              cBeginn = spalte(QStringLiteral("FS_BeginnJg")), cKonfliktAF = spalte(QStringLiteral("Konflikt_AF")),
              cFeld = spalte(QStringLiteral("Aufgabenfeld")), cGruppe = spalte(QStringLiteral("Fachgruppe")),
              cSortierung = spalte(QStringLiteral("Sortierung"));
    std::array<int, kSemesterAnzahl> cKursart{};
    std::array<int, kSemesterAnzahl> cKonflikt{};
    for (int s = 1; s <= kSemesterAnzahl; ++s) {
        cKursart[s - 1] = spalte(QStringLiteral("Kursart_") + SemesterCode(s));
        cKonflikt[s - 1] = spalte(QStringLiteral("Konflikt_") + SemesterCode(s));
    }
    std::vector<PlanRow> rows;
    rows.reserve(rs.size());
    for (int i = 0; i < rs.size(); ++i) {
        PlanRow r;
        r.id = rs.integer(i, cId).value_or(0);
        r.schuelerId = rs.integer(i, cSchueler).value_or(0);
        r.fachId = rs.integer(i, cFachId);
        r.fachKrz = rs.text(i, cFachKrz);
        for (int s = 0; s < kSemesterAnzahl; ++s) {
            r.kursart[s] = rs.text(i, cKursart[s]);
            r.konflikt[s] = rs.text(i, cKonflikt[s]);
        }
        r.abiturFach = rs.integer(i, cAbitur);
        r.sprachenfolge = rs.text(i, cFolge);
        r.fsBeginnJg = rs.text(i, cBeginn);
        r.konfliktAF = rs.text(i, cKonfliktAF);
        r.aufgabenfeld = rs.integer(i, cFeld);
        r.fachgruppe = rs.text(i, cGruppe);
        r.sortierung = rs.integer(i, cSortierung);
        ApplyLookups(r, katalog, mdSprJg);
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<PlanRow> LoadPlanRows(TDM& dm, int schuelerId)
{
    TFaecherKatalog katalog;
    katalog.Laden(dm.conABP());
    return LoadPlanRows(dm.conABP(), schuelerId, katalog, dm.mdSprJg);
}

void SavePlanFields(Database& db, const PlanRow& row)
{
    QVariantList params;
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
