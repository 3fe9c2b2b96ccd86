/*
 * Prints a second copy of one carcass's label from its slaughter date and sequence. A confirmed
 * choice is checked and written to CLAUSULA_IN. The carcass, its company's settings and the
 * layout's stored SQL are then looked up in that order, and the SQL is run once and wrapped in a
 * piece and side filter. The layout decides the rest: a new one becomes a job for the label
 * generator, an older one is turned into a fixed-width SELECT whose lines go straight to the port
 * under the generator's lock. Refused checks and lookups notify through avisos_, while port and
 * column failures throw. The last functions keep the chosen port in PORT.INI.
 */
#include "stations/U_SegundaViaGarrao.h"

#include "core/Query.h"
#include "core/U_Funcoes.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_MontagemEtiqueta.h"
#include "labels/U_SaidaImpressora.h"
#include "labels/U_ThreadPrincipal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcGarrao, "pesagem.estacoes.garrao")

namespace {

// The texts of this unit, in its own translation context.
struct U_SegundaViaGarrao {
    // Gives this plain struct a static tr(), so free functions can translate without a QObject.
    // Translations are looked up under this context name, so renaming it would lose them.
    Q_DECLARE_TR_FUNCTIONS(U_SegundaViaGarrao)
};

// Matches by equality on date and sequence; CarcacaGarrao reads the first row returned.
const QString kSqlCarcaca = QStringLiteral(
    "SELECT r.sequencia_abate, r.data_abate, r.cracha, r.codigo_empresa, r.id_carcaca_pesagem\n"
    "  FROM vorta_pec.registro_abate r\n"
    " WHERE r.data_abate = :data_abate\n"
    "   AND r.sequencia_abate = :sequencia");
// The layout joins outer: a layout number that names no layout reads as inactive.
const QString kSqlParametros = QStringLiteral(
    "SELECT p.layout_etiqueta_classificacao, p.quantidade_etiquetas,\n"
    "       l.ativo AS etiqueta_classificacao_ativa, l.novo_layout\n"
    "  FROM vorta_pec.parametros p\n"
    "  LEFT JOIN vorta_ven.layout_exp l ON l.id_layout_exp = p.layout_etiqueta_classificacao\n"
    " WHERE p.codigo_empresa = :codigo_empresa");
// The sort by record, then by field within the record, becomes the order of the select list,
// because MontaColunasCampos appends the fields as they arrive.
const QString kSqlCamposGarrao = QStringLiteral(
    "SELECT /*PRG# 7570*/ R.ORDEM ORDEM_REGISTRO, L.ID_LAYOUT_EXP_CAMPO, "
    "L.ID_LAYOUT_EXP_REGISTRO, L.ORDEM, L.TIPO,\n"
    "       L.FORMATO, L.TAMANHO, L.CONTEUDO, L.NOME\n"
    "  FROM VORTA_VEN.LAYOUT_EXP_CAMPO L, VORTA_VEN.LAYOUT_EXP_REGISTRO R\n"
    " WHERE L.ID_LAYOUT_EXP_REGISTRO = R.ID_LAYOUT_EXP_REGISTRO\n"
    "   AND R.ID_LAYOUT_EXP = :ID_LAYOUT_EXP\n"
    " ORDER BY R.ORDEM, L.ORDEM");
const QString kSqlPermiteSegundaVia = QStringLiteral(
    "SELECT PERMITE_IMPRESSAO_2_VIA FROM VORTA_RH.FUNCIONARIO\n"
    " WHERE upper(USERNAME) = upper(:USUARIO)");

// Goes inside an IN ( ) as a subquery, so the pieces are read when the filtered statement runs,
// not when it is built. The key must stay equal to kChavePecasGarrao.
const QString kSqlPecasClausulaIn =
    QStringLiteral("SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 1");
// Sides are letters, hence CARACTER where the piece codes use NUMERO. The key must stay equal to
// kChaveBandasGarrao.
const QString kSqlBandasClausulaIn =
    QStringLiteral("SELECT CARACTER FROM VORTA.CLAUSULA_IN WHERE CHAVE = 2");

const QString kChavePorta = QStringLiteral("PORT");
// Compared exactly, including case, in abreSaida; another spelling would be opened as a file or
// device of that name.
const QString kPortaTextoCups = QStringLiteral("TSPRN");

// Shared by a missing carcass and by a layout statement without rows, so the operator reads the
// same message for both.
QString naoEncontrado() {
    return U_SegundaViaGarrao::tr(
        "ATENÇÃO! Não foi encontrado dados para a Data Abate e Sequencia informada. Por favor "
        "verifique.");
}

// The name of a result column to put back into SQL: a name the server folded goes back bare, as
// the statement wrote it (a quoted one would keep its case in the result's names too).
QString colunaSql(const ResultSet& dados, int coluna) {
    const ResultColumn& c = dados.column(coluna);
    // For example, ORIGEM written unquoted comes back from the server as origem and is reused as
    // ORIGEM, which folds again to the same column. A real name with capitals needs
    // IdentificadorSql, or folding would miss it.
    return c.realName == c.realName.toLower() ? c.name : IdentificadorSql(c.realName);
}

// The four values a layout statement of the carcass may declare.
std::vector<Param> parametrosCarcaca(const TCarcacaGarrao& c) {
    // Serves both the layout statement and the field statement wrapped around it, since the
    // wrapped text still holds the same placeholders. An invalid date is passed as null.
    return {
        {QStringLiteral("CRACHA"), FieldType::Text, c.cracha},
        {QStringLiteral("DATA_ABATE"), FieldType::DateTime,
         c.dataAbate.isValid() ? QVariant(c.dataAbate.startOfDay()) : QVariant()},
        {QStringLiteral("EMPRESA"), FieldType::Float, c.codigoEmpresa},
        {QStringLiteral("ID_CARCACA_PESAGEM"), FieldType::Float, c.idCarcacaPesagem},
    };
}

// The port as a file or device in the workstation's code page, or the default CUPS printer as
// a text device.
struct TSaidaGarrao {
    std::unique_ptr<TSaidaImpressora> saida;
    // Also selects the encoding in ImprimeCampos: UTF-8 for CUPS, the workstation's code page for
    // a port.
    bool cups = false;
};

TSaidaGarrao abreSaida(const QString& porta) {
    TSaidaGarrao s;
    s.cups = porta == kPortaTextoCups;
    try {
        s.saida = s.cups ? AbreSaidaTextoCups() : AbreSaidaPorta(porta);
    } catch (const std::exception& erro) {
        // The underlying cause goes to the log only; the caller gets one exception type, with the
        // connection message for this port.
        qCWarning(lcGarrao) << "porta" << porta << erro.what();
        throw ErroImpressora(MensagemConexaoPorta(porta));
    }
    return s;
}

QString arquivoPortaIni() {
    // Resolved on each call, so a change of the working folder also changes which file is read and
    // written.
    return QDir::current().filePath(QStringLiteral("PORT.INI"));
}

// A file that does not open reads as no lines, which the callers treat as no saved port.
QStringList linhasPortaIni() {
    QFile arquivo(arquivoPortaIni());
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    QStringList linhas;
    for (QByteArray linha : arquivo.readAll().split('\n')) {
        // Accepts both LF and CR LF endings; at most one CR is dropped per line.
        if (linha.endsWith('\r')) linha.chop(1);
        linhas << QString::fromUtf8(linha);
    }
    // A final line break leaves an empty last piece: "a\r\nb\r\n" splits into "a", "b" and "".
    // Keeping it would add a blank line to the file at each save.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

// The section a line opens ("[NAME] anything" opens NAME), else none.
std::optional<QString> secaoDaLinha(const QString& linha) {
    const QString t = linha.trimmed();
    if (!t.startsWith(u'[')) return std::nullopt;
    const qsizetype fim = t.indexOf(u']');
    if (fim < 0) return std::nullopt;
    // In "[NAME] x" the bracket closes at index 5, so mid(1, 4) gives NAME. "[]" opens a section
    // with an empty name, which differs from no section.
    return t.mid(1, fim - 1).trimmed();
}

// The section's header line and the line of `chave` in it; -1 where none.
struct TPosicaoIni {
    qsizetype secao = -1;
    qsizetype chave = -1;
};

// Single pass: it first looks for the header, then for the key below it. The first matching
// section and the first matching key win, and names are compared without regard to case. A key is
// never reported without its section.
TPosicaoIni localiza(const QStringList& linhas, const QString& secao, const QString& chave) {
    TPosicaoIni p;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const std::optional<QString> s = secaoDaLinha(linhas[i]);
        // Tested before the header is matched below, so the section's own header line does not end
        // the search.
        if (p.secao >= 0 && s) break;  // the next section
        if (p.secao < 0) {
            if (s && s->compare(secao, Qt::CaseInsensitive) == 0) p.secao = i;
            // Lines before the section are skipped even when they hold the same key, since they
            // belong to something else.
            continue;
        }
        const qsizetype igual = linhas[i].indexOf(u'=');
        // Requiring a position above 0 rules out lines with no "=" and lines that start with it.
        if (igual > 0 && linhas[i].left(igual).trimmed().compare(chave, Qt::CaseInsensitive) == 0) {
            p.chave = i;
            break;
        }
    }
    return p;
}

}  // namespace

