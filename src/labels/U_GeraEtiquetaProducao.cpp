#include "U_GeraEtiquetaProducao.h"

#include "Query.h"
#include "U_EtiquetaZPL.h"
#include "U_Funcoes.h"
#include "U_MontagemEtiqueta.h"
#include "U_SaidaImpressora.h"
#include "U_ThreadPrincipal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QThread>

#include <cmath>
#include <condition_variable>
#include <set>
#include <thread>

Q_LOGGING_CATEGORY(lcGerador, "pesagem.etiquetas.gerador")

namespace {

const QString kSqlSegundaVia = QStringLiteral(
    " update /*PRG #8214*/ vorta_pcp.lote_entrada \n"
    "    set segunda_via = 1 \n"
    "  where numero_caixa = :numero_caixa ");
const QString kSqlDesfazSegundaVia = QStringLiteral(
    " update /*PRG #8214*/ vorta_pcp.lote_entrada \n"
    "    set segunda_via = 0 \n"
    "  where numero_caixa = :numero_caixa ");
const QString kSqlRegistraSegundaVia = QStringLiteral(
    "insert into VORTA_PCP.SEGUNDA_VIA (ID_LOTE_ENTRADA, ID_MOTIVO_SEGUNDA_VIA, ESTACAO)\n"
    "values (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO)");
const QString kSqlCabecalhoLayout = QStringLiteral(
    "SELECT ID_LAYOUT_EXP, DESCRICAO, PREFIXO, EXTENSAO, TIPO, ID_IDIOMA, SQL, ATIVO,\n"
    "       COALESCE(NOVO_LAYOUT, 0) AS NOVO_LAYOUT\n"
    "  FROM VORTA_VEN.LAYOUT_EXP\n"
    " WHERE ID_LAYOUT_EXP = :ID_LAYOUT");
const QString kSqlCamposLayout = QStringLiteral(
    "select r.ordem as ordem_registro, l.ID_LAYOUT_EXP_CAMPO, l.ID_LAYOUT_EXP_REGISTRO, l.ORDEM, "
    "l.TIPO,\n"
    "       l.FORMATO, l.TAMANHO, l.CONTEUDO, l.NOME, l.ELIMINA_ESPACO_VAZIO, r.FIXO\n"
    "  from VORTA_VEN.LAYOUT_EXP_CAMPO l\n"
    "  join vorta_ven.layout_exp_registro r on l.id_layout_exp_registro = "
    "r.id_layout_exp_registro\n"
    " where r.id_layout_exp = :id_layout_exp\n"
    " order by r.ordem, l.ordem");
const QString kSqlFabricaLinha = QStringLiteral(
    "select lp.codigo_fabrica from vorta_pcp.linha_producao lp where lp.id_linha_producao = "
    ":id_linha_producao");
const QString kSqlParametroNumeroEtiqueta = QStringLiteral(
    "select p.*, e.sif, p.imprime_empresa\n"
    "  from vorta_pcp.parametro_numero_etiqueta p, vorta_fis.empresa e\n"
    " where p.codigo_empresa = e.codigo_empresa\n"
    "   and e.codigo_empresa = :codigo_empresa");

const QString kSequenciaCaixa = QStringLiteral("VORTA_PCP.SQ_NUMERO_CAIXA");
const QString kFiguraCaixa = QStringLiteral("00000000");
const QString kDataBasePadrao = QStringLiteral("data_base");

// The texts of this unit, in its own translation context.
struct U_GeraEtiquetaProducao {
    Q_DECLARE_TR_FUNCTIONS(U_GeraEtiquetaProducao)
};

// Ends the whole job: the layout number does not exist.
struct FimDoJob {};

// --- module-wide state ---------------------------------------------------------------------------

std::mutex travaExibe;
TExibeMensagemPadrao exibeMensagem;

std::mutex travaAtivos;
std::condition_variable fimDeGerador;
std::set<TGeraEtiquetaTesteira*> ativos;

void exibeInstalado(const QString& texto, int tamanho, bool som) {
    TExibeMensagemPadrao exibe;
    {
        std::lock_guard trava(travaExibe);
        exibe = exibeMensagem;
    }
    if (exibe)
        exibe(texto, tamanho, som);
    else
        qCWarning(lcGerador).noquote() << "mensagem da etiqueta:" << texto;
}

// A screen hook on the main thread; its failure is swallowed (false) as the screens' refreshes.
template <typename F>
bool naTela(F&& atualizacao) {
    try {
        ExecutaNaThreadPrincipal(std::forward<F>(atualizacao));
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcGerador) << "atualização de tela falhou:" << e.what();
    } catch (...) {
        qCWarning(lcGerador) << "atualização de tela falhou";
    }
    return false;
}

