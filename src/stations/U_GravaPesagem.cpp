// Storing a confirmed weighing: the box number, the weighing and its stock lot in one
// transaction, then the stock label.

#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "labels/U_MontagemEtiqueta.h"
#include "stations/U_Estacao.h"
#include "stations/U_EtiquetaEstacao.h"
#include "stations/U_GradeEstacao.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <functional>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcGravaPesagem, "pesagem.estacao.gravacao")

namespace {

struct U_GravaPesagem {
    Q_DECLARE_TR_FUNCTIONS(U_GravaPesagem)
};

// Q_GravaDados in one statement: for a hook rack's first piece its pallet, the stock lot (for
// products that move stock, or always where the station says so), then the weighing pointing
// at its lot and pallet. Answers the weighing's id and the lot's (taken even when no lot is
// written). Every station weighs in form 'Q': none cuts a source lot (form 'C'), so a lot never
// has a previous one here.
// The pallet is opened and closed on the server's clock, even where the weighing is dated on the
// list's day. Parameters in select lists carry their column's type: nothing else tells the
// server.
const QString kSqlGravaPesagem = QStringLiteral(
    "with relogio as (select date_trunc('milliseconds', "
    "                                   timezone('UTC', statement_timestamp())) + "
    "                        make_interval(secs => :deslocamento_utc::integer) servidor), "
    "ids as (select nextval('vorta_pcp.sq_quarteio') id_quarteio, "
    "               nextval('vorta_pcp.sq_lote_entrada') id_lote_entrada, "
    "               coalesce(:data::timestamp, relogio.servidor) data_hora, relogio.servidor "
    "          from relogio), "
    "pallet as (insert into vorta_pcp.pallet (id_pallet, id_endereco_almoxarifado, id_camara, "
    "             data_abertura, data_encerramento, usuario_abertura, usuario_encerramento, "
    "             destino, situacao, codigo_almoxarifado, desmontar_automatico, tipo, "
    "             nome_terminal) "
    "           select :id_pallet::bigint, :id_endereco_almoxarifado::integer, "
    "                  :id_camara_pallet::integer, ids.servidor, ids.servidor, "
    "                  trim(session_user), trim(session_user), 'PRD', :situacao_pallet::varchar, "
    "                  :codigo_almoxarifado::integer, :desmontar_automatico::integer, 'M', "
    "                  :nome_terminal::varchar "
    "             from ids where :inseri_pallet::integer = 1), "
    "lote as (insert into vorta_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, "
    "           sequencial_produto, peso, tipo_movimento, especie_movimento, data_validade, "
    "           quantidade, tipo_embalagem, tara_total, reimpressao, producao, reprocessamento, "
    "           tara_embalagem, tara_caixa, id_idioma, data_impressa, codigo_sif, "
    "           codigo_almoxarifado, id_endereco_almoxarifado, id_camara, quarteio, "
    "           id_lote_anterior, data_abate, id_item_recepcao_produto, id_tabela_pcp, "
    "           corte_menor, quarteio_sem_corte_menor, id_gancheira, quantidade_gancheira, "
    "           id_pallet, nome_terminal, id_parametro_lote, id_linha_producao, "
    "           id_item_tabela_pcp) "
    "         select ids.id_lote_entrada, :numero_caixa::varchar, ids.data_hora::date, "
    "           :sequencial_produto::integer, :peso::numeric, :tipo_movimento::integer, "
    "           :especie_movimento::varchar, :data_validade::date, 1, 1, :tara_total::numeric, "
    "           0, 1, 0, :tara_embalagem::numeric, :tara_caixa::numeric, :id_idioma::integer, "
    "           :data_abate::date, :codigo_sif::varchar, :codigo_almoxarifado::integer, "
    "           :id_endereco_almoxarifado::integer, :id_camara::integer, 1, "
    "           null::bigint, :data_abate::date, null::integer, :id_tabela_pcp::integer, 0, 1, "
    "           null::integer, "
    "           null::numeric, :id_pallet::bigint, :nome_terminal::varchar, "
    "           :id_parametro_lote::integer, :id_linha_producao::integer, "
    "           :id_item_tabela_pcp::integer "
    "           from ids where :grava_lote::integer = 1 "
    "         returning id_lote_entrada) "
    "insert into vorta_pcp.quarteio (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado, "
    "  sequencial_produto, id_carcaca_pesagem, data_movimentacao, peso, tara, usuario_criacao, "
    "  id_linha_producao, forma_pesagem, tipo_peca, id_lote_entrada_saida, id_registro_abate, "
    "  banda, origem, historico_estoque, nome_terminal, id_tabela_pcp, id_lote_entrada, "
    "  id_lote_anterior, id_pallet, usuario_liberacao_faixa, data_liberacao_faixa) "
    "select ids.id_quarteio, :codigo_almoxarifado::integer, :id_endereco_almoxarifado::integer, "
    "  :sequencial_produto::integer, :id_carcaca_pesagem::integer, ids.data_hora, "
    "  :peso::numeric, :tara::numeric, trim(session_user), :id_linha_producao::integer, "
    "  'Q', :tipo_peca::integer, null::bigint, "
    "  :id_registro_abate::bigint, :banda::integer, :origem::varchar, "
    "  :historico_estoque::varchar, :nome_terminal::varchar, "
    "  :id_tabela_pcp_pesagem::integer, (select id_lote_entrada from lote), "
    "  null::bigint, "
    "  :id_pallet::bigint, :usuario_liberacao_faixa::varchar, "
    "  case when :usuario_liberacao_faixa::varchar is not null then ids.servidor end "
    "  from ids "
    "returning id_quarteio, (select id_lote_entrada from ids) id_lote_entrada");

const QString kSqlQuarteioGravado =
    QStringLiteral("select 1 from vorta_pcp.quarteio where id_quarteio = :id_quarteio");

// Before the write, in one round trip: the box number's sequence (when the station numbers its
// boxes), the carcass side's hind quarters and needle points already stored, and the storeroom
// of the cattle's owner when the carcass was slaughtered on their behalf. Both counts are always
// taken: guarding them with a parameter made the server plan the statement afresh at every run
// (a plan for each value is cheaper than one for all), which cost more than the counts.
const QString kSqlAntesDaGravacao = QStringLiteral(
    "select case when :numera::integer = 1 then nextval('vorta_pcp.sq_numero_caixa') end "
    "sequencial, "
    "       (select count(*) from vorta_pcp.quarteio q "
    "          join vorta_ven.produto p on p.sequencial_produto = q.sequencial_produto "
    "         where q.id_registro_abate = :id_registro_abate::bigint "
    "           and q.banda = :banda::integer and p.quarto_traseiro = 1) traseiros, "
    "       (select count(*) from vorta_pcp.quarteio q "
    "         where q.id_registro_abate = :id_registro_abate::bigint "
    "           and q.banda = :banda::integer and q.tipo_peca in (2, 9)) pontas, "
    "       (select a.codigo_almoxarifado from vorta_pec.registro_abate r "
    "          join vorta_pec.lote_abate la on la.id_lote_abate = r.id_lote_abate "
    "          join vorta_pec.ordem_compra_gado o "
    "            on o.id_ordem_compra_gado = la.id_ordem_compra_gado "
    "          join vorta_mat.almoxarifado a "
    "            on a.id_entidade_relacionada = o.id_entidade_proprietario "
    "         where r.id_registro_abate = :id_registro_abate::bigint and o.tipo_abate = 'T' "
    "         limit 1) almoxarifado_proprietario");

QVariant nuloSeZero(double valor) {
    return valor == 0 ? QVariant() : QVariant(valor);
}

QString descricaoPeca(int tipoPeca) {
    switch (tipoPeca) {
        case 1:
            return U_GravaPesagem::tr(" - Traseiro");
        case 2:
            return U_GravaPesagem::tr(" - PA");
        case 3:
            return U_GravaPesagem::tr(" - Dianteiro");
        case 9:
            return U_GravaPesagem::tr(" - Traseiro Capote");
        default:
            return {};
    }
}

}  // namespace