// --- the screen's rules -------------------------------------------------------------------------

TResultadoGarrao TSegundaViaGarrao::B_ConfirmarClick(const TEscolhaGarrao& escolha) {
    if (!EscolhaValida(escolha)) return TResultadoGarrao::Recusado;
    // Runs before the lookups, so a print refused further on has already rewritten the stored
    // choice.
    GravaEscolhaGarrao(escolha);
    // The statement carries the choice itself: a generator job runs it later, when another
    // choice may stand in CLAUSULA_IN, and must print the pieces chosen now.
    return ImprimeSegundaViaGarrao(escolha.dataAbate, escolha.sequencia, escolha.porta,
                                   ListasDaEscolha(escolha));
}

// Stops at the first failed check, so the operator gets one notice per attempt. It runs before any
// database access, for printing and for drawing alike.
bool TSegundaViaGarrao::EscolhaValida(const TEscolhaGarrao& escolha) {
    if (!escolha.dataAbate.isValid()) {
        avisos_.Informacao(U_SegundaViaGarrao::tr(
            "ATENÇÃO! É necessário informar a Data do Abate. Por favor verifique."));
        return false;
    }
    if (escolha.sequencia <= 0) {
        avisos_.Informacao(U_SegundaViaGarrao::tr(
            "ATENÇÃO! É necessário informar a Sequencia do Abate. Por favor verifique."));
        return false;
    }
    if (!escolha.traseiro && !escolha.pontaAgulha && !escolha.dianteiro) {
        avisos_.Informacao(U_SegundaViaGarrao::tr(
            "É necessário informar uma das peças para realizar a impressão!"));
        return false;
    }
    if (!escolha.bandaA && !escolha.bandaB) {
        avisos_.Informacao(U_SegundaViaGarrao::tr(
            "É necessário informar uma das bandas para realizar a impressão!"));
        return false;
    }
    return true;
}

