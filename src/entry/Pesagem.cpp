// The library's main unit: load-time initialisation, the exports and shutdown. Failures of the
// exports are C++ exceptions the host catches; nothing here swallows them.

#include "entry/Pesagem.h"

#include "core/Query.h"
#include "core/U_Datamodule_Library.h"
#include "core/U_Funcoes.h"
#include "devices/U_AvisoDispositivo.h"
#include "gancheira/U_PesagemGancheira.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "labels/telas/U_EtiquetasPendentes.h"
#include "labels/telas/U_PerguntaImpressora.h"
#include "quarteio/U_Quarteio.h"
#include "screens/AbreTelaPrincipal.h"
#include "screens/Guarda.h"
#include "screens/U_Erro.h"
#include "screens/U_Mensagens.h"
#include "screens/pesquisa/U_Pesquisas.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace {

// Module-wide objects, from load to LibExit.
std::unique_ptr<TDataModule_Library> dataModule;
std::unique_ptr<TF_Erro> erro;

// Widgets need the host's application object, which exists by the first DBSync (not always at
// load: a program may load the module before it makes its application object).
void CriaTelasDoModulo() {
    CriaPesquisas();
    if (!erro) {
        erro = std::make_unique<TF_Erro>();
        F_Erro = erro.get();
    }
}

// A label of a stored weighing waiting for the database: a notice that does not stop the
// operator, taken down when the label goes on.
QPointer<QMessageBox> avisoEspera;

void AvisoEsperaEtiqueta(const QString& texto) {
    if (texto.isEmpty()) {
        if (avisoEspera) avisoEspera->close();
        return;
    }
    if (!avisoEspera) {
        avisoEspera = new QMessageBox(QMessageBox::Warning,
                                      QCoreApplication::translate("Pesagem", "Etiqueta aguardando"),
                                      {}, QMessageBox::NoButton);
        avisoEspera->setAttribute(Qt::WA_DeleteOnClose);
        avisoEspera->setWindowModality(Qt::NonModal);
    }
    avisoEspera->setText(TextoDialogo(texto));
    avisoEspera->show();
}

// Devices and label jobs report through the module's own dialogs.
void LigaMensagensDoModulo() {
    InstalaTratadorErro([](std::exception_ptr e) {
        if (!F_Erro) std::rethrow_exception(e);
        F_Erro->Translate(nullptr, e);
    });
    InstalaTratadorAviso([](const TAviso& aviso) {
        if (aviso.tipo == TTipoAviso::Advertencia) {
            QMessageBox::warning(nullptr, aviso.titulo, TextoDialogo(aviso.texto), QMessageBox::Ok);
            return;
        }
        ExibeMensagemPadrao(aviso.texto, 15, true);
    });
    InstalaExibeMensagemEtiqueta(&ExibeMensagemPadrao);
    InstalaPerguntaImpressoraEtiqueta(&PerguntaImpressoraEtiqueta);
    InstalaAvisoEsperaEtiqueta(&AvisoEsperaEtiqueta);
}

// The host's settings become one name=value line each: a line break in a name or value, or an
// equals sign in a name, would make other parameters of it. Such a row is refused, not carried.
constexpr char kSqlSessaoIntransportavel[] =
    "select name from vorta.vorta_session where name like '*BDE*%' and "
    "(strpos(name, chr(10)) > 0 or strpos(c_value, chr(10)) > 0 "
    "or strpos(replace(name, '*BDE*', ''), '=') > 0) order by n_value";

void RecusaParametrosIntransportaveis(TDatabase& db) {
    TQuery q(db.DatabaseName(), QString::fromLatin1(kSqlSessaoIntransportavel));
    q.open();
    if (q.eof()) return;
    QString nome = q.field(QStringLiteral("name")).asString();
    nome.remove(QStringLiteral("*BDE*")).replace(u'\n', QStringLiteral("\\n"));
    throw std::runtime_error(
        QCoreApplication::translate("Pesagem",
                                    "O parâmetro de sessão \"%1\" não pode ser assumido: o nome "
                                    "ou o valor tem uma quebra de linha, ou o nome tem \"=\".")
            .arg(nome)
            .toStdString());
}

}  // namespace

// Runs once when the library is loaded: the static initialisation of this unit, which comes after
// that of the values it uses (the database name among them), unlike a bare load-time hook.
// Dates are turned into text through U_Formatos, which keeps the module's "dd/mm/yyyy".
void InicializaModulo() {
    dataModule = std::make_unique<TDataModule_Library>();
    DataModule_Library = dataModule.get();
}

namespace {
const struct CargaModulo {
    CargaModulo() { InicializaModulo(); }
} cargaModulo;
}  // namespace

extern "C" {

void DBSync(void*, void* handle, void*) {
    if (!DataModule_Library) throw std::runtime_error("module not loaded");
    CriaTelasDoModulo();
    LigaMensagensDoModulo();
    TDatabase& db = DataModule_Library->Database1;
    db.CloseDataSets();
    db.Close();
    db.Attach(static_cast<PGconn*>(handle));
    RecusaParametrosIntransportaveis(db);
    const QString parametros = SincronizaSessao(db);
    db.Detach();
    db.Params = parametros.isEmpty() ? QStringList() : parametros.split(u'\n');
    db.Attach(static_cast<PGconn*>(handle));
    bool ok = false;
    const int idioma = db.ParamValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(ok ? idioma : 1);
}

void Ex_F_Quarteio(void*, unsigned char modal) {
    F_Quarteio = new TF_Quarteio;
    AbreTelaPrincipal(F_Quarteio, modal != 0);
}

void Ex_F_PesagemGancheira(void*, unsigned char modal) {
    F_PesagemGancheira = new TF_PesagemGancheira;
    AbreTelaPrincipal(F_PesagemGancheira, modal != 0);
}

void LibExit() {
    // Labels of stored weighings are printed before the module goes, and no generator thread
    // (which uses the data module and runs this library's code) outlives it.
    AguardaEtiquetasNaSaida();
    InstalaTratadorErro({});
    InstalaTratadorAviso({});
    InstalaExibeMensagemEtiqueta({});
    InstalaPerguntaImpressoraEtiqueta({});
    InstalaAvisoEsperaEtiqueta({});
    delete avisoEspera;
    LiberaPesquisas();
    F_Erro = nullptr;
    erro.reset();
    DataModule_Library = nullptr;
    dataModule.reset();
}
}
