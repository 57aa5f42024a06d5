/*
 * Turns the loaded plan into JSON. PlanZeilenJson pairs each plan row with its grid model row and
 * hands both to PlanZeileJson, which writes the row's text fields, its course types keyed by
 * semester code, and the lock, conflict and required flags of every cell.
 */
#include "planning/planjson.h"

#include "planning/planmodel.h"

namespace mivo {

namespace {

// Text that is empty after trimming, such as "  ", becomes JSON null; other text is written
// untrimmed.
QJsonValue textOderNull(const QString& text)
{
    return text.trimmed().isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QJsonObject flagsJson(const TZellenFlags& z)
{
    return {{QStringLiteral("gesperrt"), z.Gesperrt},
            {QStringLiteral("konflikt"), z.Konflikt},
            {QStringLiteral("pflicht"), z.Pflicht}};
}

} // namespace

QJsonObject PlanZeileJson(const PlanRow& zeile, const TAbiGridData& modell)
{
    QJsonObject kursarten;
    QJsonObject zellen;
    // Slots run up to kAFSlot so the Abitur cell gets flags too, but only the semester slots up to
    // kSemesterAnzahl carry a course type.
    for (int s = 1; s <= kAFSlot; ++s) {
        if (s <= kSemesterAnzahl)
            kursarten.insert(SemesterCode(s), textOderNull(zeile.kursartIn(s)));
        zellen.insert(SemesterCode(s), flagsJson(modell.zelle(s)));
    }
    return {
        {QStringLiteral("fachKrz"), zeile.fachKrz},
        {QStringLiteral("fachBez"), zeile.fachBez},
        {QStringLiteral("sprachenfolge"), textOderNull(zeile.sprachenfolge)},
        {QStringLiteral("fsBeginnJg"), textOderNull(zeile.fsBeginnJg)},
        {QStringLiteral("kursarten"), kursarten},
        {QStringLiteral("abiturFach"), zeile.abiturFach ? QJsonValue(*zeile.abiturFach) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("farbe"), FarbeHex(modell.Farbe)},
        {QStringLiteral("sprFolgeGesperrt"), modell.SprFolgeGesperrt},
        {QStringLiteral("beginnJgGesperrt"), modell.BeginnJgGesperrt},
        {QStringLiteral("zellen"), zellen}};
}

QJsonArray PlanZeilenJson(PlanModel& model)
{
    QJsonArray rows;
    const std::vector<PlanRow>& zeilen = model.zeilen();
    // grid() first builds the model if the plan was loaded since.
    TAbiturGrid& grid = model.grid();
    // An all-default model row, used when the grid has no row with this subject code, so that
    // every plan row still appears.
    const TAbiGridData ohneModell;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        // After a rebuild the model holds one row per plan row, in the same order.
        const TAbiGridData* g = i < grid.Zeilen.size() && grid.Zeilen[i].FachKrz == zeilen[i].fachKrz
            ? &grid.Zeilen[i]
            : grid.Zeile(zeilen[i].fachKrz);
        rows.append(PlanZeileJson(zeilen[i], g ? *g : ohneModell));
    }
    return rows;
}

} // namespace mivo
