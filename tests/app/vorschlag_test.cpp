// Suggestions in the window: selecting a message of group B or S shows its
// suggestion under the list and highlights the cells it would change;
// "Weitere Vorschläge" steps through the others; "Übernehmen" applies it as
// one step of the history; the panel and the highlight go with the
// selection.
#include "app/fehlerliste.h"
#include "app/vorschlagsanzeige.h"
#include "gridfixture.h"

#include <QLabel>
#include <QPushButton>

namespace mivo::test {
namespace {

// The cells of the grid the suggestion highlight covers, as "FACH:slot".
QStringList Hervorgehoben(GridWindow& f)
{
    QStringList zellen;
    TPlanGridModel& m = f.model();
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.columnCount(); ++c)
            if (m.index(r, c).data(TPlanGridModel::VorschlagRolle).toBool())
                zellen << m.index(r, TPlanGridModel::spalte(QStringLiteral("FachKrz"))).data().toString()
                        + QLatin1Char(':') + TPlanGridModel::feldname(c);
    return zellen;
}

TVorschlag PhysikInQ11(const char* text, std::vector<VorschlagZelle> zellen)
{
    TVorschlag v;
    v.schritte = {{QStringLiteral("PH"), 3, QStringLiteral("M"), 1}};
    v.text = QString::fromUtf8(text);
    v.behebt = {QStringLiteral("X1"), QStringLiteral("X2")};
    v.folgen = {QStringLiteral("Kurse in Q1.1: 1 → 2")};
    v.zellen = std::move(zellen);
    return v;
}

struct VorschlagsFenster : GridWindow {
    int suchen = 0;
    QStringList gesuchtFuer; // the message each search looked for two steps for
    QStringList b;

