#include "labels/U_EtiquetaZPL.h"

#include "core/Query.h"
#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "labels/U_SaidaImpressora.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// The session's current company is read on the server; a workstation with several rows of scale
// settings takes the first, and one whose code is null prints with none.
QString SqlColunasModeloEtiqueta() {
    return QStringLiteral(
        "L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi,\n"
        "coalesce((select coalesce(b.resolucao_impressora_zebra, '')\n"
        "          from vorta_pcp.parametro_balanca b\n"
        "          where b.codigo_empresa = vorta.pkg_vorta_get_empresa()\n"
        "          and b.estacao = :estacao limit 1), '1') RESOLUCAO_IMPRESSORA_ZEBRA");
}

namespace {

// The layout's row with the workstation's resolution, in one round trip.
const QString kSqlLayout = QStringLiteral(
                               "SELECT L.SQL, %1\n"
                               "FROM VORTA_VEN.LAYOUT_EXP L\n"
                               "WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP\n"
                               "AND L.NOVO_LAYOUT = 1")
                               .arg(SqlColunasModeloEtiqueta());

// The texts of this unit, in its own translation context.
struct U_EtiquetaZPL {
    Q_DECLARE_TR_FUNCTIONS(U_EtiquetaZPL)
};

// TDateTime's day zero, for dates given as a number of days.
const QDateTime kDiaZero(QDate(1899, 12, 30), QTime(0, 0));

QString campoVazio(const QString& numero, const char* dpi) {
    return U_EtiquetaZPL::tr(
               "O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.")
        .arg(QString::fromLatin1(dpi), numero);
}

bool converteData(const QVariant& valor, QVariant& convertido) {
    switch (valor.typeId()) {
        case QMetaType::QDateTime:
            convertido = valor;
            return valor.toDateTime().isValid();
        case QMetaType::QDate:
            convertido = valor.toDate().startOfDay();
            return valor.toDate().isValid();
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: {
            const double dias = valor.toDouble();
            convertido = kDiaZero.addMSecs(static_cast<qint64>(std::llround(dias * 86400000.0)));
            return true;
        }
        default:
            break;
    }
    const QString texto = valor.toString().trimmed();
    for (const QString& formato : {kFormatoDataHora, kFormatoDataCurta}) {
        const QDateTime data = QDateTime::fromString(texto, formato);
        if (data.isValid()) {
            convertido = data;
            return true;
        }
    }
    return false;
}

bool ehNumerico(const QVariant& valor) {
    switch (valor.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return true;
        default:
            return false;
    }
}

// The server's text of a number as the workstation writes it: a whole number keeps every digit;
// a decimal loses the zeros that end its fraction (what reading and writing it would give).
QString NumeroDoServidor(QString texto) {
    const qsizetype ponto = texto.indexOf(u'.');
    if (ponto < 0 && !texto.contains(u'e') && !texto.contains(u'E')) return texto;
    if (texto.contains(u'e') || texto.contains(u'E') || texto.size() > 16)
        return NumeroParaTexto(texto.toDouble());
    qsizetype fim = texto.size();
    while (fim > ponto + 1 && texto[fim - 1] == u'0') --fim;
    if (fim == ponto + 1) --fim;
    texto.truncate(fim);
    if (texto == QLatin1String("-0")) return QStringLiteral("0");
    return texto;
}

// Searches a placeholder at the places a "<" stands.
qsizetype proximoMarcador(QStringView texto, QStringView marcador, qsizetype de,
                          Qt::CaseSensitivity caixa) {
    for (qsizetype i = de; (i = texto.indexOf(u'<', i)) >= 0; ++i) {
        if (texto.size() - i < marcador.size()) return -1;
        if (texto.mid(i, marcador.size()).compare(marcador, caixa) == 0) return i;
    }
    return -1;
}

// Replaces every occurrence of the placeholder, without regard to case.
void substituiSemCaixa(QString& texto, QStringView marcador, QStringView valor) {
    QString saida;
    saida.reserve(texto.size() + valor.size());
    const QStringView origem(texto);
    qsizetype copiado = 0;
    qsizetype i = 0;
    while ((i = proximoMarcador(origem, marcador, i, Qt::CaseInsensitive)) >= 0) {
        saida += origem.mid(copiado, i - copiado);
        saida += valor;
        i += marcador.size();
        copiado = i;
    }
    saida += origem.mid(copiado);
    texto = std::move(saida);
}

bool temMarcas(QStringView texto) {
    return texto.contains(u'<') || texto.contains(u'>');
}

// Appends the text folded as QStringView::compare folds it without regard to case, a character
// as two fixed-width units so that different texts never give one key.
void acrescentaDobrado(QString& chave, QStringView texto) {
    char16_t anterior = 0;
    for (const QChar c : texto) {
        char32_t ponto = c.unicode();
        if (QChar::isLowSurrogate(ponto) && QChar::isHighSurrogate(anterior))
            ponto = QChar::surrogateToUcs4(anterior, c.unicode());
        anterior = c.unicode();
        const char32_t dobrado = ponto < 0x80
                                     ? (ponto >= u'A' && ponto <= u'Z' ? ponto + 32 : ponto)
                                     : QChar::toCaseFolded(ponto);
        chave.append(QChar(static_cast<char16_t>(dobrado >> 16)))
            .append(QChar(static_cast<char16_t>(dobrado & 0xFFFF)));
    }
}

// The text being filled, with its placeholders ("<<" + a name without "<" or ">" + ">>") found in
// one scan and grouped by their names without regard to case; a column's step is then a look-up
// and the text is written once at the end. Such placeholders never overlap, so one replaced never
// touches another; the text is scanned again only when a value may hold or make a placeholder
// (one with a mark, one after a "<<" of the text, an empty one between marks).
class TTextoMarcado {
public:
    explicit TTextoMarcado(QString texto) { Le(std::move(texto)); }

