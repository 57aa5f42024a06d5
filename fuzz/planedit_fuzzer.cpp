// The plan editing on random gesture sequences: clicks, the Delete key,
// other keys, the reset column, the two drop-downs, copying forward and
// clearing, on random rows and fields. Every gesture must end normally;
// afterwards the stored plan and the model agree.
#include "fuzzfile.h"

#include "planning/planeditor.h"
#include "planning/planpruefung.h"
#include "store/database.h"

#include <QStringList>

#include <cstdlib>
#include <iterator>
#include <optional>

namespace {

using namespace mivo;

// Every plan field, and a column that is none (the subject name, nothing).
const std::optional<PlanFeld> kFelder[] = {
    PlanFeld::KursartE1, PlanFeld::KursartE2,  PlanFeld::KursartQ1,     PlanFeld::KursartQ2,  PlanFeld::KursartQ3,
    PlanFeld::KursartQ4, PlanFeld::AbiturFach, PlanFeld::Sprachenfolge, PlanFeld::FSBeginnJg, std::nullopt};
const QStringList kSemester = {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("Q1"), QStringLiteral("Q2"),
                               QStringLiteral("Q3"), QStringLiteral("Q4"), QStringLiteral("X")};

void gesture(TPlanEditor& editor, fuzz::Bytes& in, int rows)
{
    // A row index a little beyond both ends, too.
    const int row = int(in.next() % (rows + 2)) - 1;
    const std::optional<PlanFeld> feld = kFelder[in.next() % std::size(kFelder)];
    switch (in.next() % 9) {
    case 0:
    case 1:
        editor.ZelleKlicken(row, feld);
        break;
    case 2:
        editor.TasteUnten(row, feld, taste::Entf);
        break;
    case 3: {
        static const int tasten[] = {taste::Ruecktaste, taste::Eingabe, taste::BildAuf, taste::Rauf, 'A', 0};
        editor.TasteUnten(row, feld, tasten[in.next() % 6]);
        editor.TasteGedrueckt(tasten[in.next() % 6]);
        editor.ZelleVerlassen();
        break;
    }
    case 4:
        editor.ZeileZuruecksetzen(row);
        break;
    case 5:
        editor.SprachenfolgeWaehlen(row, QString(QStringLiteral("-1234PNX").at(in.next() % 8)));
        editor.BeginnJgWaehlen(row, QString::number(in.next() % 13));
        break;
    case 6:
        editor.HochschreibenKnopf(kSemester[in.next() % 2]);
        break;
    case 7:
        editor.HochschreibenVonBis(kSemester[in.next() % kSemester.size()], kSemester[in.next() % kSemester.size()]);
        break;
    case 8:
        editor.BelegungLoeschen(in.next() % 2 == 0);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::LoadedStudent& s = fuzz::Student();
    fuzz::Bytes in(data, size);
    Database& db = s.dm().conABP();
    {
        // Every input starts from the same file: the gestures' writes join
        // this transaction, which is rolled back.
        Transaction tx(db);
        s.plan().PlanLaden(s.schuelerId());
        TPruefungslaufPruefung pruefung(s.lauf(), s.schuelerId(), QStringLiteral("G"));
        TPlanEditor editor(s.plan(), pruefung, s.dialogs());
        const int rows = static_cast<int>(s.plan().zeilen().size());
        for (int n = 0; n < 12 && !in.empty(); ++n)
            gesture(editor, in, rows);
        // The model follows the stored plan.
        const std::vector<PlanRow> stored = LoadPlanRows(s.dm(), s.schuelerId());
        if (stored.size() != s.plan().zeilen().size())
            std::abort();
        for (size_t i = 0; i < stored.size(); ++i)
            for (int slot = 1; slot <= 6; ++slot)
                if (stored[i].kursartIn(slot) != s.plan().zeilen()[i].kursartIn(slot))
                    std::abort();
    }
    return 0;
}