QString TEstacao::NumeroCaixaConfirmacao(double sequencia) {
    if (!processoEtiqueta_) return CodBarra;
    const bool temParametro = !Q_ParametroNumeroEtiqueta.isEmpty();
    QString figura =
        temParametro
            ? Q_ParametroNumeroEtiqueta.field(QStringLiteral("FORMATO_NUMERO_CAIXA")).asString()
            : QString();
    if (figura.isEmpty()) figura = QStringLiteral("00000000");
    QString numero = FormataNumeroFigura(sequencia, figura);
    if (temParametro &&
        Q_ParametroNumeroEtiqueta.field(QStringLiteral("IMPRIME_EMPRESA")).asInteger() == 1) {
        bool ok = false;
        const int fabrica = leituraAtual_.codigoFabrica.trimmed().toInt(&ok);
        if (!ok)
            throw std::invalid_argument(U_GravaPesagem::tr("'%1' não é um número inteiro válido")
                                            .arg(leituraAtual_.codigoFabrica)
                                            .toStdString());
        numero += FormataNumeroFigura(fabrica, QStringLiteral("000"));
    }
    return numero;
}

// Step 21: answers the success line (empty when a failure was shown), or nothing when the
// needle point and hind quarter rule refused the piece.
std::optional<QString> TEstacao::grava(double sequencial, TAntecipacao& antecipacao) {
    leituraAtual_.codigoFabrica = contexto_.Linha(QStringLiteral("CODIGO_FABRICA")).toString();
    const TRegistro antes = antesDaGravacao(sequencial);
    leituraAtual_.numeroCaixa =
        NumeroCaixaConfirmacao(antes.valor(QStringLiteral("SEQUENCIAL")).toDouble());
    if (leituraAtual_.idRegistroAbate != 0 &&
        !ValidaQuartoTraseiro(leituraAtual_.tipoPeca, antes)) {
        // The piece stays on the scale: disarmed, an automatic confirmation does not repeat the
        // refusal at every reading until it has been taken off.
        estado_.Nova_Pesagem = false;
        tela_.LiberaConfirmacao(false);
        return std::nullopt;
    }
    const QVariant proprietario = antes.valor(QStringLiteral("ALMOXARIFADO_PROPRIETARIO"));
    if (!proprietario.isNull()) endereco_.DefineAlmoxarifado(proprietario.toDouble());
    TPesagemGravada gravada;
    try {
        // Read at every weighing, so a layout's language changed meanwhile is followed; before
        // the transaction, whose BEGIN would drop its answer sent ahead.
        const double idIdioma = IdiomaLayout(id_layout);
        TTransaction transacao(*FindDatabase(kDataBase));
        gravada = escrevePesagem(sequencial, idIdioma);
        transacao.commit();
    } catch (const UniqueViolation&) {
        // Another station stored this piece first.
        tela_.ExibeAlerta(U_GravaPesagem::tr("Esta Etiqueta já foi lida!"), 28);
        return falhaGravacao();
    } catch (const CommitOutcomeUnknown&) {
        if (!pesagemGravada(gravada.idQuarteio)) return falhaGravacao();
    } catch (const std::exception& e) {
        QString texto = QString::fromUtf8(e.what());
        try {
            texto = MensagemPacote(texto);
        } catch (...) {
        }
        tela_.ExibeMensagemPadrao(texto, 12, true);
        return falhaGravacao();
    }
    antecipaDepoisDaGravacao(antecipacao);
    guarda_.PecaGravada(leituraAtual_.idRegistroAbate, leituraAtual_.banda,
                        leituraAtual_.tipoPeca == 9 ? 2 : leituraAtual_.tipoPeca,
                        estado_.pesoLiquido);
    // The jobs go once the rows are committed: a label is never printed for a weighing that
    // was rolled back. A hook rack's first piece may bring the rack's label first.
    const bool porGancheira = perfil_.ganchos.palletPorGancheira;
    const bool etiquetaPallet =
        porGancheira && perfil_.confirmacao.etiquetaGancheira && gancheira_.IniciandoNovoPallet() &&
        contexto_.Parametro(QStringLiteral("IMPRIMIR_ETQ_GANCHEIRA_PALLET")).toInt() == 1;
    if (porGancheira) gancheira_.PecaGravada();
    // A failure while a job is prepared (its parameters, its layout) leaves the weighing stored:
    // the station goes on, and the operator is told which label to print again.
    QStringList naoImpressas;
    const auto prepara = [&](const QString& etiqueta, const std::function<void()>& job) {
        try {
            job();
        } catch (const std::exception& e) {
            qCWarning(lcGravaPesagem) << "job de etiqueta:" << e.what();
            naoImpressas << etiqueta;
        }
    };
    if (etiquetaPallet)
        prepara(U_GravaPesagem::tr("pallet %1").arg(NumeroParaTexto(gancheira_.Pallet())),
                [&] { ImprimeEtiquetaPallet(gancheira_.Pallet()); });
    const bool etiquetaEstoque =
        processoEtiqueta_ || (processoEtiquetaProduto_ && produto_.ImprimeEtiqueta());
    if (etiquetaEstoque)
        prepara(leituraAtual_.numeroCaixa, [&] {
            TEstacaoEtiqueta etiqueta = EstacaoEtiqueta(leituraAtual_.numeroCaixa);
            etiqueta.layoutAtivoConhecido = layoutVerificado_;
            ::Imprime_Etiquetas(etiqueta, gravada.idLote, gravada.idIdioma, 0, 0);
        });
    if (!naoImpressas.isEmpty())
        tela_.ExibeMensagemPadrao(TextoEtiquetaNaoImpressa(naoImpressas), 20, true);
    return etiquetaEstoque ? QString() : linhaSucesso();
}

