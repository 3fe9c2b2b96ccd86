#include "labels/U_MontagemEtiqueta.h"

#include "core/Database.h"
#include "core/U_Funcoes.h"
#include "core/U_PastaTemporaria.h"
#include "labels/U_EtiquetaZPL.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <cmath>

namespace {

enum class TipoColuna { Nenhum, Numero, Data, Texto };

// Eleven dated names after the plain one, then the label fails.
constexpr int kRenomeacoes = 11;

TipoColuna tipoColuna(FieldType tipo) {
    switch (tipo) {
        case FieldType::Integer:
        case FieldType::Float:
            return TipoColuna::Numero;
        case FieldType::DateTime:
            return TipoColuna::Data;
        case FieldType::Text:
            return TipoColuna::Texto;
        default:
            return TipoColuna::Nenhum;
    }
}

bool ehUm(const QVariant& valor) {
    return !valor.isNull() && valor.toDouble() == 1.0;
}

// The group of a column: its name up to the first underscore.
QString grupo(const QString& nome) {
    const qsizetype i = nome.indexOf(u'_');
    return i < 0 ? nome : nome.left(i);
}

// Result names as the database layer tells repeated ones apart: X3, X3_1, X3_2.
QStringList nomesDistintos(const ResultSet& linhas) {
    QStringList nomes;
    QHash<QString, int> vistos;
    for (int c = 0; c < linhas.columnCount(); ++c) {
        const QString nome = linhas.column(c).name;
        const int n = vistos.value(nome.toUpper(), 0);
        vistos.insert(nome.toUpper(), n + 1);
        nomes << (n == 0 ? nome : nome + u'_' + QString::number(n));
    }
    return nomes;
}

}  // namespace

QString LiteralSql(const QString& texto) {
    QString t = texto;
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString IdentificadorSql(const QString& nome) {
    QString t = nome;
    return u'"' + t.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString InteiroSql(const QVariant& valor) {
    return valor.isNull() ? QString() : VarianteParaTexto(valor);
}

QString MontaColunaCampo(const TCampoLayout& campo, const ResultSet& dados, bool& modoDireto) {
    const bool elimina = ehUm(campo.eliminaEspacoVazio);
    const bool fixo = !campo.fixo.isNull() && campo.fixo.toLongLong() == 1;
    const QString largura = InteiroSql(campo.tamanho);
    const QString alias = QStringLiteral(" AS X") + InteiroSql(campo.ordemRegistro);

    if (campo.tipo != QLatin1String("V") && campo.tipo != QLatin1String("U")) {
        const QString k = LiteralSql(campo.conteudo);
        if (elimina) return QStringLiteral("TRIM(") + k + u')' + alias;
        return (fixo ? QStringLiteral("RPAD(") + k + QStringLiteral(", ") + largura + u')' : k) +
               alias;
    }

    const int coluna = dados.columnIndex(campo.conteudo);
    if (coluna < 0)
        throw std::runtime_error(
            QCoreApplication::translate("U_MontagemEtiqueta", "Campo %1 não encontrado.")
                .arg(campo.conteudo)
                .toStdString());
    const TipoColuna tipo = tipoColuna(dados.column(coluna).type);
    if (tipo == TipoColuna::Nenhum) return {};
    QString sufixo;
    if (campo.tipo == QLatin1String("U")) {
        sufixo = QStringLiteral("UNICODE");
        modoDireto = true;
    }
    // The statement's own name goes back into SQL when it is the one the field names.
    const ResultColumn& col = dados.column(coluna);
    const QString c = IdentificadorSql(col.name == campo.conteudo ? col.realName : campo.conteudo);
    const QString f = LiteralSql(campo.formato);
    const QString nome = alias + sufixo;

    QString valor;
    switch (tipo) {
        case TipoColuna::Numero:
            valor = QStringLiteral("vorta_ven.to_char_nls((") + c + QStringLiteral(")::numeric, ") +
                    f + QStringLiteral(", ") + kNlsNumerico + u')';
            break;
        case TipoColuna::Data:
            valor = QStringLiteral("TO_CHAR(") + c + QStringLiteral(" , ") + f + u')';
            break;
        default:
            valor = c;
            break;
    }
    if (elimina) return QStringLiteral("TRIM(") + valor + u')' + nome;
    if (fixo) {
        const QString preenchido =
            tipo == TipoColuna::Numero ? QStringLiteral("TRIM(") + valor + u')' : valor;
        return QStringLiteral("RPAD(") + preenchido + QStringLiteral(", ") + largura + u')' + nome;
    }
    return valor + nome;
}

QString MontaComandoCampos(const QStringList& colunas, const QString& dados) {
    // The data statement stands on lines of its own, so a trailing comment cannot swallow the
    // closing parenthesis; PostgreSQL wants the subquery named.
    const QString origem = QStringLiteral("(\n") + dados + QStringLiteral("\n) DADOS_LAYOUT");
    if (colunas.isEmpty()) return QStringLiteral("SELECT NULL LINHA FROM ") + origem;
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", \r")) +
           QStringLiteral("   FROM ") + origem;
}