// The parameters a layout statement may declare and the job field each takes.
struct TParametroJob {
    const char* nome;
    FieldType tipo;
    bool camposVincula;  // field layouts bind it too
};

const TParametroJob kParametrosJob[] = {
    {"ID_LOTE_ENTRADA", FieldType::Float, true},
    {"NUMERO_CAIXA", FieldType::Text, true},
    {"ID_IDIOMA", FieldType::Float, true},
    {"MAQUINA", FieldType::Text, true},
    {"DATA_IMPRESSA", FieldType::DateTime, true},
    {"DATA_PRODUCAO", FieldType::DateTime, true},
    {"DATA", FieldType::DateTime, false},
    {"PESO", FieldType::Float, true},
    {"NUMERO_LOTE", FieldType::Float, true},
    {"DATA_VALIDADE", FieldType::DateTime, true},
    {"QUANTIDADE", FieldType::Float, true},
    {"CODIGO_PRODUTO", FieldType::Text, true},
    {"TARA_CAIXA", FieldType::Float, true},
    {"TARA_EMBALAGEM", FieldType::Float, true},
    {"PESO_BRUTO", FieldType::Float, true},
    {"PESO_LIQUIDO", FieldType::Float, true},
    {"SEQUENCIAL_PRODUTO", FieldType::Float, true},
    {"CODIGO_EMPRESA", FieldType::Float, true},
    {"EMPRESA", FieldType::Float, true},
    {"CLIENTE", FieldType::Float, true},
    {"CODIGO_FABRICA", FieldType::Text, true},
    {"PRODUTO_SIMILAR", FieldType::Text, true},
    {"SEQUENCIAL_PRODUTO_SIMILAR", FieldType::Float, true},
    {"ID_CARCACA_PESAGEM", FieldType::Float, true},
    {"CRACHA", FieldType::Text, true},
    {"DATA_ABATE", FieldType::DateTime, true},
    {"EMPRESA_CONECTADA", FieldType::Float, true},
    {"ID_PALLET", FieldType::Float, true},
    {"ID_GANCHEIRA", FieldType::Float, true},
    {"BANDA", FieldType::Integer, true},
    {"RASTREABILIDADE", FieldType::Text, false},
    {"ID_TABELA_PCP", FieldType::Float, false},
    {"ID_ITEM_TABELA_PCP", FieldType::Float, false},
};

bool declarado(const QStringList& declarados, const QString& nome) {
    return declarados.contains(nome, Qt::CaseInsensitive);
}

}  // namespace

bool NumeroCaixaIsento(const QString& numeroCaixa) {
    return numeroCaixa.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0;
}

TFixCriticalSection& TravaGeradorEtiquetas() {
    static TFixCriticalSection* trava =
        new TFixCriticalSection;  // never freed: threads may outlive statics
    return *trava;
}

void InstalaExibeMensagemEtiqueta(TExibeMensagemPadrao exibe) {
    std::lock_guard trava(travaExibe);
    exibeMensagem = std::move(exibe);
}

int GeradoresEtiquetaAtivos() {
    std::lock_guard trava(travaAtivos);
    return static_cast<int>(ativos.size());
}

