// Loading a workstation's peripheral settings and writing a detected port back.

#include "core/U_Datamodule_Library.h"
#include "devices/U_PortaComunicacao.h"
#include "tests/devices/Auxiliares.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Loads peripheral settings for a company, workstation and scale item from a seeded test database,
// and writes a scale port back. The loader layers its sources: the item's own value, then the
// workstation's row, with the scale model giving the name and routine when the item has one.
// Neither the loader nor AtualizaPortaBalanca takes a connection, so SetUp attaches the data
// module to the test database before a test calls them. The tests then follow the default item, an
// item asked for by id, lookups that find nothing, and a port update read back from the table.
struct Parametrizacao : ::testing::Test {
    // Declared before dm because members are destroyed in reverse order: the data module goes
    // first, while the database it is attached to still exists.
    TestDatabase testDb;
    TDataModule_Library dm;
    void SetUp() override {
        dm.Database1.Attach(testDb.connect());
        // Workstation and item hold different values for the same setting (com1 and com7, sleep 10
        // and 30, capacity 300 and 150.5), so a result shows which row it came from. Columns left
        // out of an item insert test the fallback to the workstation. In E'\\r' C++ leaves \r for
        // PostgreSQL, which stores a real carriage return.
        testDb.exec(QStringLiteral(
            "insert into vorta_fis.empresa (codigo_empresa, razao_social) values (1, 'Boa Carne'), "
            "(2, 'Outra');"
            "insert into vorta_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, "
            "forma_envio_peso) "
            "  values (1, 'Toledo 9091', 't', 2);"
            // A workstation with two scales: the default one (serial) and a network one.
            "insert into vorta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, "
            "estacao, balanca, "
            "  porta, sleep, bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo, "
            "caracter_estab, "
            "  inicio_string, fim_string, posicoes_peso, tamanho_string, numero_decimais, "
            "posicoes_estab, "
            "  utiliza_estabilizacao_balanca, quantidade_verificacao_peso, "
            "variacao_verificacao_peso, "
            "  utiliza_estabilizacao_balancao, porta_leitor, tipo_leitor, string_inicio_leitor, "
            "string_fim_leitor, "
            "  bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
            "  controle_fluxo_leitor, terminal_sem_porta_serial, usa_spool_impressao_etiqueta) "
            "values (10, 1, 'PESAGEM01', 'Balança da linha', 'com1', 10, 9600, 8, 1, 'Nenhum', "
            "'Nenhum', 'Sx', "
            "  2, 3, 2, 6, 3, 8, 1, 3, 2.6, 0, 'com2', 'S', '', E'\\r', 9600, 8, 1.5, 'Ímpar', "
            "'Hardware', 0, 1);"
            "insert into vorta_pcp.parametro_balanca_item (id_parametro_balanca_item, "
            "id_parametro_balanca, "
            "  id_balanca, padrao, comunicacao, porta, sleep, paridade, detectar_porta_serial, "
            "tamanho_buffer) "
            "  values (100, 10, 1, 1, 'S', 'com7', 30, 'par', 1, 64);"
            "insert into vorta_pcp.parametro_balanca_item (id_parametro_balanca_item, "
            "id_parametro_balanca, "
            "  padrao, comunicacao, ip, ip_porta, numero_decimais) values (101, 10, 0, 'I', "
            "'127.0.0.1', 4001, 2);"
            // A workstation whose only scale is not the default, one without scales.
            "insert into vorta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, "
            "estacao, porta) "
            "  values (20, 1, 'PESAGEM02', 'COM3'), (30, 1, 'PESAGEM03', 'COM4');"
            "insert into vorta_pcp.parametro_balanca_item (id_parametro_balanca_item, "
            "id_parametro_balanca, padrao) "
            "  values (200, 20, 0);"
            // Capacities: the workstation's, and the default item's own.
            "update vorta_pcp.parametro_balanca set capacidade_peso = 300 where "
            "id_parametro_balanca = 10;"
            "update vorta_pcp.parametro_balanca_item set capacidade_peso = 150.5 where "
            "id_parametro_balanca_item = 100;"));
    }
};