void TEstacao::antecipaDepoisDaGravacao(TAntecipacao& antecipacao) {
    std::vector<std::unique_ptr<TQuery>> consultas = TGradesEstacao(perfil_.grade).Consultas(*this);
    consultas.push_back(ConsultaParametrosProducao(contexto_.CodigoEmpresa(), contexto_.gancheira));
    std::vector<const TQuery*> lote;
    for (const auto& q : consultas) lote.push_back(q.get());
    antecipacao.envia(lote);
}

std::optional<QString> TEstacao::falhaGravacao() {
    estado_.erro = true;
    LimpaLeitura(true);
    return QString();
}

// A commit whose outcome is unknown: the station looks before it says anything.
bool TEstacao::pesagemGravada(double idQuarteio) {
    try {
        TQuery q(kDataBase, kSqlQuarteioGravado);
        q.bind(QStringLiteral("id_quarteio"), FieldType::Float, idQuarteio);
        q.open();
        if (!q.isEmpty()) return true;
        tela_.ExibeMensagemPadrao(U_GravaPesagem::tr("A conexão com o banco caiu ao gravar a "
                                                     "pesagem, que não foi gravada. Pese a peça "
                                                     "novamente."),
                                  18, true);
    } catch (const std::exception&) {
        tela_.ExibeMensagemPadrao(
            U_GravaPesagem::tr("A conexão com o banco caiu ao gravar a pesagem e não foi possível "
                               "saber se ela foi gravada. Leia a etiqueta novamente: se a pesagem "
                               "estiver gravada, a estação avisará."),
            18, true);
    }
    return false;
}