TResultadoGarrao TSegundaViaGarrao::ImprimeSegundaViaGarrao(const QDate& dataAbate,
                                                            double sequencia,
                                                            const QString& portaEscolhida,
                                                            const TListasEscolhaGarrao& listas) {
    // Must be set before the print goes on: ImprimeCampos takes the port from this member, not
    // from an argument.
    porta = portaEscolhida;
    const std::optional<TImpressaoGarrao> impressao =
        PreparaImpressao(dataAbate, sequencia, listas);
    if (!impressao) return TResultadoGarrao::Recusado;
    const TParametrosGarrao& parametros = impressao->parametros;
    // The generator runs the filtered statement itself, so the rows already fetched are not used
    // on this path.
    if (parametros.novoLayout != 0) {
        TGeraEtiquetaTesteira::CriarEtq(
            JobSegundaViaGarrao(parametros, impressao->carcaca, impressao->comando, porta), false);
        return TResultadoGarrao::Gerador;
    }
    // The fields' types are those of the statement as run above.
    const QString colunas = MontaColunasCampos(parametros.layout, impressao->dados);
    const QString& filtrado = impressao->comando;
    // The result has the form SELECT RPAD(...) AS X1, RPAD(...) AS X1 FROM ( filtered statement )
    // DADOS_LAYOUT. When no field gives a column, the NULL column keeps the statement valid.
    ImprimeCampos(parametros, impressao->carcaca,
                  colunas.isEmpty() ? QStringLiteral("SELECT NULL LINHA FROM (\n") + filtrado +
                                          QStringLiteral("\n) DADOS_LAYOUT")
                                    : colunas + QStringLiteral("   FROM (\n") + filtrado +
                                          QStringLiteral("\n) DADOS_LAYOUT"));
    return TResultadoGarrao::Impresso;
}

