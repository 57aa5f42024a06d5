// The checker on random plans: every course type, Abitur number and
// language entry of the student's rows comes from the input, including
// values no gesture of the grid would store. A run must end with a result
// (messages and counts), never with a crash or an error.
#include "fuzzfile.h"

#include "store/database.h"

#include <QStringList>

namespace {

using namespace mivo;

QString kursart(fuzz::Bytes& in)
{
    static const QStringList values = {QString(),
                                       QStringLiteral("S"),
                                       QStringLiteral("M"),
                                       QStringLiteral("LK"),
                                       QStringLiteral("ZK"),
                                       QStringLiteral("PX"),
                                       QStringLiteral("VX"),
                                       QStringLiteral("AT"),
                                       QStringLiteral(" "),
                                       QStringLiteral("")};
    const std::uint8_t b = in.next();
    if (b < 240)
        return values[b % values.size()];
    return QString(QChar(in.next())) + QChar(in.next()); // any two characters
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::LoadedStudent& s = fuzz::Student();
    fuzz::Bytes in(data, size);
    Database& db = s.dm().conABP();
    // Every input starts from the same file.
    Transaction tx(db);
    const QString phase = QStringList{QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("G")}[in.next() % 3];
    db.execute(QStringLiteral("update ABP_Schueler set SPP=?, Bilingual=?, Sportattest=? where ID=?"),
               {in.next() % 2 ? QStringLiteral("J") : QStringLiteral("N"),
                QString(QStringLiteral("-EFIS").at(in.next() % 5)),
                in.next() % 2 ? QStringLiteral("J") : QStringLiteral("N"), s.schuelerId()});
    for (const PlanRow& row : s.plan().zeilen()) {
        if (in.empty())
            break;
        QVariantList values;
        for (int slot = 0; slot < 6; ++slot) {
            const QString k = kursart(in);
            values << (k.isNull() ? QVariant() : QVariant(k));
        }
        const std::uint8_t af = in.next();
        values << (af % 6 == 0 ? QVariant() : QVariant(af % 6));
        values << QVariant(QString(QStringLiteral("-1234PN").at(in.next() % 7)));
        values << row.id;
        db.execute(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1=?, Kursart_E2=?, Kursart_Q1=?, "
                                  "Kursart_Q2=?, Kursart_Q3=?, Kursart_Q4=?, AbiturFach=?, Sprachenfolge=? where ID=?"),
                   values);
    }
    s.lauf().PruefungDurchfuehren(s.schuelerId(), phase);
    return 0; // the transaction is rolled back
}