TRegistro TEstacao::antesDaGravacao(double sequencial) {
    const bool carcaca = leituraAtual_.idRegistroAbate != 0;
    const bool pontaDeAgulha = leituraAtual_.tipoPeca == 2 || leituraAtual_.tipoPeca == 9;
    const bool contaPontas = carcaca && !pontaDeAgulha && quartoTraseiro(sequencial);
    if (!processoEtiqueta_ && !carcaca) return {};
    TQuery q(kDataBase, kSqlAntesDaGravacao);
    q.bind(QStringLiteral("numera"), FieldType::Integer, processoEtiqueta_ ? 1 : 0)
        .bind(QStringLiteral("id_registro_abate"), FieldType::Integer,
              carcaca ? QVariant::fromValue(leituraAtual_.idRegistroAbate) : QVariant())
        .bind(QStringLiteral("banda"), FieldType::Integer, leituraAtual_.banda);
    q.open();
    TRegistro linha = TRegistro::LinhaAtual(q);
    // Each count only where the needle point and hind quarter rule looks at it.
    if (!(carcaca && pontaDeAgulha)) linha.define(QStringLiteral("TRASEIROS"), QVariant());
    if (!contaPontas) linha.define(QStringLiteral("PONTAS"), QVariant());
    return linha;
}

