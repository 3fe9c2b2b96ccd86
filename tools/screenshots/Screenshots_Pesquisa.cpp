#include "tools/screenshots/Screenshots_Pesquisa.h"

#include "screens/pesquisa/C_PesquisaGlobal5.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

#include <exception>
#include <functional>
#include <stdexcept>

namespace {

// Representative products, as a station's product lookup lists them.
const QString kProdutos = QStringLiteral(
    "SELECT * FROM (VALUES "
    "(1001, 'PICANHA BOVINA RESFRIADA', 'KG'), (1002, 'CONTRA FILE BOVINO', 'KG'), "
    "(1003, 'ALCATRA BOVINA COM MAMINHA', 'KG'), (1004, 'FRALDINHA BOVINA', 'KG'), "
    "(1005, 'COSTELA BOVINA EM TIRAS', 'KG'), (1006, 'QUARTO TRASEIRO BOVINO', 'KG'), "
    "(1007, 'QUARTO DIANTEIRO BOVINO', 'KG'), (1008, 'PONTA DE AGULHA BOVINA', 'KG'), "
    "(1009, 'MUSCULO BOVINO', 'KG'), (1010, 'CUPIM BOVINO', 'KG')"
    ") p(\"Código\", \"Descrição\", \"Unidade\")");

// Opens the dialog, lets preparar fill it while it is shown, saves it and closes it.
void Fotografa(const QString& arquivo, pgStyle estilo,
               const std::function<void(TF_PesquisaGlobal5&)>& preparar) {
    TF_PesquisaGlobal5 dialogo;
    dialogo.resize(720, 420);
    bool salvo = false;
    std::exception_ptr erro;
    QTimer::singleShot(0, &dialogo, [&] {
        try {
            preparar(dialogo);
            salvo = dialogo.grab().save(arquivo, "PNG");
        } catch (...) {
            erro = std::current_exception();  // nothing may escape into the event loop
        }
        dialogo.reject();
    });
    dialogo.Open(kProdutos, 1, 2, 3, estilo);
    if (erro) std::rethrow_exception(erro);
    if (!salvo)
        throw std::runtime_error((QStringLiteral("could not save ") + arquivo).toStdString());
}

}  // namespace

void RenderizaPesquisa(const QString& pasta) {
    QDir().mkpath(pasta);
    const QDir dir(pasta);
    Fotografa(dir.filePath(QStringLiteral("pesquisa_palavra.png")), pgWordSearch,
              [](TF_PesquisaGlobal5& d) {
                  d.findChild<QLineEdit*>(QStringLiteral("Word_Search"))
                      ->setText(QStringLiteral("bovina"));
                  d.B_LocalizaClick();
              });
    Fotografa(dir.filePath(QStringLiteral("pesquisa_lista.png")), pgSingle,
              [](TF_PesquisaGlobal5&) {});
}