// Does the same checks and lookups as a print, including running the layout statement, but stops
// once the job is built.
std::optional<TEtiqueta> TSegundaViaGarrao::JobDaEscolha(const TEscolhaGarrao& escolha) {
    if (!EscolhaValida(escolha)) return std::nullopt;
    const std::optional<TImpressaoGarrao> impressao =
        PreparaImpressao(escolha.dataAbate, escolha.sequencia, ListasDaEscolha(escolha));
    if (!impressao) return std::nullopt;
    if (impressao->parametros.novoLayout == 0) {
        avisos_.Informacao(U_SegundaViaGarrao::tr("O Layout (%1) é de campos: a etiqueta não é "
                                                  "desenhada antes de impressa.")
                               .arg(NumeroParaTexto(impressao->parametros.layout)));
        return std::nullopt;
    }
    return JobSegundaViaGarrao(impressao->parametros, impressao->carcaca, impressao->comando,
                               escolha.porta);
}

// The order is fixed by what each step needs: the carcass gives the company, the company gives the
// layout number, and that number gives the SQL. The step that fails has already told the operator,
// so callers return without another notice.
std::optional<TImpressaoGarrao> TSegundaViaGarrao::PreparaImpressao(
    const QDate& dataAbate, double sequencia, const TListasEscolhaGarrao& listas) {
    std::optional<TCarcacaGarrao> carcaca = BuscaCarcaca(dataAbate, sequencia);
    if (!carcaca) return std::nullopt;
    const std::optional<TParametrosGarrao> parametros = ParametrosValidos(carcaca->codigoEmpresa);
    if (!parametros) return std::nullopt;

    const QString comando =
        BuscaValor(QStringLiteral("VORTA_VEN.LAYOUT_EXP"), QStringLiteral("SQL"),
                   QStringLiteral("ID_LAYOUT_EXP"), NumeroParaTexto(parametros->layout))
            .toString();
    TDatabase& db = DatabaseByName(kDataBase);
    // Run unfiltered on purpose: FiltraPecasBandas inspects the first row, and the field path
    // needs the column types of this result.
    ResultSet dados = db.Execute(comando, parametrosCarcaca(*carcaca));
    if (dados.rowCount() == 0) {
        avisos_.Erro(naoEncontrado());
        return std::nullopt;
    }
    // Built before the result is moved into the returned struct, because the filter still reads
    // it.
    QString filtrado = FiltraPecasBandas(comando, dados, listas);
    return TImpressaoGarrao{.carcaca = std::move(*carcaca),
                            .parametros = *parametros,
                            .dados = std::move(dados),
                            .comando = std::move(filtrado)};
}

std::optional<TCarcacaGarrao> TSegundaViaGarrao::BuscaCarcaca(const QDate& dataAbate,
                                                              double sequencia) {
    std::optional<TCarcacaGarrao> carcaca = CarcacaGarrao(dataAbate, sequencia);
    if (!carcaca) avisos_.Erro(naoEncontrado());
    return carcaca;
}

