// The hook rack of the hook-rack stations: starting a rack (a new pallet) or going on with the
// one still on the scale, and unlocking the inputs for it.

#include "stations/U_GancheiraEstacao.h"

#include "core/U_Funcoes.h"
#include "labels/U_EtiquetaZPL.h"
#include "stations/U_Estacao.h"

#include <QCoreApplication>

#include <cmath>

namespace {

struct U_GancheiraEstacao {
    Q_DECLARE_TR_FUNCTIONS(U_GancheiraEstacao)
};

// How far the shown piece weight may lie from the last pallet's net weight for the scale to count
// as still carrying that rack, in kg.
constexpr double kToleranciaUltimoPallet = 0.1;

}  // namespace

void TGancheiraEstacao::NovoPallet() {
    pallet_ = ProximoSequencial(QStringLiteral("VORTA_PCP.SQ_PALLET"));
    tela_.MostraPallet(NumeroParaTexto(pallet_), QStringLiteral("0"));
    iniciando_ = true;
    pecas_ = 0;
}

void TGancheiraEstacao::ContinuaPallet(double pallet, const QVariant& pecas) {
    pallet_ = pallet;
    iniciando_ = false;
    pecas_ = pecas.toInt();
    tela_.MostraPallet(NumeroParaTexto(pallet_), pecas.toString());
}

void TGancheiraEstacao::PecaGravada() {
    iniciando_ = false;
    tela_.MostraPallet(NumeroParaTexto(pallet_), QString::number(++pecas_));
}

void TGancheiraEstacao::Descarta() {
    pallet_ = 0;
    iniciando_ = false;
    pecas_ = 0;
}

void TEstacao::btnGancheiraClick() {
    if (!perfil_.ganchos.continuaUltimoPallet) {
        IniciaNovoPallet();
        return;
    }
    if (tela_.IDAceitaFoco()) tela_.Foco(TCampoEstacao::ID);
    LiberaCampos(true);
    const double peso = tela_.PesoPecaMostrado();
    const QVariant pesoPallet = tela_.ValorLinhaPallet(QStringLiteral("PESO_LIQUIDO"));
    const bool carregada = peso > estado_.PesoMinimoNovaPesagem && !pesoPallet.isNull() &&
                           std::abs(pesoPallet.toDouble() - peso) <= kToleranciaUltimoPallet;
    if (!carregada) {
        novoPallet();
        estado_.pesoGancheiraOLD = 0;
        if (produto_.Tara() > 0) tela_.DefineTara(produto_.Tara());
        return;
    }
    if (!tela_.Pergunta(U_GancheiraEstacao::tr(
            "Possui Peso na Balança, Deseja Continuar com o Último Pallet Pesado?")))
        return;
    gancheira_.ContinuaPallet(tela_.ValorLinhaPallet(QStringLiteral("ID_PALLET")).toDouble(),
                              tela_.ValorLinhaPallet(QStringLiteral("QTD_PECAS")));
    estado_.pesandoNovoPallet = false;
    estado_.Estorno = false;
    // The gross weight now on the scale: the rack with the pieces already on it.
    estado_.pesoGancheiraOLD = tela_.ValorTara().value_or(0) + peso;
}

// A new pallet number, its row written with the next stored piece.
void TEstacao::novoPallet() {
    gancheira_.NovoPallet();
    estado_.pesandoNovoPallet = true;
    estado_.Estorno = false;
}

// No weight question and no rack taken over: the scale routine takes the new reference once the
// scale has become lighter.
void TEstacao::IniciaNovoPallet() {
    novoPallet();
    estado_.erro = false;
    LiberaCampos(true);
}

void TEstacao::chkGancheiraClick(bool marcado) {
    gancheira_.DefineModo(marcado);
    IniciaNovoPallet();
}

void TEstacao::LiberaCampos(bool liberar) {
    tela_.LiberaEnderecoETara(liberar);
    tela_.LiberaProduto(liberar);
    if (!liberar) return;
    tela_.DefineDescricaoProduto({});
    if (perfil_.ganchos.liberaMantemProduto) return;
    tela_.DefineTextoProduto({});
    produto_.Fecha();
    dadosEtiqueta_.Fecha();
    tela_.MostraDadosEtiqueta(nullptr);
}

void TEstacao::SuspendeLeituras() {
    estado_.Pesando = false;
}

void TEstacao::RetomaLeituras(bool estornou) {
    if (estornou) estado_.Estorno = true;
    if (pesagemAberta_ &&
        (perfil_.etiqueta.leEtiqueta || !tela_.TextoProduto().trimmed().isEmpty()))
        estado_.Pesando = true;
    TLigacaoDispositivo* balanca = dispositivos_.LigacaoBalanca();
    if (balanca && balanca->Aberta()) dispositivos_.ComDataPacketBalanca.Limpa();
}

void TEstacao::EntraEmEstorno() {
    estado_.Estorno = true;
    estado_.Pesando = false;
}

void TEstacao::SaiDoEstorno() {
    estado_.Estorno = false;
    estado_.Pesando = true;
}

void TEstacao::ProdutoDigitado() {
    estado_.Pesando = false;
}

void TEstacao::tmMensagemTimer() {
    if (!estado_.Estorno) MostraEspera();
}
