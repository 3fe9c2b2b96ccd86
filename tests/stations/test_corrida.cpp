// Twenty stations, each a process of its own with its own connection, confirm the same 200
// carcass pieces in different orders: each piece is stored once, with one box number and one
// label, and every other attempt is refused with a message.

#include "tests/support/TestDatabase.h"
#include "tools/zpl-printer/U_ImpressoraVirtual.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString kEstacao = QStringLiteral(PESAGEM_ESTACAO_SEM_JANELA);

// Bulls slaughtered yesterday (%1 of them), classified, waiting for the quartering.
const QString kSqlCarcacas = QStringLiteral(
    "insert into vorta_pec.registro_abate (id_registro_abate, codigo_empresa, id_lote_abate, "
    "  data_abate, sequencia_abate, id_especie, sexo, cracha, id_linha_abate, id_linha_abate_b) "
    "select 4100000 + n, 1, 41, current_date - 1, 100 + n, 1, 'M', 'C' || n, 1, 2 "
    "  from generate_series(1, %1) n;"
    "insert into vorta_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, data_pesagem, "
    "  peso1, peso2, sequencial_produto_carcaca_1, sequencial_produto_carcaca_2, usuario) "
    "select 10000 + n, 4100000 + n, localtimestamp, 160, 160, 11, 11, 'pesagem' "
    "  from generate_series(1, %1) n;"
    "update vorta_pec.registro_abate set id_carcaca_pesagem = id_registro_abate - 4090000 "
    " where id_registro_abate > 4100000;"
    "update vorta_pcp.item_tabela_pcp set quantidade_produzir = 100000 "
    " where id_tabela_pcp = 1004;");

struct Corrida {
    int estacoes;
    int carcacas;            // both sides of each
    int tipoPeca;            // 1 hind quarter (quarter stations), 2 needle point (hook racks)
    QStringList argumentos;  // of each station
    const char* peso;        // kg of each piece
};

// The stations confirm every piece, each in an order of its own.
void corre(const Corrida& c) {
    TestDatabase testDb(TestDatabase::Demo);
    testDb.exec(kSqlCarcacas.arg(c.carcacas));
    QTemporaryDir pasta;
    TImpressoraVirtualThread impressora(pasta.path());
    ASSERT_TRUE(impressora.OuveTcp());

    QStringList pecas;
    for (int n = 1; n <= c.carcacas; ++n)
        for (const char* lado : {"A", "B"})
            pecas << QStringLiteral("R%1").arg(4100000 + n, 13, 10, QLatin1Char('0')) +
                         QLatin1String(lado) + QString::number(c.tipoPeca);

    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int i = 0; i < c.estacoes; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(kEstacao);
        // The workstation's scale and reader ports lead nowhere here.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("PESAGEM_PORTAS"),
                        QStringLiteral("COM7=/nonexistent/balanca;COM8=/nonexistent/leitor"));
        p->setProcessEnvironment(ambiente);
        p->setArguments(QStringList{QStringLiteral("--conninfo"),
                                    TestDatabase::conninfoFor(testDb.name()),
                                    QStringLiteral("--impressora"), impressora.endereco()} +
                        c.argumentos);
        p->start();
        ASSERT_TRUE(p->waitForStarted(10000));
        QStringList ordem = pecas;
        std::shuffle(ordem.begin(), ordem.end(), *QRandomGenerator::global());
        QByteArray entrada;
        for (const QString& peca : ordem) entrada += peca.toLatin1() + ' ' + c.peso + '\n';
        p->write(entrada);
        p->closeWriteChannel();
        estacoes.push_back(std::move(p));
    }

    int gravadas = 0, recusadas = 0;
    QString erros;  // what the stations said on standard error (labels not printed)
    for (auto& p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(840000));
        erros += QString::fromUtf8(p->readAllStandardError());
        EXPECT_EQ(p->exitCode(), 0) << qPrintable(erros);
        const QStringList linhas =
            QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(linhas.size(), pecas.size());
        for (const QString& linha : linhas) {
            const QStringList campos = linha.split(u'\t');
            if (campos.value(1) == u"gravada") {
                ++gravadas;
            } else {
                ++recusadas;
                // Every refused attempt was told, in the station's words.
                EXPECT_EQ(campos.value(2), QStringLiteral("Esta Etiqueta já foi lida!"))
                    << qPrintable(linha);
            }
        }
    }
    EXPECT_EQ(gravadas, pecas.size());
    EXPECT_EQ(recusadas, pecas.size() * (c.estacoes - 1));

    // Each piece stored once, each with its own box number.
    const QString n = QString::number(pecas.size());
    EXPECT_EQ(testDb.scalar(QStringLiteral(
                  "select count(*) || '/' || count(distinct (q.id_registro_abate, q.banda)) || "
                  "'/' || count(distinct l.numero_caixa) from vorta_pcp.quarteio q "
                  "join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada "
                  "where q.id_registro_abate > 4100000 and q.data_estorno is null")),
              n + u'/' + n + u'/' + n);
    // One stock label each, with the stored box numbers (hook racks add their own labels).
    const QStringList guardadas =
        testDb
            .scalar(QStringLiteral(
                "select string_agg(l.numero_caixa, ',' order by l.numero_caixa) "
                "from vorta_pcp.quarteio q join vorta_pcp.lote_entrada l "
                "on l.id_lote_entrada = q.id_lote_entrada where q.id_registro_abate > 4100000"))
            .split(u',');
    const QRegularExpression codigoDeBarras(QStringLiteral("\\^BCN[^\\n]*\\^FD(\\d+)\\^FS"));
    const auto impressas = [&] {
        QStringList numeros;
        for (const TRecebido& r : impressora.impressora().Recebidos())
            for (const QRegularExpressionMatch& m :
                 codigoDeBarras.globalMatch(QString::fromUtf8(r.item.dados)))
                if (guardadas.contains(m.captured(1))) numeros << m.captured(1);
        numeros.sort();
        return numeros;
    };
    // The last labels may still be on their way through the printer's socket.
    const QDeadlineTimer limite(60000);
    while (impressas().size() < guardadas.size() && !limite.hasExpired()) QThread::msleep(50);
    EXPECT_EQ(impressas(), guardadas) << qPrintable(erros);
}

TEST(Corrida, VinteEstacoesGravamCadaPecaUmaVez) {
    corre({.estacoes = 20, .carcacas = 100, .tipoPeca = 1, .argumentos = {}, .peso = "80"});
}

// Two hook-rack stations, each with its own rack, hang the same needle points.
TEST(Corrida, DuasGancheirasGravamCadaPontaDeAgulhaUmaVez) {
    corre({.estacoes = 2,
           .carcacas = 40,
           .tipoPeca = 2,
           .argumentos = {QStringLiteral("--gancheira")},
           .peso = "30"});
}

}  // namespace
