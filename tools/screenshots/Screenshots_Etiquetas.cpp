#include "tools/screenshots/Screenshots_Etiquetas.h"

#include "core/Query.h"
#include "core/U_Funcoes.h"
#include "labels/telas/U_ImpressaoEtiquetaInternaGRF.h"
#include "labels/telas/U_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "labels/telas/U_PesagemGancheiraImpressora.h"
#include "labels/telas/U_PortaImpressao.h"
#include "labels/telas/U_QuarteioImpressora.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

namespace {

// Sample packages, linked to the first two layouts of the plant.
const QString kSqlPacotesExemplo = QStringLiteral(
    "insert into vorta_pcp.pacote_grf (id_pacote_grf, descricao) values "
    "(9001, 'LOGOTIPOS DA EMPRESA'), (9002, 'FONTES ACENTUADAS'), (9003, 'SELOS SIF / DIPOA'), "
    "(9004, 'CERTIFICAÇÕES (EXPORTAÇÃO)')");
const QString kSqlArquivosExemplo = QStringLiteral(
    "insert into vorta_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) "
    "values (90011, 9001, 'LOGO.GRF', '~DGR:LOGO.GRF,00008,001,FFFFFFFFFFFFFFFF'), "
    "(90012, 9001, 'LOGO_P.GRF', '~DGR:LOGO_P.GRF,00004,001,FFFFFFFF'), "
    "(90021, 9002, 'FONTE_UTF8.FNT', '~DYR:FONTE,A,T,00004,,FFFFFFFF'), "
    "(90031, 9003, 'SIF.GRF', '~DGR:SIF.GRF,00002,001,FFFF'), "
    "(90041, 9004, 'HALAL.GRF', '~DGR:HALAL.GRF,00002,001,FFFF')");
const QString kSqlVinculosExemplo = QStringLiteral(
    "insert into vorta_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) "
    "select l.id_layout_exp, 9001 + row_number() over (order by l.id_layout_exp) - 1 "
    "  from (select id_layout_exp from vorta_ven.layout_exp order by id_layout_exp limit 2) l");
const QString kSqlLayoutsExemplo =
    QStringLiteral("select id_layout_exp from vorta_ven.layout_exp order by id_layout_exp limit 2");
// A file gone from the database after the list was read: the sending shows a failure.
const QString kSqlApagaArquivoExemplo =
    QStringLiteral("delete from vorta_pcp.arquivos_grf where id_arquivos_grf = 90021");

void salva(QWidget* janela, const QDir& pasta, const QString& nome) {
    QApplication::processEvents();
    const QString arquivo = pasta.filePath(nome + QStringLiteral(".png"));
    if (!janela->grab().save(arquivo, "PNG"))
        throw std::runtime_error("could not save " + arquivo.toStdString());
}

// Shows a modal screen without its event loop, for the picture.
void mostra(QWidget* janela) {
    janela->setWindowModality(Qt::NonModal);
    janela->show();
    QApplication::processEvents();
}

// Closes every message box that opens while it lives.
class FechaMensagens {
public:
    FechaMensagens() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                caixa->reject();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

void impressorasEstacao(const QDir& pasta) {
    TF_QuarteioImpressora quarteio;
    quarteio.cmbPortaImpressora()->setEditText(QStringLiteral("tcp://127.0.0.1:9100"));
    mostra(&quarteio);
    salva(&quarteio, pasta, QStringLiteral("impressora_quarteio"));

    TF_PesagemGancheiraImpressora gancheira;
    gancheira.SelecionaPrimeiraPortaSeVazia();
    mostra(&gancheira);
    salva(&gancheira, pasta, QStringLiteral("impressora_gancheira"));
}

void portaImpressao(const QDir& pasta) {
    TF_PortaImpressao porta;
    mostra(&porta);
    porta.cmbPorta()->setEditText(QStringLiteral("tcp://192.168.10.21:9100"));
    salva(&porta, pasta, QStringLiteral("porta_impressao"));
}

void pacotes(const QDir& pasta) {
    TQuery layouts(kDataBase, kSqlLayoutsExemplo);
    layouts.open();
    LimpaClausulaIn(kChaveLayoutsGRF);
    for (; !layouts.eof(); layouts.next())
        GravaClausulaIn(kChaveLayoutsGRF, layouts.field(QStringLiteral("ID_LAYOUT_EXP")).asFloat());

    TF_ImpressaoEtiquetaInternaGRF selecao;
    mostra(&selecao);
    salva(&selecao, pasta, QStringLiteral("pacotes_grf"));
    selecao.pgcPacotes()->setCurrentIndex(1);
    salva(&selecao, pasta, QStringLiteral("pacotes_grf_layouts"));

    // The files of every package but the last, sent to a file standing for the printer.
    LimpaClausulaIn(kChavePacotesGRF);
    for (size_t i = 0; i + 1 < selecao.pacotes.size(); ++i)
        GravaClausulaIn(kChavePacotesGRF, selecao.pacotes[i].idPacoteGrf);
    selecao.arquivos = BuscaArquivosGRF();
    if (selecao.arquivos.size() > 1) selecao.arquivos[1].selecionado = false;
    QTemporaryDir destino;
    TF_ImpressaoEtiquetaInternaGRF_Enviar enviar(selecao.arquivos, &selecao);
    enviar.porta = destino.filePath(QStringLiteral("ZEBRA_EXPEDICAO.PRN"));
    mostra(&enviar);
    TQuery(kDataBase, kSqlApagaArquivoExemplo).exec();
    {
        FechaMensagens fecha;
        enviar.btnEnviar->click();
    }
    salva(&enviar, pasta, QStringLiteral("arquivos_grf"));
}

}  // namespace

void RenderizaTelasEtiqueta(const QString& pasta) {
    QDir().mkpath(pasta);
    const QDir dir(pasta);
    impressorasEstacao(dir);
    portaImpressao(dir);

    TTransaction exemplo(DatabaseByName(kDataBase));
    if (!exemplo.started())
        throw std::runtime_error("RenderizaTelasEtiqueta: a transaction is already active");
    for (const QString& sql : {kSqlPacotesExemplo, kSqlArquivosExemplo, kSqlVinculosExemplo})
        TQuery(kDataBase, sql).exec();
    pacotes(dir);
    exemplo.rollback();
}
