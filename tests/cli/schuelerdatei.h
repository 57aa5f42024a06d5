// A student file of the small test school for the plan commands of
// mivo-cli: opened once by mivo-cli (which completes the plan rows), then
// with an empty plan; statements run through `mivo-cli sql`, JSON output
// read back.
#pragma once

#include "support/fixtures.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace mivo::test {

class CliSchuelerDatei : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = MakeDeliveredFile(folder, QStringLiteral("muster.mvd"),
                                 MiniSchoolSql() + StudentsSql({QStringLiteral("Muster,Max,EF")}));
        // Opening completes the plan rows; then the plan starts empty.
        ASSERT_EQ(RunCli({QStringLiteral("show"), path}).exitCode, 0);
        sql(QStringLiteral("update ABP_SchuelerFaecher set Kursart_E1=null, Kursart_E2=null, Kursart_Q1=null, "
                           "Kursart_Q2=null, Kursart_Q3=null, Kursart_Q4=null, AbiturFach=null"));
    }

    void sql(const QString& statement) { ASSERT_EQ(RunCli({QStringLiteral("sql"), path, statement}).exitCode, 0); }

    static QJsonObject json(const CliResult& r)
    {
        const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8());
        EXPECT_TRUE(doc.isObject()) << r.out.toStdString() << r.err.toStdString();
        return doc.object();
    }

    TempFolder folder;
    QString path;
};

} // namespace mivo::test
