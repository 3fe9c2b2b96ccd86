#pragma once
// What the label tests share: a database of their own attached as "Data_Base", a working and
// a temporary folder of their own, the virtual printer on loopback, and the generator's message
// hook recording what the operator would see.

#include "core/U_Datamodule_Library.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "tests/labels/ApoioEtiquetas.h"
#include "tests/support/TestDatabase.h"
#include "tools/zpl-printer/U_ImpressoraVirtual.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

struct MensagemVista {
    QString texto;
    int tamanho = 0;
    bool som = false;
    bool naThreadPrincipal = false;
};

class FixtureEtiquetas : public ::testing::Test {
protected:
    explicit FixtureEtiquetas(TestDatabase::Modelo modelo = TestDatabase::Esquema);
    void SetUp() override;
    void TearDown() override;

    // Waits for every generator, serving the main thread's events; fails the test on time-out.
    void AguardaJobs(int limiteMs = 20000);
    // The labels the virtual printer stored, in order of arrival.
    QList<QByteArray> Etiquetas() const;
    QString Arquivo(const QString& nome) const { return pasta_.filePath(nome); }
    static QByteArray LeArquivo(const QString& caminho) { return LeArquivoTeste(caminho); }
    static QString PortaFechada() { return PortaTcpFechada(); }

    // A template layout; empty templates stay null.
    void InsereLayoutModelo(int id, const QString& sql, const QString& zpl203,
                            const QString& zpl300 = {}, const QString& zpl600 = {}, int ativo = 1);
    // A field layout header.
    void InsereLayoutCampos(int id, const QString& sql, int ativo = 1);
    // A record of a field layout and its fields: {tipo, conteudo, formato, tamanho, elimina}.
    struct Campo {
        Campo(const char* t, const char* c, const char* f = nullptr, int w = 0, int e = 0)
            : tipo(QString::fromUtf8(t)),
              conteudo(QString::fromUtf8(c)),
              formato(QString::fromUtf8(f)),
              tamanho(w),
              elimina(e) {}
        QString tipo;
        QString conteudo;
        QString formato;
        int tamanho;
        int elimina;
    };
    void InsereRegistro(int idLayout, int idRegistro, int ordem, int fixo,
                        const std::vector<Campo>& campos);
    // Counts the layout's recorded uses from now on.
    void ContaUsosLayout();
    int UsosLayout(int id);

    // A job the way the stations fill it, printing on `porta`.
    static TEtiqueta Job(double layout, const QString& porta);

    TestDatabase testDb;
    TDataModule_Library dm;
    std::vector<MensagemVista> mensagens;
    // Runs inside the message hook (on the main thread) after the message is recorded.
    std::function<void(const MensagemVista&)> aoExibir;
    std::unique_ptr<TImpressoraVirtualThread> impressora;
    QString portaImpressora;  // "tcp://127.0.0.1:<port>" of the virtual printer

private:
    QTemporaryDir temporaria_;
    QTemporaryDir pasta_;
    QString diretorioAnterior_;
    QByteArray tmpdirAnterior_;
    int campo_ = 1000;
};

// Element-wise QString comparison helper for messages.
QStringList TextosDe(const std::vector<MensagemVista>& mensagens);
