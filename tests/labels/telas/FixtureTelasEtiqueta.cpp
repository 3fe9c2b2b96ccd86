#include "tests/labels/telas/FixtureTelasEtiqueta.h"

#include "core/Query.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

void FixtureTelasEtiqueta::SetUp() {
    ASSERT_TRUE(pasta_.isValid());
    diretorioAnterior_ = QDir::currentPath();
    QDir::setCurrent(pasta_.path());
    qputenv("ClientName", "ESTACAO_TESTE");
    dm.Database1.Open(TestDatabase::conninfoFor(testDb.name()));
    impressora =
        std::make_unique<TImpressoraVirtualThread>(pasta_.filePath(QStringLiteral("recebidas")));
    ASSERT_TRUE(impressora->OuveTcp(0));
    portaImpressora = impressora->endereco();
}

void FixtureTelasEtiqueta::TearDown() {
    impressora.reset();
    dm.Database1.Close();
    qunsetenv("ClientName");
    QDir::setCurrent(diretorioAnterior_);
}

void FixtureTelasEtiqueta::GravaArquivo(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(conteudo), conteudo.size());
}

QList<QByteArray> FixtureTelasEtiqueta::Recebidos() const {
    return DadosRecebidos(*impressora);
}

QStringList FixtureTelasEtiqueta::ClausulaIn(int chave) {
    TQuery q(kDataBase, QStringLiteral("select numero from vorta.clausula_in where chave = :chave "
                                       "order by numero"));
    q.bind(QStringLiteral("chave"), FieldType::Integer, chave);
    QStringList numeros;
    for (q.open(); !q.eof(); q.next()) numeros << q.field(QStringLiteral("NUMERO")).asString();
    return numeros;
}

void FixtureTelasEtiqueta::Ativa(QWidget* janela) {
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
}

CaixasMensagem::CaixasMensagem() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible()) return;
        caixas_.push_back({caixa->text(), caixa->icon(), caixa->standardButtons()});
        caixa->reject();
    });
    timer_.start();
}

QStringList CaixasMensagem::textos() const {
    QStringList t;
    for (const Caixa& c : caixas_) t << c.texto;
    return t;
}
