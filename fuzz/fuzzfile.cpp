/*
 * Builds the shared fuzz fixture. The demo class SQL becomes a delivered file in a temporary
 * folder, and that file is opened. Its first student is prepared and planned, and a check run is
 * set up over it. Student() keeps one such fixture for the whole process.
 */
#include "fuzzfile.h"

#include "store/newfile.h"
#include "store/studentfile.h"

#include <QFile>

#include <cstdlib>
#include <stdexcept>

namespace mivo::fuzz {

LoadedStudent::LoadedStudent()
{
    QFile sql(QStringLiteral(MIVO_DEMO_CLASS_SQL));
    if (!dir_.isValid() || !sql.open(QIODevice::ReadOnly))
        throw std::runtime_error("the demo class cannot be made");
    const QString path = dir_.filePath(QStringLiteral("demo.mvd"));
    CreateDeliveredFile(path, QString::fromUtf8(sql.readAll()));
    dm_ = std::make_unique<TDM>(dialogs_);
    OpenedFile opened;
    // A file that opens but has no students also throws, since front() below needs at least one.
    if (!OpenCounselingFile(*dm_, path, opened) || opened.students.empty())
        throw std::runtime_error("the demo class does not open");
    messenger_.KatalogLaden(opened.schulformKrz);
    schuelerId_ = opened.students.front().id;
    PrepareStudent(*dm_, schuelerId_);
    plan_ = std::make_unique<PlanModel>(*dm_);
    plan_->PlanLaden(schuelerId_);
    lauf_ = std::make_unique<TPruefungslauf>(*dm_, messenger_);
}

LoadedStudent& Student()
{
    static LoadedStudent student;
    return student;
}

} // namespace mivo::fuzz