std::optional<TParametrosGarrao> TSegundaViaGarrao::ParametrosValidos(
    const QVariant& codigoEmpresa) {
    const std::optional<TParametrosGarrao> p = ParametrosGarrao(codigoEmpresa);
    // A company without a parameters row and one whose layout is 0 get the same notice, as both
    // are cured on the same settings screen.
    if (!p || p->layout == 0) {
        avisos_.Aviso(
            U_SegundaViaGarrao::tr("É necessário informar o layout e quantidade de etiquetas a ser "
                                   "impressa no programa ") +
            u'"' + U_SegundaViaGarrao::tr("Parâmetros Compra de Gado") + QStringLiteral("\" !"));
        return std::nullopt;
    }
    if (!p->ativo) {
        avisos_.Erro(U_SegundaViaGarrao::tr("O Layout (%1) encontra-se inativo! Por favor, "
                                            "verifique! ")
                         .arg(NumeroParaTexto(p->layout)));
        return std::nullopt;
    }
    return p;
}

QString TSegundaViaGarrao::MontaColunasCampos(double layout, const ResultSet& dados) {
    // A statement left over from a print that failed half-way must not prefix this one.
    TempSQL.clear();
    TQuery campos(kDataBase, kSqlCamposGarrao);
    campos.bind(QStringLiteral("ID_LAYOUT_EXP"), FieldType::Integer, layout);
    for (campos.open(); !campos.eof(); campos.next()) {
        // The last argument is evaluated before the append, so "first" means that nothing has been
        // built yet. A field that yields an empty expression leaves TempSQL empty, and the next
        // one still opens with SELECT.
        TempSQL += ColunaCampoGarrao(campos.field(QStringLiteral("TIPO")).asString(),
                                     campos.field(QStringLiteral("FORMATO")).asString(),
                                     campos.field(QStringLiteral("TAMANHO")).value(),
                                     campos.field(QStringLiteral("CONTEUDO")).asString(),
                                     campos.field(QStringLiteral("ORDEM_REGISTRO")).value(), dados,
                                     TempSQL.isEmpty());
        // Counts fields that gave no expression too, and keeps adding up over successive prints.
        campo += 1;
    }
    return TempSQL;
}

void TSegundaViaGarrao::ImprimeCampos(const TParametrosGarrao& parametros,
                                      const TCarcacaGarrao& carcaca, const QString& comando) {
    // A running label job may be printing on the same port: its labels end first.
    const std::unique_lock trava = AguardaTravaGerador();
    // Opened after the lock is taken and before the query, so a port that cannot be opened throws
    // without running the statement. The lock is held until this method ends, which covers the
    // writing and the close.
    TSaidaGarrao saida = abreSaida(porta);
    const ResultSet linhas = DatabaseByName(kDataBase).Execute(comando, parametrosCarcaca(carcaca));
    const QStringList texto = LinhasArquivoImpressao(linhas);
    // Repeats the whole text per copy: two lines and three copies print 1 2 1 2 1 2.
    // ParametrosGarrao already turns 0 into 1; the maximum also makes a negative quantity print
    // once.
    for (int copia = 0; copia < std::max(parametros.copias, 1); ++copia) {
        for (const QString& linha : texto) {
            const QByteArray bytes = saida.cups ? linha.toUtf8() : ParaPaginaCodigo(linha);
            saida.saida->Escreve(bytes + "\r\n");
        }
    }
    TempSQL.clear();
    saida.saida->Fecha();
    // Comes last, so an exception while writing or closing leaves the layout's use unrecorded.
    RegistraUsoLayout(kDataBase, parametros.layout);
}

// --- pieces ---------------------------------------------------------------------------------