bool AguardaGeradoresEtiqueta(int limiteMs, bool interrompe) {
    QElapsedTimer relogio;
    relogio.start();
    for (;;) {
        {
            std::unique_lock trava(travaAtivos);
            if (interrompe)
                for (TGeraEtiquetaTesteira* g : ativos) g->Terminate();
            if (ativos.empty()) return true;
            if (relogio.elapsed() >= limiteMs) return false;
            if (!NaThreadPrincipal()) {
                fimDeGerador.wait_for(trava, std::chrono::milliseconds(20));
                continue;
            }
        }
        // A generator may be waiting for the main thread.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

// --- life cycle ----------------------------------------------------------------------------------

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta& etq, bool etqInterna)
    : etiqueta(etq) {
    if (etqInterna) {
        etiqueta.etiquetaInterna = true;
        quantidadeEtiquetasInternas = etiqueta.qtdEtiquetas;
        etiqueta.qtdEtiquetas = 1;
    } else {
        etiqueta.Q_ParametrosAdicionais = nullptr;
        etiqueta.atualizarQuantidadeEtiquetasInternasImpressas = false;
        etiqueta.etiquetaInterna = false;
    }
    const QString nome = etiqueta.dataBaseName.trimmed();
    dataBaseNameThread = nome.isEmpty() ? kDataBasePadrao : nome;
}

void TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etq, bool etqInterna) {
    auto* gerador = new TGeraEtiquetaTesteira(etq, etqInterna);
    {
        std::lock_guard trava(travaAtivos);
        ativos.insert(gerador);
    }
    try {
        std::thread([gerador] {
            gerador->Execute();
            std::lock_guard trava(travaAtivos);
            ativos.erase(gerador);
            delete gerador;
            fimDeGerador.notify_all();
        }).detach();
    } catch (...) {
        std::lock_guard trava(travaAtivos);
        ativos.erase(gerador);
        delete gerador;
        throw;
    }
}

void TGeraEtiquetaTesteira::Execute() {
    std::unique_lock<std::mutex> trava(TravaGeradorEtiquetas().trava, std::defer_lock);
    if (!etiqueta.usaSpoolImpressora) trava.lock();
    try {
        IniciaProcesso();
        for (int i = 0; i < etiqueta.qtdEtiquetas; ++i) {
            if (terminado_) break;
            ImprimeUmaEtiqueta();
        }
    } catch (const FimDoJob&) {
        // The layout's own message was shown; the remaining copies are skipped.
    } catch (const std::exception& erro) {
        // A job never ends unseen: a database failure is shown in the suite's words.
        QString texto = QString::fromUtf8(erro.what());
        try {
            texto = MensagemPacote(texto);
        } catch (...) {
        }
        ExibeMensagemSincronizada(texto, 20, true);
    }
    FprocessoTerminado = true;
}

void TGeraEtiquetaTesteira::IniciaProcesso() {
    FprocessoTerminado = false;
    etiqueta.iteracaoEtiquetas = 0;
    if (const auto barra = etiqueta.BarraStatus) {
        const QString texto = U_GeraEtiquetaProducao::tr("Etiquetas : 1 de ") +
                              QString::number(etiqueta.qtdEtiquetas);
        naTela([&] { barra->PainelUnico(texto); });
    }
    if (etiqueta.qtdEtiquetas <= 0) etiqueta.qtdEtiquetas = 1;
    if (const auto barra = etiqueta.BarraProgressao) {
        const int maximo = etiqueta.qtdEtiquetas;
        naTela([&] { barra->Configura(maximo, 0); });
    }
}

void TGeraEtiquetaTesteira::ImprimeUmaEtiqueta() {
    etiqueta.iteracaoEtiquetas += 1;
    if (!NumeroCaixaIsento(etiqueta.numeroCaixa) &&
        (etiqueta.numeroCaixa.isEmpty() || etiqueta.iteracaoEtiquetas > 1))
        etiqueta.numeroCaixa = GeraNumeroCaixa();
    validouEtq = true;
    etiqueta.retornoValidacaoTesteira = true;
    // The production-line steps (validation, stock lot, slaughter-lot counts, shelf) stay off:
    // no station of this module sets their switches.
    if (validouEtq && etiqueta.imprimeTesteira) {
        if (etiqueta.seta2ViaImpressa) {
            MarcaSegundaVia(1);
            RegistraSegundaVia();
        }
        bool impressa = false;
        try {
            impressa = ImprimeLayout(false);
            if (impressa) impressa = ImprimeLayout(true);
        } catch (...) {
            // Nothing printed (a missing layout, a failing statement): the copy must not stay
            // marked as printed. The first failure is the one reported.
            if (etiqueta.seta2ViaImpressa) {
                try {
                    MarcaSegundaVia(0);
                } catch (...) {
                }
            }
            throw;
        }
        if (!impressa && etiqueta.seta2ViaImpressa) MarcaSegundaVia(0);
    }
    etiqueta.retornoValidacaoTesteira = validouEtq;
    AtualizaTelas();
    ConfirmaPesagem();
}

