#include "tests/labels/FixtureEtiquetas.h"

#include "labels/U_ThreadPrincipal.h"

#include <QCoreApplication>
#include <QFile>

namespace {

QString literal(const QString& texto) {
    if (texto.isNull()) return QStringLiteral("NULL");
    QString t = texto;
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

}  // namespace

FixtureEtiquetas::FixtureEtiquetas(TestDatabase::Modelo modelo) : testDb(modelo) {}

void FixtureEtiquetas::SetUp() {
    ASSERT_TRUE(temporaria_.isValid() && pasta_.isValid());
    // A CUPS scheduler made inside them runs its filters as another user, who must get through.
    QFile::setPermissions(temporaria_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                  QFileDevice::ExeOther);
    // Print files and settings files land in folders of this test only.
    tmpdirAnterior_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporaria_.path().toLocal8Bit());
    diretorioAnterior_ = QDir::currentPath();
    QDir::setCurrent(pasta_.path());
    qputenv("ClientName", "ESTACAO_TESTE");

    dm.Database1.Attach(testDb.connect());
    InstalaExibeMensagemEtiqueta([this](const QString& texto, int tamanho, bool som) {
        mensagens.push_back({texto, tamanho, som, NaThreadPrincipal()});
        if (aoExibir) aoExibir(mensagens.back());
    });

    impressora =
        std::make_unique<TImpressoraVirtualThread>(pasta_.filePath(QStringLiteral("recebidas")));
    ASSERT_TRUE(impressora->OuveTcp(0));
    portaImpressora = impressora->endereco();
}

void FixtureEtiquetas::TearDown() {
    EXPECT_TRUE(AguardaGeradoresEtiqueta(20000, true)) << "a generator did not end";
    InstalaExibeMensagemEtiqueta({});
    impressora.reset();
    dm.Database1.Detach();
    QDir::setCurrent(diretorioAnterior_);
    if (tmpdirAnterior_.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdirAnterior_);
}

void FixtureEtiquetas::AguardaJobs(int limiteMs) {
    ASSERT_TRUE(AguardaGeradoresEtiqueta(limiteMs)) << "label jobs still running";
}

QList<QByteArray> FixtureEtiquetas::Etiquetas() const {
    return DadosRecebidos(*impressora);
}

void FixtureEtiquetas::InsereLayoutModelo(int id, const QString& sql, const QString& zpl203,
                                          const QString& zpl300, const QString& zpl600, int ativo) {
    testDb.exec(
        QStringLiteral(
            "insert into vorta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, "
            "layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi) "
            "values (%1, 'Modelo %1', %2, 1, %3, %4, %5, %6)")
            .arg(id)
            .arg(ativo)
            .arg(literal(sql), literal(zpl203), literal(zpl300), literal(zpl600)));
}

void FixtureEtiquetas::InsereLayoutCampos(int id, const QString& sql, int ativo) {
    testDb.exec(
        QStringLiteral(
            "insert into vorta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) "
            "values (%1, 'Campos %1', %2, 0, %3)")
            .arg(id)
            .arg(ativo)
            .arg(literal(sql)));
}

void FixtureEtiquetas::InsereRegistro(int idLayout, int idRegistro, int ordem, int fixo,
                                      const std::vector<Campo>& campos) {
    testDb.exec(
        QStringLiteral(
            "insert into vorta_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, "
            "ordem, fixo) values (%1, %2, %3, %4)")
            .arg(idRegistro)
            .arg(idLayout)
            .arg(ordem)
            .arg(fixo));
    int ordemCampo = 1;
    for (const Campo& c : campos)
        testDb.exec(QStringLiteral("insert into vorta_ven.layout_exp_campo (id_layout_exp_campo, "
                                   "id_layout_exp_registro, "
                                   "ordem, tipo, formato, tamanho, conteudo, elimina_espaco_vazio) "
                                   "values (%1, %2, %3, %4, %5, %6, %7, %8)")
                        .arg(++campo_)
                        .arg(idRegistro)
                        .arg(ordemCampo++)
                        .arg(literal(c.tipo), literal(c.formato.isEmpty() ? QString() : c.formato))
                        .arg(c.tamanho)
                        .arg(literal(c.conteudo))
                        .arg(c.elimina));
}

void FixtureEtiquetas::ContaUsosLayout() {
    testDb.exec(QStringLiteral(
        "create table public.uso_layout (id_layout_exp numeric);"
        "create or replace function vorta_ven.pkg_layout_exp_setar_data_utilizacao(p_id_layout_exp "
        "numeric) returns void "
        "language sql as $$ insert into public.uso_layout values (p_id_layout_exp) $$;"));
}

int FixtureEtiquetas::UsosLayout(int id) {
    return testDb
        .scalar(QStringLiteral("select count(*) from public.uso_layout where id_layout_exp = %1")
                    .arg(id))
        .toInt();
}

TEtiqueta FixtureEtiquetas::Job(double layout, const QString& porta) {
    TEtiqueta job;
    job.imprimeTesteira = true;
    job.qtdEtiquetas = 1;
    job.idLayoutImpressao = layout;
    job.portaImpressora = porta;
    job.numeroCaixa = QStringLiteral("ISENTO");
    return job;
}

QStringList TextosDe(const std::vector<MensagemVista>& mensagens) {
    QStringList textos;
    for (const MensagemVista& m : mensagens) textos << m.texto;
    return textos;
}