    // The step of one column: when the text holds "<<" + prefixo + nome + ">>" as written, every
    // one of them, without regard to case, becomes valor(). Returns the value put in, if any.
    template <typename Valor>
    std::optional<QString> Substitui(QStringView prefixo, QStringView nome, const Valor& valor) {
        if (temMarcas(nome)) return SubstituiNoTexto(prefixo, nome, valor);
        chave_.truncate(0);
        acrescentaDobrado(chave_, prefixo);
        acrescentaDobrado(chave_, nome);
        const auto achado = indice_.constFind(chave_);
        if (achado == indice_.cend()) return std::nullopt;
        TClasse& classe = classes_[static_cast<size_t>(*achado)];
        if (classe.trocada) return std::nullopt;
        bool escrito = false, aberto = false, colado = false;
        for (int m = classe.primeiro; m >= 0; m = marcadores_[static_cast<size_t>(m)].proximo) {
            const TMarcador& marcador = marcadores_[static_cast<size_t>(m)];
            const QStringView nomeEscrito =
                QStringView(base_).sliced(marcador.inicio + 2, marcador.fim - marcador.inicio - 4);
            escrito = escrito || (nomeEscrito.size() == prefixo.size() + nome.size() &&
                                  nomeEscrito.startsWith(prefixo) &&
                                  nomeEscrito.sliced(prefixo.size()) == nome);
            aberto = aberto || marcador.aberto;
            colado = colado || marcador.colado;
        }
        if (!escrito) return std::nullopt;
        classe.valor = valor();
        classe.trocada = true;
        QString posto = classe.valor;
        if (aberto || (colado && posto.isEmpty()) || temMarcas(posto)) Le(Texto());
        return posto;
    }

    // Whether the text holds "<<UNICODE " as written: the scanned text's, but for those that
    // began placeholders now replaced (values put in hold no marks).
    bool ContemUnicode() const {
        if (!unicode_) return false;
        for (qsizetype i = 0; (i = base_.indexOf(kUnicode, i)) >= 0; ++i) {
            const auto m = std::lower_bound(
                marcadores_.begin(), marcadores_.end(), i,
                [](const TMarcador& marcador, qsizetype p) { return marcador.inicio < p; });
            if (m == marcadores_.end() || m->inicio != i ||
                !classes_[static_cast<size_t>(m->classe)].trocada)
                return true;
        }
        return false;
    }

    QString Texto() const {
        qsizetype tamanho = base_.size();
        for (const TMarcador& m : marcadores_) {
            const TClasse& classe = classes_[static_cast<size_t>(m.classe)];
            if (classe.trocada) tamanho += classe.valor.size() - (m.fim - m.inicio);
        }
        QString saida;
        saida.reserve(tamanho);
        const QStringView origem(base_);
        qsizetype copiado = 0;
        for (const TMarcador& m : marcadores_) {
            const TClasse& classe = classes_[static_cast<size_t>(m.classe)];
            if (!classe.trocada) continue;
            saida += origem.sliced(copiado, m.inicio - copiado);
            saida += classe.valor;
            copiado = m.fim;
        }
        saida += origem.sliced(copiado);
        return saida;
    }