void GravaEscolhaGarrao(const TEscolhaGarrao& escolha) {
    LimpaClausulaIn(kChavePecasGarrao);
    LimpaClausulaIn(kChaveBandasGarrao);
    // The same codes appear in ListasDaEscolha and must change together, or the stored choice and
    // the one written into the statement would differ.
    const std::pair<bool, int> pecas[] = {
        {escolha.traseiro, 1}, {escolha.pontaAgulha, 2}, {escolha.dianteiro, 3}};
    for (const auto& [marcada, codigo] : pecas)
        if (marcada) GravaClausulaIn(kChavePecasGarrao, codigo);
    if (escolha.bandaA) GravaClausulaIn(kChaveBandasGarrao, QStringLiteral("A"));
    if (escolha.bandaB) GravaClausulaIn(kChaveBandasGarrao, QStringLiteral("B"));
}

std::optional<TCarcacaGarrao> CarcacaGarrao(const QDate& dataAbate, double sequencia) {
    TQuery q(kDataBase, kSqlCarcaca);
    // The column is compared by equality with the first moment of the day, so a row stored with a
    // later time of day does not match.
    q.bind(QStringLiteral("data_abate"), FieldType::DateTime, dataAbate.startOfDay());
    q.bind(QStringLiteral("sequencia"), FieldType::Float, sequencia);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return TCarcacaGarrao{
        .sequenciaAbate = q.field(QStringLiteral("sequencia_abate")).value(),
        .dataAbate = q.field(QStringLiteral("data_abate")).asDateTime().date(),
        .cracha = q.field(QStringLiteral("cracha")).asString(),
        .codigoEmpresa = q.field(QStringLiteral("codigo_empresa")).value(),
        .idCarcacaPesagem = q.field(QStringLiteral("id_carcaca_pesagem")).value(),
    };
}

std::optional<TParametrosGarrao> ParametrosGarrao(const QVariant& codigoEmpresa) {
    TQuery q(kDataBase, kSqlParametros);
    q.bind(QStringLiteral("codigo_empresa"), FieldType::Float, codigoEmpresa);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    // The cast drops any fraction: 2.9 gives 2 copies, while 0.5 becomes 0 and is then raised to 1
    // below.
    const int copias = static_cast<int>(q.field(QStringLiteral("quantidade_etiquetas")).asFloat());
    return TParametrosGarrao{
        .layout = q.field(QStringLiteral("layout_etiqueta_classificacao")).asFloat(),
        .copias = copias == 0 ? 1 : copias,
        .ativo = q.field(QStringLiteral("etiqueta_classificacao_ativa")).asFloat() != 0,
        .novoLayout = q.field(QStringLiteral("novo_layout")).asFloat(),
    };
}

TListasEscolhaGarrao ListasClausulaIn() {
    return {.pecas = kSqlPecasClausulaIn, .bandas = kSqlBandasClausulaIn};
}

// Builds literals from the flags, so the result no longer depends on CLAUSULA_IN. Hindquarter and
// forequarter with side B give pecas "1, 3" and bandas "'B'".
TListasEscolhaGarrao ListasDaEscolha(const TEscolhaGarrao& escolha) {
    QStringList pecas, bandas;
    const std::pair<bool, int> marcadas[] = {
        {escolha.traseiro, 1}, {escolha.pontaAgulha, 2}, {escolha.dianteiro, 3}};
    for (const auto& [marcada, codigo] : marcadas)
        if (marcada) pecas << QString::number(codigo);
    if (escolha.bandaA) bandas << QStringLiteral("'A'");
    if (escolha.bandaB) bandas << QStringLiteral("'B'");
    // An empty choice selects nothing, as an empty CLAUSULA_IN key would.
    if (pecas.isEmpty()) pecas << QStringLiteral("NULL");
    // IN (NULL) is true for no row, whereas an empty IN ( ) would be a syntax error.
    if (bandas.isEmpty()) bandas << QStringLiteral("NULL");
    return {.pecas = pecas.join(QStringLiteral(", ")), .bandas = bandas.join(QStringLiteral(", "))};
}