TEST_F(Parametrizacao, ItemPadraoSobrepoeAEstacao) {
    // Item 0 asks for the workstation's default item, here 100, the one with padrao = 1.
    const TParametrizacaoPeriferico p =
        CarregaParametrizacaoPeriferico(1, QStringLiteral("PESAGEM01"), 0);
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca_item.toInt(), 100);
    EXPECT_EQ(p.id_parametro_balanca.toInt(), 10);
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("COM7"));  // the item's, upper-cased
    EXPECT_EQ(p.TempoEspera, 30);
    // The item's 'par' wins over the workstation's 'Nenhum'.
    EXPECT_EQ(p.Paridade, ppPar);
    EXPECT_EQ(p.BitsSegundos, 9600);  // the workstation's where the item says nothing
    // The item points at a scale model, so the model's name, upper-cased, replaces the
    // workstation's 'Balança da linha'.
    EXPECT_EQ(p.Balanca, QStringLiteral("TOLEDO 9091"));
    EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("T"));
    EXPECT_EQ(p.FormaEnvioPeso, 2);
    // The column holds 'Sx'; just the first character is kept for the comparison with a message.
    EXPECT_EQ(p.CaracterEstab, QStringLiteral("S"));
    EXPECT_EQ(p.CaracterInicio, 2);
    EXPECT_EQ(p.CaracterFim, 3);
    EXPECT_EQ(p.PosicoesInicioPeso, 2);
    EXPECT_EQ(p.TamanhoString, 6);
    EXPECT_EQ(p.NumeroDecimais, 3);
    EXPECT_EQ(p.PosicoesInicioEstab, 8);
    EXPECT_EQ(p.QuantidadeVerificacaoPeso, 3);
    // 2.6 loses its fraction and becomes 2; rounding would have given 3.
    EXPECT_EQ(p.VariacaoVerificacaoPeso, 2.0);  // read as a whole number
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 0);
    EXPECT_EQ(p.TamanhoBuffer, 64);
    EXPECT_EQ(p.balancaComunicacao, QStringLiteral("S"));
    EXPECT_EQ(p.detectar_porta_serial, 1);
    // Reader settings sit on the workstation's row, and the port is upper-cased like the scale's.
    EXPECT_EQ(p.PortaComunicacaoLeitor, QStringLiteral("COM2"));
    EXPECT_EQ(p.TipoLeitor, QStringLiteral("S"));
    EXPECT_EQ(p.StringFimLeitor, QStringLiteral("\r"));
    // Half a stop bit has to survive, so this setting keeps its fraction, unlike the weight
    // variation above.
    EXPECT_EQ(p.BitsParadaLeitor, 1.5);
    EXPECT_EQ(p.ParidadeLeitor, ppImpar);
    EXPECT_EQ(p.ControleFluxoLeitor, cfHardware);
    EXPECT_TRUE(p.UsaSpoolImpressaoEtiqueta);
    EXPECT_EQ(p.TerminalSemPortaSerial, 0);
    // The item's 150.5 takes precedence over the workstation's 300.
    EXPECT_DOUBLE_EQ(p.CapacidadeBalanca, 150.5);
}

TEST_F(Parametrizacao, ItemInformado) {
    const TParametrizacaoPeriferico p =
        CarregaParametrizacaoPeriferico(1, QStringLiteral("PESAGEM01"), 101);
    ASSERT_TRUE(p.Parametrizado);
    // An item asked for by id is loaded although it is not the default one.
    EXPECT_EQ(p.id_parametro_balanca_item.toInt(), 101);
    EXPECT_EQ(p.balancaComunicacao, QStringLiteral("I"));
    EXPECT_EQ(p.balancaIP, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(p.balancaIpPorta, 4001);
    // The item's 2 replaces the workstation's 3, while its missing port and wait time below come
    // from the workstation.
    EXPECT_EQ(p.NumeroDecimais, 2);
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("COM1"));  // the workstation's
    EXPECT_EQ(p.TempoEspera, 10);
    EXPECT_EQ(p.Balanca, QStringLiteral("BALANÇA DA LINHA"));  // no model: the workstation's name
    // Without a scale model there is no routine to read, and the result is "G".
    EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("G"));
    EXPECT_DOUBLE_EQ(p.CapacidadeBalanca, 300);  // the workstation's
    // Another workstation's item is not found through this one.
    EXPECT_FALSE(
        CarregaParametrizacaoPeriferico(1, QStringLiteral("PESAGEM02"), 101).Parametrizado);
}