QStringList LinhasArquivoImpressao(const ResultSet& linhas) {
    const QStringList nomes = nomesDistintos(linhas);
    QStringList arquivo;
    for (int linha = 0; linha < linhas.rowCount(); ++linha) {
        QString atual;
        QString grupoAtual;
        bool aberta = false;
        for (int c = 0; c < linhas.columnCount(); ++c) {
            const QString g = grupo(nomes[c]);
            const QString valor = TextoDoCampo(linhas, linha, c);
            if (aberta && g == grupoAtual) {
                atual += valor;
                continue;
            }
            if (aberta) arquivo << atual.trimmed();
            atual = valor;
            grupoAtual = g;
            aberta = true;
        }
        if (aberta) arquivo << atual.trimmed();
    }
    return arquivo;
}

QString TextoDireto(const ResultSet& linhas) {
    QString texto;
    for (int linha = 0; linha < linhas.rowCount(); ++linha) {
        for (int c = 0; c < linhas.columnCount(); ++c) {
            const QString valor = TextoDoCampo(linhas, linha, c);
            texto += linhas.column(c).name.contains(QLatin1String("UNICODE"))
                         ? HexParaTexto(valor.toLatin1())
                         : valor;
        }
    }
    return texto;
}

QString PastaImpressao() {
    // What a print file holds goes to the printer: it must not sit where another user can
    // swap it or plant a link in its place.
    return PastaTemporariaPropria(QStringLiteral("VORTA"));
}

QString NomeArquivoImpressao(const QString& pasta, const QString& numeroCaixa,
                             const std::function<QDateTime()>& agora) {
    QString caixa = numeroCaixa;
    caixa.replace(u'/', u'_').replace(u'\\', u'_').replace(QChar(0), u'_');
    const QString base = pasta + QStringLiteral("etiqueta_") + caixa;
    // A link counts as taken even when it leads nowhere: writing would follow it.
    const auto ocupado = [](const QString& n) {
        const QFileInfo info(n);
        return info.exists() || info.isSymLink();
    };
    QString nome = base;
    for (int i = 0; ocupado(nome); ++i) {
        if (i == kRenomeacoes) return {};
        nome = base + agora().toString(QStringLiteral("ddMMyy_HH_mm_ss"));
    }
    return nome;
}

QString FormataNumeroFigura(double valor, const QString& figura) {
    const qlonglong numero = std::llround(std::fabs(valor));
    const QString digitos = numero == 0 ? QString() : QString::number(numero);
    const auto ehDigito = [](QChar c) { return c == u'0' || c == u'#'; };
    qsizetype primeiro = -1;
    for (qsizetype i = 0; i < figura.size(); ++i)
        if (ehDigito(figura[i])) {
            primeiro = i;
            break;
        }
    QString saida;
    qsizetype k = digitos.size() - 1;  // next digit to place, from the right
    for (qsizetype i = figura.size() - 1; i >= 0; --i) {
        const QChar c = figura[i];
        if (!ehDigito(c)) {
            saida.prepend(c);
            continue;
        }
        if (i == primeiro) {
            // The first placeholder takes every digit still left.
            if (k >= 0)
                saida.prepend(digitos.left(k + 1));
            else if (c == u'0')
                saida.prepend(u'0');
            k = -1;
        } else if (k >= 0) {
            saida.prepend(digitos[k--]);
        } else if (c == u'0') {
            saida.prepend(u'0');
        }
    }
    if (valor < 0 && numero != 0) saida.prepend(u'-');
    return saida;
}