    static inline const QString kUnicode = QStringLiteral("<<UNICODE ");

private:
    struct TMarcador {
        qsizetype inicio = 0;  // of "<<"
        qsizetype fim = 0;     // past ">>"
        int classe = 0;
        int proximo = -1;  // the next of its class
        // A "<<" that is no placeholder's stands before it with no mark between: its value may
        // join that text into a new placeholder.
        bool aberto = false;
        // A "<" or ">" touches it: an empty value would join the texts on its two sides.
        bool colado = false;
    };
    struct TClasse {
        int primeiro = -1;
        int ultimo = -1;
        bool trocada = false;
        QString valor;
    };

    void Le(QString texto) {
        base_ = std::move(texto);
        marcadores_.clear();
        classes_.clear();
        indice_.clear();
        unicode_ = false;
        const QStringView t(base_);
        const qsizetype n = t.size();
        qsizetype solta = -1;  // the last "<" or ">" that is no placeholder's
        qsizetype i = 0;
        while (i < n) {
            const QChar c = t[i];
            if (c != u'<' && c != u'>') {
                ++i;
                continue;
            }
            if (c == u'<' && i + 1 < n && t[i + 1] == u'<') {
                unicode_ = unicode_ || t.sliced(i).startsWith(kUnicode);
                qsizetype j = i + 2;
                while (j < n && t[j] != u'<' && t[j] != u'>') ++j;
                if (j + 1 < n && t[j] == u'>' && t[j + 1] == u'>') {
                    const bool colado = (i > 0 && (t[i - 1] == u'<' || t[i - 1] == u'>')) ||
                                        (j + 2 < n && (t[j + 2] == u'<' || t[j + 2] == u'>'));
                    Adiciona(i, j + 2, solta > 0 && t[solta] == u'<' && t[solta - 1] == u'<',
                             colado);
                    i = j + 2;
                    continue;
                }
            }
            solta = i++;
        }
    }

    void Adiciona(qsizetype inicio, qsizetype fim, bool aberto, bool colado) {
        chave_.truncate(0);
        acrescentaDobrado(chave_, QStringView(base_).sliced(inicio + 2, fim - inicio - 4));
        auto achado = indice_.find(chave_);
        if (achado == indice_.end()) {
            achado = indice_.insert(chave_, static_cast<int>(classes_.size()));
            classes_.emplace_back();
        }
        const int m = static_cast<int>(marcadores_.size());
        TClasse& classe = classes_[static_cast<size_t>(*achado)];
        if (classe.ultimo >= 0)
            marcadores_[static_cast<size_t>(classe.ultimo)].proximo = m;
        else
            classe.primeiro = m;
        classe.ultimo = m;
        marcadores_.push_back({.inicio = inicio,
                               .fim = fim,
                               .classe = *achado,
                               .proximo = -1,
                               .aberto = aberto,
                               .colado = colado});
    }

    // A name holding "<" or ">" is no placeholder of the scan: searched in the text as it is.
    template <typename Valor>
    std::optional<QString> SubstituiNoTexto(QStringView prefixo, QStringView nome,
                                            const Valor& valor) {
        QString texto = Texto();
        QString marcador;
        marcador.append(u"<<").append(prefixo).append(nome).append(u">>");
        if (proximoMarcador(texto, marcador, 0, Qt::CaseSensitive) < 0) return std::nullopt;
        QString posto = valor();
        substituiSemCaixa(texto, marcador, posto);
        Le(std::move(texto));
        return posto;
    }

    QString base_;          // the text as last scanned
    bool unicode_ = false;  // whether it holds "<<UNICODE "
    std::vector<TMarcador> marcadores_;
    std::vector<TClasse> classes_;
    QHash<QString, int> indice_;  // folded name -> class
    QString chave_;
};

// Each label to the printer, the layout's use written after each.
}  // namespace

bool EnviaEtiquetasZPL(const TEtiquetasZPL& etiquetas, const QString& porta, double idLayout,
                       const QString& databaseName) {
    for (const QString& texto : etiquetas.etiquetas) {
        EnviaTextoImpressora(texto, porta);
        RegistraUsoLayout(databaseName, idLayout);
    }
    return true;
}

// --- the list -----------------------------------------------------------------------------------

int TParametrosEtiquetaList::Add(PParametrosEtiqueta registro) {
    itens_.emplace_back(registro);
    return Count() - 1;
}

PParametrosEtiqueta TParametrosEtiquetaList::GetParam(const QString& nome) const {
    const QString procurado = nome.toUpper();
    for (const auto& item : itens_)
        if (item->nome.toUpper() == procurado) return item.get();
    return nullptr;
}

// --- values as text -----------------------------------------------------------------------------