// Wraps the statement as a subquery T and filters outside it, so its own text needs no parsing.
// With pieces 1 and 3 and side B the condition reads ORIGEM IN (1, 3) AND BANDA IN ('B').
QString FiltraPecasBandas(const QString& comando, const ResultSet& dados,
                          const TListasEscolhaGarrao& listas) {
    const int origem = dados.columnIndex(QStringLiteral("ORIGEM"));
    const int banda = dados.columnIndex(QStringLiteral("BANDA"));
    // The order of the tests matters: both columns and at least one row must exist before row 0 is
    // examined. Later rows are not inspected.
    if (origem < 0 || banda < 0 || dados.rowCount() == 0 || dados.isNull(0, origem) ||
        dados.isNull(0, banda))
        return comando;
    // The statement stands on lines of its own, so a trailing comment cannot swallow the
    // parenthesis.
    return QStringLiteral("SELECT T.*\r  FROM (\n") + comando + QStringLiteral("\n ) T\r WHERE ") +
           colunaSql(dados, origem) + QStringLiteral(" IN (") + listas.pecas +
           QStringLiteral(")\r   AND ") + colunaSql(dados, banda) + QStringLiteral("  IN (") +
           listas.bandas + u')';
}

// Only fills in the job, with no database or port access, so JobDaEscolha can use it without
// printing.
TEtiqueta JobSegundaViaGarrao(const TParametrosGarrao& parametros, const TCarcacaGarrao& carcaca,
                              const QString& comando, const QString& porta) {
    TEtiqueta job;
    job.imprimeTesteira = true;
    job.geraLoteEntrada = false;
    job.validaTesteira = false;
    job.qtdEtiquetas = parametros.copias;
    // Already restricted to the chosen pieces and sides, so the job needs no separate choice.
    job.sqlFixaImpressao = comando;
    job.portaImpressora = porta;
    job.idLayoutImpressao = parametros.layout;
    job.cracha = carcaca.cracha;
    job.dataAbate =
        carcaca.dataAbate.isValid() ? QVariant(carcaca.dataAbate.startOfDay()) : QVariant();
    job.codigoEmpresa = carcaca.codigoEmpresa;
    job.idCarcacaPesagem = carcaca.idCarcacaPesagem;
    // numeroCaixa stays empty: the generator numbers every copy.
    return job;
}

QString ColunaCampoGarrao(const QString& tipo, const QString& formato, const QVariant& tamanho,
                          const QString& conteudo, const QVariant& ordemRegistro,
                          const ResultSet& dados, bool primeira) {
    // The width for RPAD, which pads shorter text with blanks and cuts longer text, so fields line
    // up.
    const QString w = InteiroSql(tamanho);
    // Numbered by record, not by field: fields of the same record share one alias, such as X1.
    const QString alias = QStringLiteral(" AS X") + InteiroSql(ordemRegistro);
    // Constants start a line of their own in the statement; values follow on the same line.
    if (tipo != QLatin1String("V")) {
        // A constant ABC of size 5 in record 1 gives RPAD('ABC', 5) AS X1.
        const QString expressao = QStringLiteral("RPAD(") + LiteralSql(conteudo) +
                                  QStringLiteral(", ") + w + u')' + alias;
        return (primeira ? QStringLiteral("SELECT ") : QStringLiteral("\r, ")) + expressao;
    }
    // A value field names its column in CONTEUDO; it is looked up in the rows already fetched, so
    // a missing column is caught before the field statement is run.
    const int coluna = dados.columnIndex(conteudo);
    if (coluna < 0)
        throw std::runtime_error(
            U_SegundaViaGarrao::tr("Campo %1 não encontrado.").arg(conteudo).toStdString());
    const ResultColumn& col = dados.column(coluna);
    // {C} must match the statement's column exactly; its own name goes back when it is the one.
    const QString c = IdentificadorSql(col.name == conteudo ? col.realName : conteudo);
    const QString f = LiteralSql(formato);
    QString valor;
    // The type picks the conversion to text that RPAD needs. FORMATO applies to numbers and dates;
    // text columns go through as they are.
    switch (col.type) {
        case FieldType::Integer:
        case FieldType::Float:
            // PostgreSQL's TO_CHAR takes no NLS argument: the schema's function stands for it.
            valor = QStringLiteral("TRIM(vorta_ven.to_char_nls((") + c +
                    QStringLiteral(")::numeric, ") + f + QStringLiteral(", ") + kNlsNumerico +
                    QStringLiteral("))");
            break;
        case FieldType::DateTime:
            valor = QStringLiteral("TO_CHAR(") + c + QStringLiteral(" , ") + f + u')';
            break;
        case FieldType::Text:
            valor = c;
            break;
        default:
            return {};
    }
    // A text column NOME of size 20 in record 2, not being the first, gives ", RPAD(NOME, 20) AS
    // X2".
    return (primeira ? QStringLiteral("SELECT ") : QStringLiteral(", ")) + QStringLiteral("RPAD(") +
           valor + QStringLiteral(", ") + w + u')' + alias;
}

