#pragma once
// What the label screen tests share: the demo plant reached as the workstation's login, a
// working folder of their own (the settings files live there), the workstation name, and the
// virtual printer on loopback.

#include "core/U_Datamodule_Library.h"
#include "tests/labels/ApoioEtiquetas.h"
#include "tests/support/TestDatabase.h"
#include "tools/zpl-printer/U_ImpressoraVirtual.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

class QWidget;

class FixtureTelasEtiqueta : public ::testing::Test {
protected:
    FixtureTelasEtiqueta() : testDb(TestDatabase::Demo) {}
    void SetUp() override;
    void TearDown() override;

    QString Arquivo(const QString& nome) const { return pasta_.filePath(nome); }
    static QByteArray LeArquivo(const QString& caminho) { return LeArquivoTeste(caminho); }
    static void GravaArquivo(const QString& caminho, const QByteArray& conteudo);
    // The labels and graphics the virtual printer stored, in order of arrival.
    QList<QByteArray> Recebidos() const;
    static QString PortaFechada() { return PortaTcpFechada(); }
    // The numbers under a key of VORTA.CLAUSULA_IN, as this session sees them (the lists are
    // per session).
    static QStringList ClausulaIn(int chave);
    // Shows a screen and makes it the active window, so it previews keys.
    static void Ativa(QWidget* janela);

    TestDatabase testDb;
    TDataModule_Library dm;
    std::unique_ptr<TImpressoraVirtualThread> impressora;
    QString portaImpressora;  // "tcp://127.0.0.1:<port>" of the virtual printer

private:
    QTemporaryDir pasta_;
    QString diretorioAnterior_;
};

// Answers every message box that opens while it lives, one after another, recording each.
// Unlike RespostaModal it leaves any other modal window (the screen that shows the boxes) open.
class CaixasMensagem {
public:
    CaixasMensagem();
    struct Caixa {
        QString texto;
        QMessageBox::Icon icone;
        QMessageBox::StandardButtons botoes;
    };
    const std::vector<Caixa>& caixas() const { return caixas_; }
    QStringList textos() const;

private:
    QTimer timer_;
    std::vector<Caixa> caixas_;
};