int OrdinalTipoDados(FieldType tipo) {
    switch (tipo) {
        case FieldType::Text:
            return 1;
        case FieldType::Integer:
            return 3;
        case FieldType::Boolean:
            return 5;
        case FieldType::Float:
            return 6;
        case FieldType::DateTime:
            return 11;
        case FieldType::Unknown:
            break;
    }
    return 0;
}

QString NumeroParaTexto(double valor) {
    if (std::isfinite(valor) && valor == std::trunc(valor) && std::fabs(valor) < 1e15)
        return QString::number(static_cast<qlonglong>(valor));
    return QString::number(valor, 'g', 15);
}

QString VarianteParaTexto(const QVariant& valor) {
    if (valor.isNull()) return {};
    switch (valor.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return NumeroParaTexto(valor.toDouble());
        case QMetaType::QDate:
            return DataParaTexto(valor.toDate());
        case QMetaType::QDateTime: {
            const QDateTime data = valor.toDateTime();
            return data.time() == QTime(0, 0) ? DataParaTexto(data.date())
                                              : DataHoraParaTexto(data);
        }
        case QMetaType::Bool:
            return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            return valor.toString();
    }
}

QString TextoDoCampo(const ResultSet& linhas, int linha, int coluna) {
    if (linhas.isNull(linha, coluna)) return {};
    switch (linhas.column(coluna).type) {
        case FieldType::Float:
            return NumeroDoServidor(linhas.text(linha, coluna));
        case FieldType::DateTime:
        case FieldType::Boolean:
            return VarianteParaTexto(linhas.value(linha, coluna));
        default:
            return linhas.text(linha, coluna);
    }
}

bool ConverteValorParametro(const QVariant& valor, FieldType tipo, QVariant& convertido) {
    convertido = QVariant();
    if (valor.isNull()) return true;
    bool ok = true;
    switch (tipo) {
        case FieldType::Text: {
            // As on the suite's Oracle database, an empty text is null.
            const QString texto = VarianteParaTexto(valor);
            if (!texto.isEmpty()) convertido = texto;
            return true;
        }
        case FieldType::Integer:
            if (ehNumerico(valor)) {
                const double numero = valor.toDouble();
                ok = numero == std::trunc(numero) && std::fabs(numero) < 9.2e18;
                convertido = static_cast<qlonglong>(numero);
            } else {
                convertido = valor.toString().trimmed().toLongLong(&ok);
            }
            return ok;
        case FieldType::Float:
            convertido =
                ehNumerico(valor) ? valor.toDouble() : valor.toString().trimmed().toDouble(&ok);
            return ok;
        case FieldType::DateTime:
            return converteData(valor, convertido);
        case FieldType::Boolean:
            convertido = valor.toBool();
            return true;
        case FieldType::Unknown:
            convertido = valor;
            return true;
    }
    return false;
}

std::vector<Param> VinculaParametrosEtiqueta(const QString& sql,
                                             const TParametrosEtiquetaList& lista,
                                             double idLayout) {
    const QStringList nomes = ParseSql(sql).names;
    for (const QString& nome : nomes) {
        if (!lista.GetParam(nome))
            throw ErroEtiqueta(
                U_EtiquetaZPL::tr("Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não "
                                  "previsto na Rotina de Impressão")
                    .arg(nome, NumeroParaTexto(idLayout)));
    }
    std::vector<Param> parametros;
    for (const QString& nome : nomes) {
        const TParametrosEtiqueta* entrada = lista.GetParam(nome);
        QVariant valor;
        if (!ConverteValorParametro(entrada->valor, entrada->tipoDados, valor))
            throw ErroEtiqueta(
                U_EtiquetaZPL::tr(
                    "Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3")
                    .arg(nome, VarianteParaTexto(entrada->valor))
                    .arg(OrdinalTipoDados(entrada->tipoDados)));
        parametros.push_back({nome, entrada->tipoDados, valor});
    }
    return parametros;
}

// --- filling ------------------------------------------------------------------------------------

QString PreencheModeloEtiqueta(const QString& modelo, const ResultSet& linhas, int linha) {
    static const QString kPrefixoUnicode = QStringLiteral("UNICODE ");
    const QString& kUnicode = TTextoMarcado::kUnicode;
    TTextoMarcado texto(modelo);
    // The decoded form is looked for only while the text can hold one.
    bool temUnicode = texto.ContemUnicode();
    for (int c = 0; c < linhas.columnCount(); ++c) {
        const QString& nome = linhas.column(c).name;
        const auto valor =
            texto.Substitui({}, nome, [&] { return TextoDoCampo(linhas, linha, c); });
        if (valor) temUnicode = temUnicode || valor->contains(kUnicode);
        if (!temUnicode) continue;
        const auto decodificado = texto.Substitui(kPrefixoUnicode, nome, [&] {
            return HexParaTexto(TextoDoCampo(linhas, linha, c).toLatin1());
        });
        if (decodificado) temUnicode = texto.ContemUnicode();
    }
    return texto.Texto();
}

