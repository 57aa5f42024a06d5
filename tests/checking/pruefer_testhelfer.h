// Plans built in memory for the checker's tests, and an upgraded counseling
// file where a test needs the database.
#pragma once

#include "checking/abiturbelegpruefer.h"
#include "checking/messenger.h"
#include "store/datamodule.h"
#include "support/fixtures.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace mivo::test {

// Six course types from a readable text: "S M - - LK ZK" ("-" = empty).
inline std::array<QString, 6> Kursarten(const QString& plan)
{
    std::array<QString, 6> ka;
    const QStringList teile = plan.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < 6 && i < teile.size(); ++i)
        ka[static_cast<size_t>(i)] = teile.at(i) == QLatin1String("-") ? QString() : teile.at(i);
    return ka;
}

// A subject taught in German.
inline TFachEingabe Fach(const QString& krz, const QString& stat, const QString& gruppe, const QString& plan,
                         const QString& name = {})
{
    TFachEingabe f;
    f.FachKrz = krz;
    f.StatistikKrz = stat;
    f.Fachgruppe = gruppe;
    f.FachBez = name.isEmpty() ? krz : name;
    f.IstFS = QStringLiteral("N");
    f.Kursarten = Kursarten(plan);
    return f;
}

// A foreign language with its begin grade as the plan stores it ("5", "6", "" …).
inline TFachEingabe Sprache(const QString& krz, const QString& stat, const QString& beginnJg, const QString& plan,
                            const QString& name = {})
{
    TFachEingabe f = Fach(krz, stat, QStringLiteral("FS"), plan, name);
    f.IstFS = QStringLiteral("J");
    f.FS_BeginnJg = beginnJg;
    return f;
}

// A subject taught in a foreign language (bilingual subject).
inline TFachEingabe Bili(const QString& krz, const QString& stat, const QString& gruppe, const QString& sprache,
                         const QString& plan)
{
    TFachEingabe f = Fach(krz, stat, gruppe, plan);
    f.USprache = sprache;
    return f;
}

inline TFachEingabe MitAbitur(TFachEingabe f, int abiturfach)
{
    f.Abiturfach = abiturfach;
    return f;
}

// The codes of the last run in the order recorded.
inline QStringList Codes(const TAbiturBelegPruefer& p)
{
    QStringList codes;
    for (const TMivoMessage& m : p.Meldungen())
        codes << m.Fehlercode;
    return codes;
}

// A messenger with the catalog of the school form.
inline std::unique_ptr<TMivoMessenger> Katalog(const QString& schulform)
{
    auto m = std::make_unique<TMivoMessenger>();
    m->KatalogLaden(schulform);
    return m;
}

// A checker without connection, loaded with the plan.
inline std::unique_ptr<TAbiturBelegPruefer> Pruefer(const TMivoMessenger& messenger, const QString& schulform,
                                                    const QString& pruefOrdnung,
                                                    const std::vector<TFachEingabe>& plan = {})
{
    auto p = std::make_unique<TAbiturBelegPruefer>(schulform, messenger);
    p->Zuruecksetzen();
    p->SetzePruefOrdnung(pruefOrdnung);
    for (const TFachEingabe& f : plan)
        p->FachAufnehmen(f);
    return p;
}

// A counseling file of the mini school, upgraded to the current schema and
// kept open; extra SQL runs after the school's rows.
class OffeneDatei {
public:
    explicit OffeneDatei(const QString& extraSql = {}, const QString& schulform = QStringLiteral("GY")) : dm_(dialogs_)
    {
        const QString path = MakeDeliveredFile(
            folder_, QStringLiteral("schule.mvd"),
            MiniSchoolSql(QStringLiteral("Mivo"), schulform)
                + StudentsSql({QStringLiteral("Muster,Max,EF"), QStringLiteral("O'Brien,Erin,EF")}) + extraSql);
        dm_.Connect(path);
        if (!dm_.UpgradeSchema())
            throw std::runtime_error("upgrade failed");
    }
    Database& db() { return dm_.conABP(); }
    int anzahl(const QString& sql) { return db().scalar(sql).toInt(); }

private:
    TempFolder folder_;
    ScriptedDialogs dialogs_;
    TDM dm_;
};

} // namespace mivo::test