void TGeraEtiquetaTesteira::MarcaSegundaVia(int valor) {
    TQuery q(dataBaseNameThread, valor == 1 ? kSqlSegundaVia : kSqlDesfazSegundaVia);
    q.bind(QStringLiteral("numero_caixa"), FieldType::Text, etiqueta.numeroCaixa);
    q.exec();
}

void TGeraEtiquetaTesteira::RegistraSegundaVia() {
    TQuery q(dataBaseNameThread, kSqlRegistraSegundaVia);
    QVariant lote, motivo;
    ConverteValorParametro(etiqueta.idLoteEntrada, FieldType::Float, lote);
    ConverteValorParametro(etiqueta.idMotivoSegundaVia, FieldType::Float, motivo);
    q.bind(QStringLiteral("ID_LOTE_ENTRADA"), FieldType::Float, lote);
    q.bind(QStringLiteral("ID_MOTIVO_SEGUNDA_VIA"), FieldType::Float, motivo);
    q.bind(QStringLiteral("ESTACAO"), FieldType::Text, etiqueta.nomeTerminal);
    q.exec();
}

void TGeraEtiquetaTesteira::AtualizaTelas() {
    const TEtiqueta& e = etiqueta;
    if (const auto barra = e.BarraProgressao) naTela([&] { barra->Avanca(); });
    if (const auto barra = e.BarraStatus) {
        const QString texto = U_GeraEtiquetaProducao::tr("Etiquetas Impressas: %1 de %2")
                                  .arg(e.iteracaoEtiquetas)
                                  .arg(e.qtdEtiquetas);
        naTela([&] { barra->Texto(texto); });
    }
    if (const auto q = e.Q_Rastreabilidade) naTela([&] { q->Reabre(); });
    if (const auto q = e.Q_Resumo) naTela([&] { q->Reabre(); });
    if (const auto q = e.Q_BuscaPallet)
        if (!naTela([&] { q->Reabre(); }))
            ExibeMensagemSincronizada(
                U_GeraEtiquetaProducao::tr("Problemas com a impressão da Etiqueta Pallet!"), 20,
                true);
    if (const auto q = e.Q_SaldoProducao) naTela([&] { q->Reabre(); });
}

void TGeraEtiquetaTesteira::ConfirmaPesagem() {
    if (!validouEtq) return;
    if (!etiquetaImpressa && etiqueta.imprimeTesteira) {
        etiqueta.retornoValidacaoTesteira = etiquetaImpressa;
        return;
    }
    const auto painel = etiqueta.pnlConfirmaPesagem;
    if (painel) naTela([&] { painel->Exibe(true); });
    std::this_thread::sleep_for(std::chrono::milliseconds(kPausaEtiquetaMs));
    if (painel) naTela([&] { painel->Exibe(false); });
}

void TGeraEtiquetaTesteira::ExibeMensagemSincronizada(const QString& texto, int tamanhoFonte,
                                                      bool somErro) {
    mensagemSincronizada = texto;
    tamanhoFonteMsg = tamanhoFonte;
    disparaSomErro = somErro;
    try {
        ExecutaNaThreadPrincipal(
            [&] { exibeInstalado(mensagemSincronizada, tamanhoFonteMsg, disparaSomErro); });
    } catch (const std::exception& e) {
        qCWarning(lcGerador) << "mensagem não exibida:" << texto << e.what();
    } catch (...) {
        qCWarning(lcGerador) << "mensagem não exibida:" << texto;
    }
}

// --- box numbering
// ---------------------------------------------------------------------------------