// --- printing -----------------------------------------------------------------------------------

TModeloEtiqueta ModeloDaLinha(const TQuery& linha, double idLayout, const QString& resolucao) {
    const auto campo = [&linha](const char* nome) {
        return linha.field(QString::fromLatin1(nome)).asString();
    };
    return TModeloEtiqueta{
        .idLayout = idLayout,
        .sql = campo("SQL"),
        .modelo203 = campo("LAYOUT_ETIQUETA"),
        .modelo300 = campo("LAYOUT_ETIQUETA_300dpi"),
        .modelo600 = campo("LAYOUT_ETIQUETA_600dpi"),
        .resolucao = resolucao.isEmpty() ? campo("RESOLUCAO_IMPRESSORA_ZEBRA") : resolucao,
    };
}

TEtiquetasZPL MontaEtiquetasZPL(const TParametrosEtiquetaList& lista, const QString& sqlFixa,
                                double idLayout, const QString& resolucao,
                                const QString& databaseName) {
    TQuery layout(databaseName, kSqlLayout);
    layout.bind(QStringLiteral("ID_LAYOUT_EXP"), FieldType::Float, idLayout)
        .bind(QStringLiteral("estacao"), FieldType::Text, NomeEstacao());
    layout.open();
    if (layout.isEmpty())
        throw ErroEtiqueta(
            U_EtiquetaZPL::tr("Layout Etiqueta (%1) não localizado. Por favor verifique.")
                .arg(NumeroParaTexto(idLayout)));
    const TModeloEtiqueta modelo = ModeloDaLinha(layout, idLayout, resolucao);
    layout.close();
    return MontaEtiquetasZPL(lista, sqlFixa, modelo, databaseName);
}

TEtiquetasZPL MontaEtiquetasZPL(const TParametrosEtiquetaList& lista, const QString& sqlFixa,
                                const TModeloEtiqueta& layout, const QString& databaseName) {
    const QString numero = NumeroParaTexto(layout.idLayout);
    const QString& codigo = layout.resolucao;
    if (layout.sql.trimmed().isEmpty())
        throw ErroEtiqueta(
            U_EtiquetaZPL::tr(
                "O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.")
                .arg(numero));
    if (codigo == QLatin1String("1") && layout.modelo203.trimmed().isEmpty())
        throw ErroEtiqueta(campoVazio(numero, "203 dpi"));
    if (codigo == QLatin1String("2") && layout.modelo300.trimmed().isEmpty())
        throw ErroEtiqueta(campoVazio(numero, "300 dpi"));
    if (codigo == QLatin1String("3") && layout.modelo600.trimmed().isEmpty())
        throw ErroEtiqueta(campoVazio(numero, "600 dpi"));

    const QString modelo = codigo == QLatin1String("1")   ? layout.modelo203
                           : codigo == QLatin1String("2") ? layout.modelo300
                           : codigo == QLatin1String("3") ? layout.modelo600
                                                          : QString();
    const QString dados = sqlFixa.isEmpty() ? layout.sql : sqlFixa;

    const std::vector<Param> parametros = VinculaParametrosEtiqueta(dados, lista, layout.idLayout);
    const ResultSet linhas = DatabaseByName(databaseName).Execute(dados, parametros);
    TEtiquetasZPL etiquetas{.etiquetas = {}, .resolucao = codigo};
    for (int linha = 0; linha < linhas.rowCount(); ++linha)
        etiquetas.etiquetas << PreencheModeloEtiqueta(modelo, linhas, linha);
    return etiquetas;
}

bool ImprimeEtiquetaZPL(const TParametrosEtiquetaList& lista, const QString& porta,
                        const QString& sqlFixa, double idLayout, const QString& resolucao,
                        const QString& databaseName) {
    return EnviaEtiquetasZPL(MontaEtiquetasZPL(lista, sqlFixa, idLayout, resolucao, databaseName),
                             porta, idLayout, databaseName);
}

bool ImprimeEtiquetaZPL(const TParametrosEtiquetaList& lista, const QString& porta,
                        const QString& sqlFixa, const TModeloEtiqueta& layout,
                        const QString& databaseName) {
    return EnviaEtiquetasZPL(MontaEtiquetasZPL(lista, sqlFixa, layout, databaseName), porta,
                             layout.idLayout, databaseName);
}
