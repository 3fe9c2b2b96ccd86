// The carcass guard at the headless quarter and hook-rack stations on the demo plant with its
// ranges: bull 4000407's side A weighs 141.9 kg hot, heifer 4000412's 114.6 kg; the ranges are
// 41-51 % (hind quarter), 10-18 % (needle point), 33-43 % (front quarter), a side may go 2 %
// above its hot weight, and SUPERVISOR may let a piece through.

#include "tests/stations/EstacaoDemo.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTraseiro12 = u"R0000004000412A1"_s;
const QString kPonta12 = u"R0000004000412A2"_s;
const QString kDianteiro12 = u"R0000004000412A3"_s;
// The bull's hind quarter, 46 % of its own side, is 57 % of the heifer's.
constexpr double kTraseiroDoBoi = 65.35;
const QString kRecusaTraseiro =
    u"Atenção! A peça pesa 65.350 kg, 57.0% do peso quente da banda (114.600 kg), fora da "
    "faixa esperada de 41.0% a 51.0%. Verifique se a etiqueta é desta carcaça!"_s;

struct GuardaEstacao : EstacaoDemo {
    GuardaEstacao() : EstacaoDemo(TestDatabase::DemoComFaixas) {}
    // The side's stored pieces of a type with who let them through ("-" for nobody) and
    // whether the time of it is stored with the name.
    QString gravadas(const QString& etiqueta) {
        return testDb.scalar(
            u"select string_agg(concat_ws('|', q.peso, coalesce(q.usuario_liberacao_faixa, '-'), "
            "  (q.data_liberacao_faixa is not null) = (q.usuario_liberacao_faixa is not null)), "
            "  ',') from vorta_pcp.quarteio q "
            " where q.id_registro_abate = %1 and q.banda = 1 and q.tipo_peca = %2 "
            "   and q.data_estorno is null"_s.arg(etiqueta.mid(1, 13).toLongLong())
                .arg(etiqueta.mid(15, 1)));
    }
    int lotes() { return testDb.scalar(u"select count(*) from vorta_pcp.lote_entrada"_s).toInt(); }
    // The statements of a confirmation that read the range table.
    int leiturasDaFaixa = 0;
    void contaLeiturasDaFaixa() {
        dm.Database1.StatementLog = [this](const std::string& texto,
                                           const std::vector<const char*>&) {
            if (texto.find("parametro_faixa_peca_carcaca") != std::string::npos) ++leiturasDaFaixa;
        };
    }
    // The station opened again: it reads whether the company has ranges as it opens.
    void novaEstacao() {
        estacao->FormClose();
        AguardaGeradoresEtiqueta(10000);
        testDb.exec(u"delete from vorta_pcp.quarteio where id_registro_abate = 4000412"_s);
        tela.mensagens.clear();
        estacao = std::make_unique<TEstacao>(PerfilEstacao(tipoEstacao), contexto, tela);
        tela.estacao = estacao.get();
        estacao->FormCreate();
    }
    void TearDown() override {
        dm.Database1.StatementLog = nullptr;
        EstacaoDemo::TearDown();
    }
};

