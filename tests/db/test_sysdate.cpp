// Label statements written the Oracle way read SYSDATE: it answers the database's local time,
// not GMT, wherever the plant is.

#include "tests/db/Estacao.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Seconds between SYSDATE and the session's local time, as a workstation reads them.
double desvio(Estacao& estacao) {
    return std::stod(
        estacao.valor("select abs(extract(epoch from sysdate() - localtimestamp(0)))"));
}

}  // namespace

TEST(Sysdate, TestDatabasesCarryTheSchemasTimeZone) {
    TestDatabase db;
    Estacao estacao(db);
    EXPECT_EQ(estacao.valor("select current_setting('orafce.timezone')"),
              estacao.valor("select current_setting('TimeZone')"));
    EXPECT_LT(desvio(estacao), 5.0);
}

TEST(Sysdate, AnswersThePlantsLocalTimeFarFromGmt) {
    // Plants on both sides of GMT; the database's zone is what its sessions get.
    for (const char* fuso : {"America/Manaus", "Pacific/Kiritimati"}) {
        SCOPED_TRACE(fuso);
        TestDatabase db;
        db.exec(QStringLiteral("alter database %1 set timezone = '%2'")
                    .arg(db.name(), QString::fromLatin1(fuso)));
        {
            // How a plant gives orafce its zone, from a session in that zone.
            Estacao administrador(QStringLiteral("host='%1' port=%2 user=postgres dbname=%3")
                                      .arg(TestEnv("PESAGEM_TEST_PGHOST"),
                                           TestEnv("PESAGEM_TEST_PGPORT"), db.name()));
            EXPECT_EQ(administrador.valor("select vorta.ajusta_fuso_sysdate()"), fuso);
        }
        Estacao estacao(db);
        ASSERT_EQ(estacao.valor("select current_setting('TimeZone')"), fuso);
        EXPECT_LT(desvio(estacao), 5.0);
    }
}