QString TGeraEtiquetaTesteira::GeraNumeroCaixa() {
    try {
        TQuery q(dataBaseNameThread, kSqlFabricaLinha);
        q.bind(QStringLiteral("id_linha_producao"), FieldType::Float, etiqueta.idLinhaProducao);
        q.open();
        etiqueta.codigoFabricaCodBar =
            q.isEmpty() ? QString() : q.field(QStringLiteral("codigo_fabrica")).asString();
    } catch (const std::exception& e) {
        qCWarning(lcGerador) << "código da fábrica:" << e.what();
    }
    try {
        const QVariant empresa = BuscaValor(
            QStringLiteral("VORTA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
            QStringLiteral("ID_LINHA_PRODUCAO"), etiqueta.idLinhaProducao, {}, dataBaseNameThread);
        QVariant codigo;
        ConverteValorParametro(empresa, FieldType::Float, codigo);
        TQuery q(dataBaseNameThread, kSqlParametroNumeroEtiqueta);
        q.bind(QStringLiteral("codigo_empresa"), FieldType::Float, codigo);
        q.open();
        const double sequencia = ProximoSequencial(kSequenciaCaixa, dataBaseNameThread);
        QString figura =
            q.isEmpty() ? QString() : q.field(QStringLiteral("formato_numero_caixa")).asString();
        if (figura.isEmpty()) figura = kFiguraCaixa;
        QString numero = FormataNumeroFigura(sequencia, figura);
        if (!q.isEmpty() && q.field(QStringLiteral("imprime_empresa")).asFloat() == 1.0) {
            bool ok = false;
            const double fabrica = etiqueta.codigoFabricaCodBar.trimmed().toDouble(&ok);
            if (!ok)
                throw std::runtime_error(
                    U_GeraEtiquetaProducao::tr("Código da fábrica não numérico: %1")
                        .arg(etiqueta.codigoFabricaCodBar)
                        .toStdString());
            numero += FormataNumeroFigura(fabrica, QStringLiteral("000"));
        }
        return numero;
    } catch (const std::exception& e) {
        qCWarning(lcGerador) << "numeração da caixa:" << e.what();
        return {};
    }
}

// --- layouts
// ---------------------------------------------------------------------------------------

std::unique_ptr<TParametrosEtiquetaList> TGeraEtiquetaTesteira::ParametrosDoJob(
    const QStringList& declarados, bool modelo) {
    const TEtiqueta& e = etiqueta;
    const auto empresaDaLinha = [&]() -> QVariant {
        if (e.idLinhaProducao == 0) return e.codigoEmpresa;
        const QVariant daLinha = BuscaValor(
            QStringLiteral("VORTA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
            QStringLiteral("ID_LINHA_PRODUCAO"), e.idLinhaProducao, {}, dataBaseNameThread);
        if (!modelo && VarianteParaTexto(daLinha).isEmpty()) return e.codigoEmpresa;
        return daLinha;
    };
    const auto valor = [&](const QString& nome) -> QVariant {
        if (nome == QLatin1String("ID_LOTE_ENTRADA")) return e.idLoteEntrada;
        if (nome == QLatin1String("NUMERO_CAIXA")) return e.numeroCaixa;
        if (nome == QLatin1String("ID_IDIOMA")) return e.idIdioma;
        if (nome == QLatin1String("MAQUINA")) {
            const QVariant maquina =
                BuscaValor(QStringLiteral("VORTA_PCP.PARAMETRO_BALANCA"),
                           QStringLiteral("ID_PARAMETRO_BALANCA"), QStringLiteral("upper(ESTACAO)"),
                           NomeEstacao().toUpper(), {}, dataBaseNameThread);
            return modelo || maquina.isNull() ? maquina : QVariant(VarianteParaTexto(maquina));
        }
        if (nome == QLatin1String("DATA_IMPRESSA")) return e.dataImpressa;
        if (nome == QLatin1String("DATA_PRODUCAO") || nome == QLatin1String("DATA"))
            return e.dataProducao;
        if (nome == QLatin1String("PESO") || nome == QLatin1String("PESO_LIQUIDO"))
            return e.pesoLiquido;
        if (nome == QLatin1String("NUMERO_LOTE")) return e.numeroLote;
        if (nome == QLatin1String("DATA_VALIDADE"))
            return modelo ? e.dataValidade : QDateTime(e.dataValidade.date(), QTime(0, 0));
        if (nome == QLatin1String("QUANTIDADE")) return e.qtdPC;
        if (nome == QLatin1String("CODIGO_PRODUTO")) return e.codigoProduto;
        if (nome == QLatin1String("TARA_CAIXA")) return e.taraCaixa;
        if (nome == QLatin1String("TARA_EMBALAGEM")) return e.taraEmbalagem;
        if (nome == QLatin1String("PESO_BRUTO")) return e.pesoBruto;
        if (nome == QLatin1String("SEQUENCIAL_PRODUTO")) return e.sequencialProduto;
        if (nome == QLatin1String("CODIGO_EMPRESA") || nome == QLatin1String("EMPRESA"))
            return empresaDaLinha();
        if (nome == QLatin1String("CLIENTE")) return e.codigoCliente;
        if (nome == QLatin1String("CODIGO_FABRICA")) return e.codigoFabricaCodBar;
        if (nome == QLatin1String("PRODUTO_SIMILAR"))
            return e.codigoProdutoSimilar.isNull()
                       ? QVariant()
                       : QVariant(VarianteParaTexto(e.codigoProdutoSimilar));
        if (nome == QLatin1String("SEQUENCIAL_PRODUTO_SIMILAR")) return e.sequencialProdutoSimilar;
        if (nome == QLatin1String("ID_CARCACA_PESAGEM")) return e.idCarcacaPesagem;
        if (nome == QLatin1String("CRACHA")) return e.cracha;
        if (nome == QLatin1String("DATA_ABATE")) return e.dataAbate;
        if (nome == QLatin1String("EMPRESA_CONECTADA")) return EmpresaAtual(dataBaseNameThread);
        if (nome == QLatin1String("ID_PALLET")) return e.idPallet;
        if (nome == QLatin1String("ID_GANCHEIRA")) return e.idGancheira;
        if (nome == QLatin1String("BANDA")) return e.banda;
        if (nome == QLatin1String("RASTREABILIDADE")) return e.rastreabilidade;
        if (nome == QLatin1String("ID_TABELA_PCP")) return e.idTabelaPcp;
        if (nome == QLatin1String("ID_ITEM_TABELA_PCP")) return e.idItemTabelaPcp;
        return {};
    };
    auto lista = std::make_unique<TParametrosEtiquetaList>();
    for (const TParametroJob& p : kParametrosJob) {
        const QString nome = QString::fromLatin1(p.nome);
        if (!declarado(declarados, nome) || (!modelo && !p.camposVincula)) continue;
        lista->Add(new TParametrosEtiqueta{nome, valor(nome), p.tipo});
    }
    return lista;
}

bool TGeraEtiquetaTesteira::ImprimeLayout(bool secundaria) {
    const bool semSecundaria = std::trunc(etiqueta.idLayoutImpressaoSecundaria) < 1;
    if (secundaria && semSecundaria) return true;
    const double idLayout =
        secundaria ? etiqueta.idLayoutImpressaoSecundaria : etiqueta.idLayoutImpressao;

    TQuery cabecalho(dataBaseNameThread, kSqlCabecalhoLayout);
    cabecalho.bind(QStringLiteral("ID_LAYOUT"), FieldType::Float, idLayout);
    cabecalho.open();
    if (cabecalho.isEmpty()) {
        ExibeMensagemSincronizada(
            U_GeraEtiquetaProducao::tr("Verifique a existência do Layout Informado(%1)!")
                .arg(NumeroParaTexto(idLayout)),
            20, true);
        throw FimDoJob{};
    }
    const QString sql = cabecalho.field(QStringLiteral("SQL")).asString();
    const QString descricao = cabecalho.field(QStringLiteral("DESCRICAO")).asString();
    const double ativo = cabecalho.field(QStringLiteral("ATIVO")).asFloat();
    const bool modelo = cabecalho.field(QStringLiteral("NOVO_LAYOUT")).asFloat() == 1.0;
    cabecalho.close();

    const bool resultado = modelo ? ImprimeLayoutModelo(idLayout, sql)
                                  : ImprimeLayoutCampos(idLayout, descricao, sql, ativo);
    etiquetaImpressa = resultado;
    return resultado;
}

bool TGeraEtiquetaTesteira::ImprimeLayoutModelo(double idLayout, const QString& sql) {
    try {
        const auto lista = ParametrosDoJob(ParseSql(sql).names, true);
        return ImprimeEtiquetaZPL(*lista, etiqueta.portaImpressora, etiqueta.sqlFixaImpressao,
                                  idLayout, QString(), dataBaseNameThread);
    } catch (const std::exception& erro) {
        ExibeMensagemSincronizada(QString::fromUtf8(erro.what()), 20, true);
        return false;
    }
}

bool TGeraEtiquetaTesteira::ImprimeLayoutCampos(double idLayout, const QString& descricao,
                                                const QString& sql, double ativo) {
    const QString numero = NumeroParaTexto(idLayout);
    QString arquivo;
    bool semLinha = false;
    bool falhou = false;
    try {
        arquivo = NomeArquivoImpressao(PastaImpressao(), etiqueta.numeroCaixa);
        if (arquivo.isEmpty())
            throw std::runtime_error(
                U_GeraEtiquetaProducao::tr("Nenhum nome livre para o arquivo de impressão.")
                    .toStdString());
        if (ativo == 0) {
            const QString inativo =
                U_GeraEtiquetaProducao::tr(
                    "O Layout Informado(%1) encontra-se inativo! Por favor, verifique!")
                    .arg(numero);
            ExibeMensagemSincronizada(inativo, 20, true);
            throw std::runtime_error(inativo.toStdString());
        }
        const QString fixa = etiqueta.sqlFixaImpressao.trimmed();
        const QString dados = fixa.isEmpty() ? sql : fixa;
        const auto lista = ParametrosDoJob(ParseSql(dados).names, false);
        std::vector<Param> parametros;
        for (int i = 0; i < lista->Count(); ++i) {
            const TParametrosEtiqueta* p = lista->Get(i);
            QVariant valor;
            if (!ConverteValorParametro(p->valor, p->tipoDados, valor))
                throw std::runtime_error(
                    U_GeraEtiquetaProducao::tr(
                        "Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3")
                        .arg(p->nome, VarianteParaTexto(p->valor))
                        .arg(OrdinalTipoDados(p->tipoDados))
                        .toStdString());
            parametros.push_back({p->nome, p->tipoDados, valor});
        }
        TDatabase& db = DatabaseByName(dataBaseNameThread);
        const ResultSet aberto = db.Execute(dados, parametros);

        TQuery campos(dataBaseNameThread, kSqlCamposLayout);
        campos.bind(QStringLiteral("id_layout_exp"), FieldType::Float, idLayout);
        QStringList colunas;
        for (campos.open(); !campos.eof(); campos.next()) {
            const TCampoLayout campo{campos.field(QStringLiteral("ordem_registro")).value(),
                                     campos.field(QStringLiteral("TIPO")).asString(),
                                     campos.field(QStringLiteral("FORMATO")).asString(),
                                     campos.field(QStringLiteral("TAMANHO")).value(),
                                     campos.field(QStringLiteral("CONTEUDO")).asString(),
                                     campos.field(QStringLiteral("ELIMINA_ESPACO_VAZIO")).value(),
                                     campos.field(QStringLiteral("FIXO")).value()};
            const QString coluna = MontaColunaCampo(campo, aberto, Impressaodll);
            if (!coluna.trimmed().isEmpty()) colunas << coluna;
        }
        campos.close();

        const ResultSet linhas = db.Execute(MontaComandoCampos(colunas, dados), parametros);
        if (linhas.rowCount() == 0) {
            QString texto =
                U_GeraEtiquetaProducao::tr(
                    "Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: ")
                    .arg(numero);
            for (const Param& p : parametros)
                texto += p.name + QStringLiteral(" = ") + VarianteParaTexto(p.value) + u'\r';
            texto += U_GeraEtiquetaProducao::tr("Total parametros: ") +
                     QString::number(parametros.size());
            ExibeMensagemSincronizada(texto, 20, true);
            semLinha = true;
        } else {
            QFile saida(arquivo);
            // The name was free a moment ago: never write through one that appeared since.
            if (!saida.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                throw std::runtime_error(saida.errorString().toStdString());
            if (!Impressaodll) {
                for (const QString& linha : LinhasArquivoImpressao(linhas))
                    if (saida.write(ParaPaginaCodigo(linha) + "\r\n") < 0)
                        throw std::runtime_error(saida.errorString().toStdString());
            }
            saida.close();
            if (Impressaodll) EnviaTextoImpressora(TextoDireto(linhas), etiqueta.portaImpressora);
        }
    } catch (const std::exception& erro) {
        falhou = true;
        ExibeMensagemSincronizada(
            U_GeraEtiquetaProducao::tr(
                "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !") +
                u'\r' + numero + QStringLiteral(" - ") + descricao + QStringLiteral("!\r\r") +
                QString::fromUtf8(erro.what()),
            9, true);
    }

    if (idLayout != 0) {
        try {
            RegistraUsoLayout(dataBaseNameThread, idLayout);
        } catch (const std::exception& e) {
            qCWarning(lcGerador) << "uso do layout não registrado:" << e.what();
        }
    }
    bool resultado = !falhou && !semLinha;
    if (!Impressaodll) {
        // A file partly written before a failure still goes out; the label stays "not printed".
        const bool enviado = !arquivo.isEmpty() && QFile::exists(arquivo) &&
                             EnviaArquivoPorta(arquivo, etiqueta.portaImpressora) == 0;
        resultado = resultado && enviado;
    }
    if (!arquivo.isEmpty() && QFile::exists(arquivo)) QFile::remove(arquivo);
    Impressaodll = false;
    return resultado;
}

// --- print files
// ------------------------------------------------------------------------------------

int TGeraEtiquetaTesteira::EnviaArquivoPorta(const QString& arquivo, const QString& porta) {
    bool falha = false;
    disparaSomErro = false;
    const auto mensagem = [&](const QString& texto) {
        ExibeMensagemSincronizada(texto, 20, true);
        falha = true;
    };
    if (!QFile::exists(arquivo)) return 1;

    QString texto;
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly)) {
        mensagem(U_GeraEtiquetaProducao::tr("Problemas ao acessar o arquivo de impressão \"%1\"!")
                     .arg(arquivo));
    } else {
        const QByteArray conteudo = entrada.readAll();
        if (entrada.error() != QFileDevice::NoError)
            mensagem(U_GeraEtiquetaProducao::tr("Problemas ao ler o arquivo de impressão \"%1\"!")
                         .arg(arquivo));
        // Lines are joined with no separator.
        for (const QByteArray& linha : conteudo.split('\n')) {
            QByteArray l = linha;
            if (l.endsWith('\r')) l.chop(1);
            texto += DePaginaCodigo(l);
        }
    }
    if (texto.isEmpty()) return falha ? 1 : 0;

    if (porta.toUpper() == QLatin1String("GENERIC")) {
        if (!EnviaImpressoraWindows(porta, texto))
            mensagem(U_GeraEtiquetaProducao::tr("Problemas ao abrir a porta %1 da impressora !")
                         .arg(porta));
        return falha ? 1 : 0;
    }
    const bool cups = porta == QLatin1String("TSPRN") || porta == QLatin1String("PRN");
    std::unique_ptr<TSaidaImpressora> saida;
    try {
        saida = cups ? AbreSaidaTextoCups() : AbreSaidaPorta(porta);
    } catch (const ErroSaida&) {
        mensagem(
            U_GeraEtiquetaProducao::tr("Problemas ao abrir a porta %1 da impressora !").arg(porta));
        return 1;
    } catch (const std::exception&) {
        mensagem(MensagemConexaoPorta(porta));
        return 1;
    }
    try {
        saida->Escreve((cups ? texto.toUtf8() : ParaPaginaCodigo(texto)) + "\r\n");
    } catch (const std::exception&) {
        mensagem(U_GeraEtiquetaProducao::tr("Problemas ao enviar dados para a impressora !"));
    }
    try {
        saida->Fecha();
    } catch (const std::exception&) {
        mensagem(U_GeraEtiquetaProducao::tr("Problemas ao fechar a conexão com a impressora !"));
    }
    return falha ? 1 : 0;
}