TEST_F(Parametrizacao, SemLinhaFicaLimpo) {
    // PESAGEM02 does have a scale item, but with padrao = 0, so asking for item 0 finds nothing
    // there. The lower-case name fails because the station is matched with its case.
    for (const auto& [empresa, estacao, item] : {std::tuple{1, "PESAGEM02", 0},  // no default item
                                                 std::tuple{2, "PESAGEM01", 0},  // other company
                                                 std::tuple{1, "pesagem01", 0},  // compared exactly
                                                 std::tuple{1, "NINGUEM", 0}}) {
        const TParametrizacaoPeriferico p =
            CarregaParametrizacaoPeriferico(empresa, QLatin1String(estacao), item);
        EXPECT_FALSE(p.Parametrizado) << estacao;
        // With no row loaded both stabilisation flags are 1, unlike a loaded row with an empty
        // column, which gives 0.
        EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
        EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 1);
        EXPECT_EQ(p.id_parametro_balanca_item.toInt(), 0);
        EXPECT_EQ(p.id_parametro_balanca.toInt(), 0);
        EXPECT_TRUE(p.PortaComunicacao.isEmpty());
        EXPECT_TRUE(p.balancaComunicacao.isEmpty());
    }
    // A workstation without scale items stands alone.
    const TParametrizacaoPeriferico so =
        CarregaParametrizacaoPeriferico(1, QStringLiteral("PESAGEM03"), 0);
    // Having no items at all still counts as configured, whereas PESAGEM02, with an item that is
    // not the default, does not.
    EXPECT_TRUE(so.Parametrizado);
    EXPECT_EQ(so.PortaComunicacao, QStringLiteral("COM4"));
    EXPECT_EQ(so.id_parametro_balanca_item.toInt(), 0);
    EXPECT_EQ(so.UtilizaEstabilizacaoBalanca, 0);  // the row says nothing
    EXPECT_DOUBLE_EQ(so.CapacidadeBalanca, 0);     // no capacity: the field's range alone
}

TEST_F(Parametrizacao, AtualizaPortaBalancaGravaNoItem) {
    const TParametrizacaoPeriferico p =
        CarregaParametrizacaoPeriferico(1, QStringLiteral("PESAGEM01"), 0);
    // A port name made of blanks must leave the stored value alone.
    AtualizaPortaBalanca(p, QStringLiteral("  "));
    // Read straight from the table because the loader upper-cases the name: "com7" in its original
    // case shows that the row was not rewritten.
    EXPECT_EQ(testDb.scalar(QStringLiteral("select porta from vorta_pcp.parametro_balanca_item "
                                           "where id_parametro_balanca_item = 100")),
              QStringLiteral("com7"));
    AtualizaPortaBalanca(p, QStringLiteral("COM9"));
    EXPECT_EQ(testDb.scalar(QStringLiteral("select porta from vorta_pcp.parametro_balanca_item "
                                           "where id_parametro_balanca_item = 100")),
              QStringLiteral("COM9"));
    // Loading again shows that the new port is what the next reader of the settings gets.
    EXPECT_EQ(CarregaParametrizacaoPeriferico(1, QStringLiteral("PESAGEM01"), 0).PortaComunicacao,
              QStringLiteral("COM9"));
    // An item that does not exist is an error, not a silent loss.
    TParametrizacaoPeriferico sem = p;
    // Just the item id differs from a valid record, so the exception can come from nothing but the
    // update finding no row.
    sem.id_parametro_balanca_item = 999;
    EXPECT_THROW(AtualizaPortaBalanca(sem, QStringLiteral("COM9")), DatabaseError);
}

}  // namespace
