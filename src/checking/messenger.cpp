/*
 * Holds the message catalog and the student's stored messages. Entry texts are split into code,
 * group, text and sort position and kept in order. TextSuchen looks codes up in that list; until a
 * catalog is loaded, every lookup gives the not-found text. The static members delete and insert
 * the student's rows through Database.
 */
#include "checking/messenger.h"

#include "checking/catalogs.h"
#include "store/database.h"

namespace mivo {

void TMivoMessenger::KatalogLaden(const QString& name)
{
    EintraegeLaden(name, name == QLatin1String("WB") ? WbkKatalog() : GostKatalog());
}

void TMivoMessenger::EintraegeLaden(const QString& name, std::span<const char* const> eintraege)
{
    // Clearing first makes a reload replace the catalog rather than add to it.
    eintraege_.clear();
    eintraege_.reserve(eintraege.size());
    for (const char* eintrag : eintraege)
        eintraege_.push_back(EintragParsen(QString::fromUtf8(eintrag)));
    katalogName_ = name;
}

TMivoMessage TMivoMessenger::EintragParsen(const QString& eintrag)
{
    // Field n runs from the (n-1)-th separator to the n-th; the last field
    // runs to the end of the text.
    const QStringList felder = eintrag.split(QLatin1Char('|'));
    // Missing fields become empty: "X|B" yields an empty text and sort 0.
    auto feld = [&felder](int n) { return n < felder.size() ? felder.at(n) : QString(); };
    QString sortierung = feld(4);
    // Everything after field 4 is joined back with '|'. For example, "D_10|B|G|Text|5" sorts at 5,
    // while "…|5|x" fails toInt and sorts at 0.
    for (int i = 5; i < felder.size(); ++i)
        sortierung += QLatin1Char('|') + felder.at(i);
    return {feld(0), feld(3), feld(1), sortierung.trimmed().toInt()};
}

TMeldungstext TMivoMessenger::TextSuchen(const QString& fehlercode) const
{
    // A linear search; among duplicate codes the first entry wins.
    for (const TMivoMessage& e : eintraege_)
        if (e.Fehlercode == fehlercode)
            return {e.Fehlertext, e.Fehlergruppe, e.Sortierung};
    return {QStringLiteral("Fehlertext zu \"%1\" nicht gefunden").arg(fehlercode), QStringLiteral("B"), 0};
}

void TMivoMessenger::MeldungenLoeschen(Database& db, int schuelerId)
{
    db.execute(QStringLiteral("delete from ABP_SchuelerFehlermeldungen where Schueler_ID=?"), {schuelerId});
}

void TMivoMessenger::MeldungSpeichern(Database& db, int schuelerId, const TMivoMessage& meldung)
{
    db.execute(QStringLiteral("insert into ABP_SchuelerFehlermeldungen (Schueler_ID, Fehlercode, Fehlertext, "
                              "Fehlergruppe, Sortierung) values (?,?,?,?,?)"),
               {schuelerId, meldung.Fehlercode, meldung.Fehlertext, meldung.Fehlergruppe, meldung.Sortierung});
}

} // namespace mivo
