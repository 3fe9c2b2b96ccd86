/*
 * Builds the JSON object of texts that the page and the service look up by key. The Portuguese
 * text in the table is both the source for the translations and the fallback, so a key always has
 * some text. Each call loads its own translator according to the language number and walks the
 * table once; no text is kept between calls.
 */
#include "painel/U_PainelTextos.h"

#include "core/U_Datamodule_Library.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace {

// Pairs the key used by the page with the Portuguese source text. Changing the source text also
// changes what the translation is looked up by, so the translation files have to follow.
struct Texto {
    const char* chave;
    const char* texto;
};

// lupdate reads the texts from here; the page asks for them by key.
constexpr Texto kTextos[] = {
    {"titulo", QT_TRANSLATE_NOOP("U_Painel", "Linhas ao vivo")},
    {"aoVivo", QT_TRANSLATE_NOOP("U_Painel", "Ao vivo")},
    {"velho", QT_TRANSLATE_NOOP("U_Painel", "Sem ligação: números de %1")},
    {"velhoNunca", QT_TRANSLATE_NOOP("U_Painel", "Sem ligação com o serviço")},
    {"semLinhas", QT_TRANSLATE_NOOP("U_Painel", "Nenhuma linha ativa nesta empresa.")},
    {"ordem", QT_TRANSLATE_NOOP("U_Painel", "Ordem de produção")},
    {"semOrdem", QT_TRANSLATE_NOOP("U_Painel", "Nenhuma ordem ativa na linha")},
    {"pecas", QT_TRANSLATE_NOOP("U_Painel", "peças")},
    {"pecasHoje", QT_TRANSLATE_NOOP("U_Painel", "Peças hoje")},
    {"porHora", QT_TRANSLATE_NOOP("U_Painel", "Peças por hora")},
    {"ultimas", QT_TRANSLATE_NOOP("U_Painel", "Últimas peças")},
    {"hora", QT_TRANSLATE_NOOP("U_Painel", "Hora")},
    {"etiqueta", QT_TRANSLATE_NOOP("U_Painel", "Etiqueta")},
    {"produto", QT_TRANSLATE_NOOP("U_Painel", "Produto")},
    {"peso", QT_TRANSLATE_NOOP("U_Painel", "Peso (kg)")},
    {"estacao", QT_TRANSLATE_NOOP("U_Painel", "Estação")},
    {"pallets", QT_TRANSLATE_NOOP("U_Painel", "Gancheiras abertas")},
    {"semPallets", QT_TRANSLATE_NOOP("U_Painel", "Nenhuma gancheira aberta")},
    {"pallet", QT_TRANSLATE_NOOP("U_Painel", "Pallet")},
    {"estornos", QT_TRANSLATE_NOOP("U_Painel", "Estornos hoje")},
    {"segundasVias", QT_TRANSLATE_NOOP("U_Painel", "2ª vias hoje")},
    {"motivo", QT_TRANSLATE_NOOP("U_Painel", "Motivo")},
    {"usuario", QT_TRANSLATE_NOOP("U_Painel", "Usuário")},
    {"nenhum", QT_TRANSLATE_NOOP("U_Painel", "Nenhum")},
    {"estacoes", QT_TRANSLATE_NOOP("U_Painel", "Estações conectadas")},
    {"semNome", QT_TRANSLATE_NOOP("U_Painel", "(sem nome)")},
    {"desde", QT_TRANSLATE_NOOP("U_Painel", "desde")},
    {"carcaca", QT_TRANSLATE_NOOP("U_Painel", "Controle da carcaça")},
    {"semBandas", QT_TRANSLATE_NOOP("U_Painel", "Nenhuma banda de carcaça hoje")},
    {"quebra", QT_TRANSLATE_NOOP("U_Painel", "Quebra média")},
    {"semQuebra", QT_TRANSLATE_NOOP("U_Painel", "Nenhuma banda completa com peso quente")},
    {"completas", QT_TRANSLATE_NOOP("U_Painel", "bandas completas")},
    {"incompletas", QT_TRANSLATE_NOOP("U_Painel", "incompletas")},
    {"foraDaFaixa", QT_TRANSLATE_NOOP("U_Painel", "fora da faixa")},
    {"sequencia", QT_TRANSLATE_NOOP("U_Painel", "Seq.")},
    {"banda", QT_TRANSLATE_NOOP("U_Painel", "banda")},
    {"peca1", QT_TRANSLATE_NOOP("U_Painel", "Traseiro")},
    {"peca2", QT_TRANSLATE_NOOP("U_Painel", "Ponta de Agulha")},
    {"peca3", QT_TRANSLATE_NOOP("U_Painel", "Dianteiro")},
    {"atualizado", QT_TRANSLATE_NOOP("U_Painel", "Atualizado às %1")},
    {"paginasDemais",
     QT_TRANSLATE_NOOP("U_Painel", "Páginas demais abertas deste endereço (no máximo %1).")},
};

}  // namespace

// Any number other than 2 or 3 gives Portuguese. Placeholders such as %1 are left in place for
// whoever shows the text: the service fills the one in "paginasDemais" with its limit.
QJsonObject PainelTextos(int idioma) {
    // The dispatcher's construction makes the module's translations reachable.
    static const TLangDispatcher recursos;
    // Local and not installed in the application, because pages in different languages may ask one
    // after another and the service's own messages must not change with them.
    std::unique_ptr<QTranslator> tradutor;
    if (idioma == 2 || idioma == 3) {
        tradutor = std::make_unique<QTranslator>();
        // When the translation cannot be loaded the translator is dropped, and the loop below then
        // uses the source texts.
        if (!tradutor->load(
                idioma == 2 ? QStringLiteral("pesagem_es") : QStringLiteral("pesagem_en"),
                QStringLiteral(":/i18n")))
            tradutor.reset();
    }
    QJsonObject textos;
    for (const Texto& t : kTextos) {
        QString traduzido;
        // The context must be the same "U_Painel" that marks the texts in the table, or nothing is
        // found. A text without a translation comes back empty and falls back alone, leaving the
        // others translated.
        if (tradutor) traduzido = tradutor->translate("U_Painel", t.texto);
        // The keys are plain ASCII, while the source texts have accents and are read as UTF-8.
        textos.insert(QString::fromLatin1(t.chave),
                      traduzido.isEmpty() ? QString::fromUtf8(t.texto) : traduzido);
    }
    // Tells the page which language number was applied: a request for 7 is answered with 1.
    textos.insert(QStringLiteral("idioma"), idioma == 2 || idioma == 3 ? idioma : 1);
    return textos;
}