// The bull's hind quarter read with the heifer's label: refused with the figures, nothing
// written, unless an approver with the right lets it through; then stored with the approver.
TEST_F(GuardaEstacao, EtiquetaTrocadaRecusadaOuLiberadaPeloAprovador) {
    abre();
    const int lotesAntes = lotes();
    struct Caso {
        const char* nome;
        bool libera;      // the operator asks for the approval login
        QString usuario;  // whom the login answers; empty: cancelled
        QString recusa;   // the message after the login; empty: none
    };
    const Caso casos[] = {
        {"not let through", false, u"SUPERVISOR"_s, {}},
        {"login cancelled", true, {}, {}},
        {"approver without the right", true, u"PESAGEM"_s,
         u"Usuário sem permissão para liberar peça fora da faixa do peso quente! Verifique as "
         "permissões de estorno do usuário!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        tela.mensagens.clear();
        tela.loginsAprovacao = 0;
        tela.respostaPergunta = c.libera;
        tela.aprovador = c.usuario;
        confirma(kTraseiro12, kTraseiroDoBoi);
        ASSERT_GE(tela.mensagens.size(), 2U) << qPrintable(tela.textos().join(u'\n'));
        EXPECT_EQ(tela.mensagens[0].texto, kRecusaTraseiro);
        EXPECT_EQ(tela.mensagens[1].tipo, Tipo::Pergunta);
        EXPECT_EQ(tela.loginsAprovacao, c.libera ? 1 : 0);
        if (c.recusa.isEmpty())
            EXPECT_EQ(tela.mensagens.size(), 2U);
        else
            EXPECT_EQ(tela.mensagens.back().texto, c.recusa);
        EXPECT_EQ(gravadas(kTraseiro12), QString());
        EXPECT_EQ(lotes(), lotesAntes);
        EXPECT_FALSE(estacao->Estado().Nova_Pesagem);  // disarmed: the piece leaves the scale
    }
    AguardaGeradoresEtiqueta(10000);
    EXPECT_TRUE(impressora.impressora().Recebidos().empty());

    tela.mensagens.clear();
    tela.respostaPergunta = true;
    tela.aprovador = u"SUPERVISOR"_s;
    confirma(kTraseiro12, kTraseiroDoBoi);
    ASSERT_EQ(tela.mensagens.size(), 2U) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(gravadas(kTraseiro12), u"65.350|SUPERVISOR|t"_s);
    EXPECT_EQ(lotes(), lotesAntes + 1);
    impressora.impressora().AguardaItens(1, 10000);
    EXPECT_EQ(impressora.impressora().Recebidos().size(), 1U);

    // The next piece in its range passes without anyone, and nobody is recorded for it.
    tela.mensagens.clear();
    tela.loginsAprovacao = 0;
    confirma(kDianteiro12, 44.5);
    EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(tela.loginsAprovacao, 0);
    EXPECT_EQ(gravadas(kDianteiro12), u"44.500|-|t"_s);
}

// Each piece in its range, but together above the hot weight and its tolerance (116.892 kg):
// the last is refused and no approval is offered; a lighter one within the tolerance passes.
TEST_F(GuardaEstacao, PecasAcimaDoPesoQuenteRecusadasMesmoComAprovador) {
    abre();
    tela.respostaPergunta = true;
    tela.aprovador = u"SUPERVISOR"_s;
    confirma(kTraseiro12, 55);
    confirma(kDianteiro12, 47);
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    const int lotesAntes = lotes();

    confirma(kPonta12, 17.5);  // 15.3 %: in its range
    ASSERT_EQ(tela.mensagens.size(), 1U) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(tela.mensagens[0].texto,
              u"Atenção! Com esta peça (17.500 kg) as peças da banda somam 119.500 kg, acima do "
              "peso quente da banda (114.600 kg) mais a tolerância de 2.0%. Etiqueta trocada ou "
              "peça já pesada!"_s);
    EXPECT_EQ(tela.loginsAprovacao, 0);
    EXPECT_EQ(gravadas(kPonta12), QString());
    EXPECT_EQ(lotes(), lotesAntes);

    tela.mensagens.clear();
    confirma(kPonta12, 14.85);  // the side at 116.85 kg
    EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(gravadas(kPonta12), u"14.850|-|t"_s);
}

// Without a hot weight, or without ranges at all, the piece is weighed as before; without
// ranges the confirmation does not even read the table.
TEST_F(GuardaEstacao, SemPesoQuenteOuSemFaixasPesaComoAntes) {
    const struct {
        const char* nome;
        QString preparo;
        int leituras;  // of the range table, at the confirmation
    } casos[] = {
        {"no hot weight",
         u"update vorta_pec.carcaca_pesagem set peso1 = null where id_registro_abate = 4000412"_s,
         1},
        {"no ranges", u"delete from vorta_pcp.parametro_faixa_peca_carcaca"_s, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        testDb.exec(c.preparo);
        novaEstacao();
        abre();
        digita(kTraseiro12);
        contaLeiturasDaFaixa();
        leiturasDaFaixa = 0;
        estacao->PesoNaBalanca(kTraseiroDoBoi);
        tela.lampada = true;
        estacao->btnConfirmaClick();
        dm.Database1.StatementLog = nullptr;
        EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
        EXPECT_EQ(tela.loginsAprovacao, 0);
        EXPECT_EQ(gravadas(kTraseiro12), u"65.350|-|t"_s);
        EXPECT_EQ(leiturasDaFaixa, c.leituras);
    }
}

struct GuardaGancheira : GuardaEstacao {
    GuardaGancheira() { tipoEstacao = TTipoEstacao::Gancheira; }
};

// The hook rack's confirmation runs the same guard: a heifer's needle point (13 kg, 11.3 % of
// her side) on bull 4000407's label is 9.2 % of his.
TEST_F(GuardaGancheira, PontaDeAgulhaTrocadaRecusadaOuLiberada) {
    const QString ponta7 = u"R0000004000407A2"_s;
    abre();
    tela.tara = 2.0;
    estacao->btnGancheiraClick();
    tela.respostaPergunta = false;
    confirma(ponta7, 13);
    ASSERT_FALSE(tela.mensagens.empty());
    EXPECT_EQ(tela.mensagens[0].texto,
              u"Atenção! A peça pesa 13.000 kg, 9.2% do peso quente da banda (141.900 kg), fora "
              "da faixa esperada de 10.0% a 18.0%. Verifique se a etiqueta é desta carcaça!"_s);
    EXPECT_EQ(gravadas(ponta7), QString());
    EXPECT_EQ(tela.contador, QStringLiteral("0"));

    tela.mensagens.clear();
    tela.respostaPergunta = true;
    tela.aprovador = u"SUPERVISOR"_s;
    confirma(ponta7, 13);
    EXPECT_EQ(gravadas(ponta7), u"13.000|SUPERVISOR|t"_s) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(tela.contador, QStringLiteral("1"));
}

}  // namespace