TEstacao::TPesagemGravada TEstacao::escrevePesagem(double sequencial, double idIdioma) {
    const TRegrasConfirmacao& regras = perfil_.confirmacao;
    // On the list's day at the workstation's time, or the server's clock read by the write
    // itself, in the workstation's local time (null here).
    const QVariant agora = regras.dataDoMovimento
                               ? QVariant(QDateTime(DataMovimentoAbertura, QTime::currentTime()))
                               : QVariant();
    const int tipoPeca = leituraAtual_.tipoPeca == 9 ? 2 : leituraAtual_.tipoPeca;
    const QVariant movimentacao = produto_.Campo(QStringLiteral("FORMA_MOVIMENTACAO")).value();
    // A product that moves no stock (or says nothing) gets no lot, unless the station says so.
    const bool gravaLote = regras.loteSempre || (!movimentacao.isNull() &&
                                                 movimentacao.toString() != QStringLiteral("S"));
    const bool porGancheira = perfil_.ganchos.palletPorGancheira;
    const QVariant pallet = porGancheira ? QVariant(gancheira_.Pallet()) : QVariant();
    const QVariant camara = endereco_.Camara();
    TQuery q(kDataBase, kSqlGravaPesagem);
    q.bind(QStringLiteral("origem"), FieldType::Text, QString(regras.origem))
        .bind(QStringLiteral("inseri_pallet"), FieldType::Integer,
              porGancheira && gancheira_.IniciandoNovoPallet() ? 1 : 0)
        .bind(QStringLiteral("id_pallet"), FieldType::Float, pallet)
        .bind(QStringLiteral("situacao_pallet"), FieldType::Text, QString(regras.situacaoPallet))
        .bind(QStringLiteral("desmontar_automatico"), FieldType::Integer,
              regras.desmontaSempre
                  ? QVariant(1)
                  : contexto_.Parametro(QStringLiteral("DESMONTAR_GANCHEIRA_AUTOMATIC")))
        .bind(QStringLiteral("grava_lote"), FieldType::Integer, gravaLote ? 1 : 0)
        .bind(QStringLiteral("codigo_almoxarifado"), FieldType::Float,
              endereco_.CodigoAlmoxarifado())
        .bind(QStringLiteral("id_endereco_almoxarifado"), FieldType::Float, endereco_.IdEndereco())
        .bind(QStringLiteral("id_camara"), FieldType::Float, camara)
        .bind(QStringLiteral("id_camara_pallet"), FieldType::Float,
              regras.palletComCamara ? camara : QVariant())
        .bind(QStringLiteral("sequencial_produto"), FieldType::Float, sequencial)
        .bind(QStringLiteral("id_carcaca_pesagem"), FieldType::Float,
              nuloSeZero(leituraAtual_.idCarcacaPesagem))
        .bind(QStringLiteral("data"), FieldType::DateTime, agora)
        .bind(QStringLiteral("deslocamento_utc"), FieldType::Integer,
              QDateTime::currentDateTime().offsetFromUtc())
        .bind(QStringLiteral("peso"), FieldType::Float, estado_.pesoLiquido)
        .bind(QStringLiteral("tara"), FieldType::Float, produto_.Tara())
        .bind(QStringLiteral("id_linha_producao"), FieldType::Float, leituraAtual_.idLinhaProducao)
        .bind(QStringLiteral("tipo_peca"), FieldType::Integer,
              tipoPeca >= 1 && tipoPeca <= 3 ? QVariant(tipoPeca) : QVariant())
        .bind(QStringLiteral("id_registro_abate"), FieldType::Float,
              nuloSeZero(leituraAtual_.idRegistroAbate))
        .bind(QStringLiteral("banda"), FieldType::Integer, nuloSeZero(leituraAtual_.banda))
        .bind(
            QStringLiteral("historico_estoque"), FieldType::Text,
            leituraAtual_.historicoEstoque.isEmpty() ? QVariant() : leituraAtual_.historicoEstoque)
        .bind(QStringLiteral("nome_terminal"), FieldType::Text, nomeTerminal)
        .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, nuloSeZero(OrdemProducao()))
        .bind(QStringLiteral("id_tabela_pcp_pesagem"), FieldType::Integer,
              regras.ordemNaPesagem ? nuloSeZero(OrdemProducao()) : QVariant())
        .bind(QStringLiteral("numero_caixa"), FieldType::Text, leituraAtual_.numeroCaixa)
        .bind(QStringLiteral("tipo_movimento"), FieldType::Float, tipo_movimento_entrada)
        .bind(QStringLiteral("especie_movimento"), FieldType::Text, especie_movimento)
        .bind(QStringLiteral("data_validade"), FieldType::DateTime, DataValidade())
        .bind(QStringLiteral("tara_total"), FieldType::Float, produto_.TaraTotal())
        .bind(QStringLiteral("tara_embalagem"), FieldType::Float, produto_.TaraEmbalagem())
        .bind(QStringLiteral("tara_caixa"), FieldType::Float, produto_.TaraCaixa())
        .bind(QStringLiteral("id_idioma"), FieldType::Float, nuloSeZero(idIdioma))
        .bind(QStringLiteral("data_abate"), FieldType::DateTime,
              leituraAtual_.dataAbate.isNull() ? QVariant()
                                               : QVariant(leituraAtual_.dataAbate.toDate()))
        .bind(QStringLiteral("codigo_sif"), FieldType::Text,
              Q_ParametroNumeroEtiqueta.isEmpty()
                  ? QVariant()
                  : Q_ParametroNumeroEtiqueta.field(QStringLiteral("SIF")).value())
        .bind(QStringLiteral("id_parametro_lote"), FieldType::Float, nuloSeZero(id_parametro_lote))
        .bind(QStringLiteral("id_item_tabela_pcp"), FieldType::Float,
              nuloSeZero(id_item_tabela_pcp))
        .bind(QStringLiteral("usuario_liberacao_faixa"), FieldType::Text,
              guarda_.Aprovador().isEmpty() ? QVariant() : QVariant(guarda_.Aprovador()));
    q.open();
    return {
        .idQuarteio = q.field(QStringLiteral("ID_QUARTEIO")).asFloat(),
        .idLote = q.field(QStringLiteral("ID_LOTE_ENTRADA")).asFloat(),
        .idIdioma = idIdioma,
    };
}