// Polls with try_lock because a blocking lock on the main thread would stop it from serving the
// job it waits for. There is no time limit, and the calling thread must not already hold the lock,
// as std::mutex is not recursive.
std::unique_lock<std::mutex> AguardaTravaGerador() {
    std::unique_lock trava(TravaGeradorEtiquetas().trava, std::try_to_lock);
    while (!trava.owns_lock()) {
        // A job holding the lock may be waiting for the main thread.
        if (NaThreadPrincipal())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        // Keeps the loop from spinning at full speed, above all off the main thread, where no
        // events are processed.
        QThread::msleep(2);
        trava.try_lock();
    }
    return trava;
}

bool PermiteSegundaVia(const QString& usuario) {
    TQuery q(kDataBase, kSqlPermiteSegundaVia);
    q.bind(QStringLiteral("USUARIO"), FieldType::Text, usuario);
    q.open();
    // An unknown user, or any value other than 1, means no permission.
    return !q.isEmpty() && q.field(QStringLiteral("PERMITE_IMPRESSAO_2_VIA")).asFloat() == 1.0;
}

std::optional<QString> LePortaSegundaViaGarrao() {
    const QStringList linhas = linhasPortaIni();
    const TPosicaoIni p = localiza(linhas, kSecaoSegundaViaGarrao, kChavePorta);
    if (p.chave < 0) return std::nullopt;
    const QString& linha = linhas[p.chave];
    // Cuts at the first "=", so a port that itself contains one is kept whole. "PORT=" returns an
    // empty text, which is not the same as no saved port.
    return linha.mid(linha.indexOf(u'=') + 1).trimmed();
}

// Changes as little as the case allows: it replaces the key's line, or inserts one right below an
// existing header so it stays inside that section, or appends header and key at the end.
void GravaPortaSegundaViaGarrao(const QString& porta) {
    QStringList linhas = linhasPortaIni();
    const TPosicaoIni p = localiza(linhas, kSecaoSegundaViaGarrao, kChavePorta);
    const QString linhaChave = kChavePorta + u'=' + porta;
    if (p.chave >= 0)
        linhas[p.chave] = linhaChave;
    else if (p.secao >= 0)
        linhas.insert(p.secao + 1, linhaChave);
    else
        linhas << u'[' + kSecaoSegundaViaGarrao + u']' << linhaChave;
    // QSaveFile writes to a temporary file and replaces the real one at commit, so a failed write
    // leaves the previous PORT.INI in place.
    QSaveFile arquivo(arquivoPortaIni());
    // The tests run left to right, so commit is reached only after a successful write. Lines are
    // written back with CR LF, whichever ending they had.
    if (!arquivo.open(QIODevice::WriteOnly) ||
        arquivo.write(linhas.join(QStringLiteral("\r\n")).toUtf8() + "\r\n") < 0 ||
        !arquivo.commit())
        throw std::runtime_error(U_SegundaViaGarrao::tr("Não foi possível gravar %1.")
                                     .arg(arquivoPortaIni())
                                     .toStdString());
}
