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
    std::vector<PlanRow> rows;
    rows.reserve(rs.size());
    for (int i = 0; i < rs.size(); ++i) {
        PlanRow r;
        r.id = rs.integer(i, QStringLiteral("ID")).value_or(0);
        r.schuelerId = rs.integer(i, QStringLiteral("Schueler_ID")).value_or(0);
        r.fachId = rs.integer(i, QStringLiteral("Fach_ID"));
        r.fachKrz = rs.text(i, QStringLiteral("FachKrz"));
        for (int s = 1; s <= kSemesterAnzahl; ++s) {
            const QString code = SemesterCode(s);
            r.kursart[s - 1] = rs.text(i, QStringLiteral("Kursart_") + code);
            r.konflikt[s - 1] = rs.text(i, QStringLiteral("Konflikt_") + code);
        }
        r.abiturFach = rs.integer(i, QStringLiteral("AbiturFach"));
        r.sprachenfolge = rs.text(i, QStringLiteral("Sprachenfolge"));
        r.fsBeginnJg = rs.text(i, QStringLiteral("FS_BeginnJg"));
        r.konfliktAF = rs.text(i, QStringLiteral("Konflikt_AF"));
        r.aufgabenfeld = rs.integer(i, QStringLiteral("Aufgabenfeld"));
        r.fachgruppe = rs.text(i, QStringLiteral("Fachgruppe"));
        r.sortierung = rs.integer(i, QStringLiteral("Sortierung"));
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