    void vorbereiten(const QString& path)
    {
        oeffnen(path);
        w->PruefungStarten();
        b = child<TFehlerListe>("grdB_Fehler")->texte();
        ASSERT_GE(b.size(), 2);
        // A stand-in search: two suggestions for the first message of
        // group B, none for the others; like the real one it searches two
        // steps only for the message it is asked for.
        plan->VorschlagSuche = [this](TPlanEditor&, TSchuelerSitzung&, const QString&, const TVorschlagsGrenzen& g) {
            ++suchen;
            gesuchtFuer << (g.zweiSchritteNurFuer ? g.zweiSchritteNurFuer->Fehlertext : QString());
            std::vector<TMeldungsVorschlaege> alle;
            for (const QString& text : b) {
                TMeldungsVorschlaege m;
                m.meldung.Fehlertext = text;
                m.meldung.Fehlergruppe = QStringLiteral("B");
                if (text == b.front())
                    m.vorschlaege = {PhysikInQ11("Physik in Q1.1 mündlich (M) belegen",
                                                 {{QStringLiteral("PH"), 3},
                                                  {QStringLiteral("PH"), 4},
                                                  {QStringLiteral("PH"), 5},
                                                  {QStringLiteral("PH"), 6}}),
                                     PhysikInQ11("Zweiter Vorschlag", {{QStringLiteral("BI"), 7}})};
                m.durchsucht = !m.vorschlaege.empty() || gesuchtFuer.last() == text;
                alle.push_back(m);
            }
            return alle;
        };
    }
    TVorschlagsAnzeige* anzeige() { return w->vorschlagsAnzeige(); }
    QString vorschlagText() { return anzeige()->lblText()->text(); }
};

TEST(WindowVorschlag, SelectingAMessageShowsItsSuggestionAndHighlightsTheCells)
{
    TempFolder folder;
    VorschlagsFenster f;
    f.vorbereiten(SchoolFile(folder));
    TFehlerListe* liste = f.child<TFehlerListe>("grdB_Fehler");
    EXPECT_FALSE(f.anzeige()->isVisible());
    EXPECT_TRUE(Hervorgehoben(f).isEmpty());

    liste->selectRow(0);
    EXPECT_TRUE(f.anzeige()->isVisible());
    EXPECT_EQ(f.vorschlagText(), QStringLiteral("Physik in Q1.1 mündlich (M) belegen"));
    EXPECT_EQ(f.child<QLabel>("lblVorschlagTitel")->text(), QStringLiteral("Vorschlag 1 von 2"));
    EXPECT_EQ(f.child<QLabel>("lblVorschlagFolgen")->text(),
              QStringLiteral("Behebt auch eine weitere Meldung.\nKurse in Q1.1: 1 → 2"));
    EXPECT_EQ(Hervorgehoben(f),
              (QStringList{QStringLiteral("PH:Kursart_Q1"), QStringLiteral("PH:Kursart_Q2"),
                           QStringLiteral("PH:Kursart_Q3"), QStringLiteral("PH:Kursart_Q4")}));

    // The others one after the other, then the first again.
    f.anzeige()->btnWeitere()->click();
    EXPECT_EQ(f.vorschlagText(), QStringLiteral("Zweiter Vorschlag"));
    EXPECT_EQ(Hervorgehoben(f), QStringList{QStringLiteral("BI:AbiturFach")});
    f.anzeige()->btnWeitere()->click();
    EXPECT_EQ(f.vorschlagText(), QStringLiteral("Physik in Q1.1 mündlich (M) belegen"));

    // A message without a single step gets its own search for two steps,
    // once; then it says there is none and highlights nothing.
    liste->selectRow(1);
    EXPECT_EQ(f.vorschlagText(), QString::fromUtf8(kKeinVorschlag));
    EXPECT_FALSE(f.anzeige()->btnUebernehmen()->isVisible());
    EXPECT_FALSE(f.anzeige()->btnWeitere()->isVisible());
    EXPECT_TRUE(Hervorgehoben(f).isEmpty());
    EXPECT_EQ(f.gesuchtFuer, (QStringList{f.b[0], f.b[1]}));
    liste->selectRow(0);
    liste->selectRow(1);
    EXPECT_EQ(f.suchen, 2);

    // The selection goes: so do the panel and the highlight.
    liste->selectRow(0);
    ASSERT_FALSE(Hervorgehoben(f).isEmpty());
    liste->clearSelection();
    EXPECT_FALSE(f.anzeige()->isVisible());
    EXPECT_TRUE(Hervorgehoben(f).isEmpty());
}

TEST(WindowVorschlag, ApplyingIsOneUndoableStepAndTheListsFollow)
{
    TempFolder folder;
    VorschlagsFenster f;
    f.vorbereiten(SchoolFile(folder));
    f.child<TFehlerListe>("grdB_Fehler")->selectRow(0);
    ASSERT_EQ(f.kursarten("PH"), QStringLiteral(",,,,,"));
    f.pruefungen = 0;

    f.anzeige()->btnUebernehmen()->click();
    EXPECT_EQ(f.gespeichert("PH"), QStringLiteral(",,M,M,M,M"));
    EXPECT_EQ(f.kursarten("PH"), QStringLiteral(",,M,M,M,M"));
    EXPECT_GE(f.pruefungen, 1);
    EXPECT_EQ(f.child<TFehlerListe>("grdB_Fehler")->texte(), StoredMessages(f.dm.conABP(), 1, "B"));
    // The lists are new: nothing selected, no panel, no highlight; the next
    // selection searches again.
    EXPECT_FALSE(f.anzeige()->isVisible());
    EXPECT_TRUE(Hervorgehoben(f).isEmpty());
    EXPECT_EQ(f.w->btnRueckgaengig()->toolTip(),
              QStringLiteral("Rückgängig: Vorschlag: Physik in Q1.1 mündlich (M) belegen"));
    f.child<TFehlerListe>("grdB_Fehler")->selectRow(0);
    EXPECT_EQ(f.suchen, 2);

    f.w->btnRueckgaengig()->click();
    EXPECT_EQ(f.gespeichert("PH"), QStringLiteral(",,,,,"));
    EXPECT_FALSE(f.w->btnRueckgaengig()->isEnabled());
}

TEST(WindowVorschlag, OneListAtATime)
{
    TempFolder folder;
    VorschlagsFenster f;
    f.vorbereiten(SchoolFile(folder));
    TFehlerListe* b = f.child<TFehlerListe>("grdB_Fehler");
    TFehlerListe* s = f.child<TFehlerListe>("grdS_Fehler");
    s->setTexte({QStringLiteral("Eine Meldung der Klausurverpflichtungen")});
    b->selectRow(0);
    s->selectRow(0);
    EXPECT_TRUE(b->selectionModel()->selectedRows().isEmpty());
    EXPECT_TRUE(f.anzeige()->isVisible());
    EXPECT_EQ(f.vorschlagText(), QString::fromUtf8(kKeinVorschlag));
    // Letting go of the B list's selection leaves the S message shown.
    b->clearSelection();
    EXPECT_TRUE(f.anzeige()->isVisible());
}

// With the real search: a suggestion shown for a message, applied, removes
// that message.
TEST(WindowVorschlag, TheRealSearchsSuggestionRemovesItsMessage)
{
    TempFolder folder;
    GridWindow f;
    f.oeffnen(SchoolFile(folder));
    f.w->PruefungStarten();
    TFehlerListe* liste = f.child<TFehlerListe>("grdB_Fehler");
    const QStringList texte = liste->texte();
    TVorschlagsAnzeige* anzeige = f.w->vorschlagsAnzeige();
    for (int r = 0; r < texte.size(); ++r) {
        liste->selectRow(r);
        const TVorschlag* v = anzeige->aktueller();
        if (!v)
            continue;
        SCOPED_TRACE(texte[r].toStdString());
        EXPECT_EQ(Hervorgehoben(f).size(), static_cast<qsizetype>(v->zellen.size()));
        anzeige->btnUebernehmen()->click();
        EXPECT_FALSE(liste->texte().contains(texte[r]));
        return;
    }
    GTEST_SKIP() << "no suggestion found: needs the suggestion search, not its stand-in";
}

} // namespace
} // namespace mivo::test