// From the slaughter date when the carcass has one, else from the station's opening; plus the
// product's shelf life.
QDate TEstacao::DataValidade() const {
    QDate dia = leituraAtual_.dataAbate.isNull() ? leituraAtual_.dataAbertura.date()
                                                 : leituraAtual_.dataAbate.toDate();
    if (leituraAtual_.diasValidade >= 1) dia = dia.addDays(leituraAtual_.diasValidade);
    return dia;
}

QString TEstacao::linhaSucesso() const {
    const QString id = tela_.TextoID();
    const QString etiqueta =
        id != leituraAtual_.numeroCaixa && id.startsWith(u'R') ? id : leituraAtual_.numeroCaixa;
    return U_GravaPesagem::tr("Etiqueta : %1. Banda: %2%3. Peso Liquido: %4, Gravada com Sucesso")
        .arg(etiqueta, leituraAtual_.banda == 1 ? QStringLiteral("A") : QStringLiteral("B"),
             descricaoPeca(leituraAtual_.tipoPeca), FormataNumero(estado_.pesoLiquido, 2, false));
}

bool TEstacao::Imprime_Etiquetas(double p_id_lote_entrada, double p_id_idioma, double p_setar2Via,
                                 double p_idMotivo2Via, const QString& numeroCaixa) {
    return ::Imprime_Etiquetas(EstacaoEtiqueta(numeroCaixa), p_id_lote_entrada, p_id_idioma,
                               p_setar2Via, p_idMotivo2Via);
}

bool TEstacao::ImprimeEtiquetaPallet(double pallet) {
    return ::ImprimeEtiquetaPallet(EstacaoEtiqueta(), pallet);
}

TEstacaoEtiqueta TEstacao::EstacaoEtiqueta(const QString& numeroCaixa) {
    TEstacaoEtiqueta e;
    e.tipo = perfil_.tipo;
    e.reabreParametros = [this](const QVariant& empresa) {
        contexto_.ReleParametros(empresa.toInt());
        const auto valor = [this](const char* coluna) {
            return contexto_.Parametro(QString::fromLatin1(coluna));
        };
        return TParametrosEtiquetaEstacao{
            .layoutQuarteio = valor("LAYOUT_QUARTEIO"),
            .ativoQuarteio = valor("ATIVO_QUARTEIO"),
            .layoutGancheira = valor("LAYOUT_GANCHEIRA"),
            .ativoGancheira = valor("ATIVO_GANCHEIRA"),
        };
    };
    e.codigoEmpresaLinha = contexto_.CodigoEmpresa();
    e.portaImpressora = [this] { return tela_.PortaImpressora(); };
    e.valorLinhaAtual = [this](const QString& coluna) { return tela_.ValorLinhaGrade(coluna); };
    e.limpaBuffersBalanca = [this] {
        TLigacaoDispositivo* balanca = dispositivos_.LigacaoBalanca();
        if (balanca && balanca->Aberta()) dispositivos_.ComDataPacketBalanca.Limpa();
    };
    e.alerta = [this](const QString& texto, int tamanho) { tela_.ExibeAlerta(texto, tamanho); };
    e.nomeEstacao = nomeTerminal;
    e.numeroCaixaConhecido = numeroCaixa;
    return e;
}
