/*
 * Connects the carcass guard to the station's screen and keeps what the side panel shows. The
 * panel and the record and side it belongs to change together, so that a stored piece is added to
 * the right side. Abre must run before Permite can refuse anything, because until then there is no
 * guard and pieces pass. The approver's name lives from a successful Permite to the next Permite
 * or PecaGravada.
 */
#include "stations/U_GuardaEstacao.h"

#include "stations/U_ContextoEstacao.h"
#include "stations/U_PerfilEstacao.h"

#include <QCoreApplication>

namespace {

struct U_GuardaEstacao {
    Q_DECLARE_TR_FUNCTIONS(U_GuardaEstacao)
};

constexpr int kTamanhoRecusa = 16;

// The types the panel has a slot for; other types skip the check and are not added to the panel.
bool TipoDeBanda(int tipoPeca) {
    return tipoPeca >= 1 && tipoPeca <= 3;
}

}  // namespace

// The three references are kept, so the objects must outlive this one.
TGuardaEstacao::TGuardaEstacao(const TPerfilEstacao& perfil, const TContextoEstacao& contexto,
                               TTelaEstacao& tela)
    : perfil_(perfil), contexto_(contexto), tela_(tela) {}

void TGuardaEstacao::Abre() {
    if (perfil_.guardaCarcaca) guarda_.emplace(contexto_.CodigoEmpresa());
}

void TGuardaEstacao::LeituraIniciada() {
    // An empty panel is not redrawn.
    if (!perfil_.guardaCarcaca || painel_.vazio()) return;
    painel_ = {};
    idRegistroPainel_ = 0;
    bandaPainel_ = 0;
    tela_.MostraBanda(painel_);
}

// Reads the side without asking the guard whether it is on, so the panel also fills for a company
// without ranges.
void TGuardaEstacao::EtiquetaLida(qint64 idRegistroAbate, int banda, int tipoPeca) {
    if (!perfil_.guardaCarcaca || idRegistroAbate <= 0) return;
    mostra(idRegistroAbate, banda, tipoPeca,
           TGuardaCarcaca::LeBanda(contexto_.CodigoEmpresa(), idRegistroAbate, banda, tipoPeca));
}

// Its conditions must stay equal to those of EtiquetaLida, or the statement sent ahead would not
// match the one that is run.
std::unique_ptr<TQuery> TGuardaEstacao::ConsultaEtiquetaLida(qint64 idRegistroAbate, int banda,
                                                             int tipoPeca) const {
    if (!perfil_.guardaCarcaca || idRegistroAbate <= 0) return nullptr;
    return TGuardaCarcaca::ConsultaBanda(contexto_.CodigoEmpresa(), idRegistroAbate, banda,
                                         tipoPeca);
}

void TGuardaEstacao::mostra(qint64 idRegistroAbate, int banda, int tipoPeca,
                            const TVerificacaoCarcaca& v) {
    painel_ = {};
    painel_.carcaca = QStringLiteral("%1 %2")
                          .arg(idRegistroAbate)
                          .arg(banda == 1 ? QStringLiteral("A") : QStringLiteral("B"));
    painel_.pesoQuente = v.pesoQuente;
    // Types 1 to 3 go to slots 0 to 2; a type not stored leaves its slot empty.
    for (int tipo = 1; tipo <= 3; ++tipo) painel_.pecas[tipo - 1] = v.PesoPeca(tipo);
    painel_.tipoNaBalanca = TipoDeBanda(tipoPeca) ? tipoPeca : 0;
    // PecaGravada compares these two with the stored piece before touching the panel.
    idRegistroPainel_ = idRegistroAbate;
    bandaPainel_ = banda;
    tela_.MostraBanda(painel_);
}

std::unique_ptr<TQuery> TGuardaEstacao::ConsultaPermite(qint64 idRegistroAbate, int banda,
                                                        int tipoPeca) const {
    if (!guarda_ || !guarda_->Ativa() || idRegistroAbate <= 0 || !TipoDeBanda(tipoPeca))
        return nullptr;
    return TGuardaCarcaca::ConsultaBanda(guarda_->CodigoEmpresa(), idRegistroAbate, banda,
                                         tipoPeca);
}

bool TGuardaEstacao::Permite(qint64 idRegistroAbate, int banda, int tipoPeca, double peso) {
    // Cleared before any return, so an earlier piece's approval cannot be attached to this one.
    aprovador_.clear();
    if (!guarda_ || !guarda_->Ativa() || idRegistroAbate <= 0 || !TipoDeBanda(tipoPeca))
        return true;
    const TVerificacaoCarcaca v = guarda_->Verifica(idRegistroAbate, banda, tipoPeca, peso);
    // The panel follows what the check read: pieces another station stored meanwhile show.
    if (v.pesoQuente > 0) mostra(idRegistroAbate, banda, tipoPeca, v);
    switch (v.decisao) {
        case TDecisaoCarcaca::Passa:
            return true;
        case TDecisaoCarcaca::AcimaDoPesoQuente:
            tela_.ExibeMensagemPadrao(v.mensagem, kTamanhoRecusa, true);
            return false;
        // The one decision that goes on to the approval below.
        case TDecisaoCarcaca::ForaDaFaixa:
            break;
    }
    tela_.ExibeMensagemPadrao(v.mensagem, kTamanhoRecusa, true);
    if (!tela_.Pergunta(U_GuardaEstacao::tr("Liberar a peça com o login de aprovação?")))
        return false;
    const QString usuario = tela_.LoginAprovacao().trimmed();
    // An empty login counts as a refusal.
    if (usuario.isEmpty()) return false;
    if (!TGuardaCarcaca::PodeLiberar(contexto_.CodigoEmpresa(), usuario)) {
        tela_.ExibeMensagemPadrao(U_GuardaEstacao::tr("Usuário sem permissão para liberar peça "
                                                      "fora da faixa do peso quente! Verifique as "
                                                      "permissões de estorno do usuário!"),
                                  kTamanhoRecusa, true);
        return false;
    }
    // Set after the question, the login and the permission have all succeeded.
    aprovador_ = usuario.toUpper();
    return true;
}

// Updates the panel from memory, without reading the side again. It clears the approver first, so
// a caller that needs Aprovador must read it before this call.
void TGuardaEstacao::PecaGravada(qint64 idRegistroAbate, int banda, int tipoPeca, double peso) {
    aprovador_.clear();
    if (!perfil_.guardaCarcaca || idRegistroAbate <= 0 || !TipoDeBanda(tipoPeca)) return;
    // A side the panel does not hold (its reading failed or was elsewhere): nothing to add to.
    if (idRegistroAbate != idRegistroPainel_ || banda != bandaPainel_) return;
    painel_.pecas[tipoPeca - 1] = peso;
    // The piece is now among the stored ones, no longer the one on the scale.
    painel_.tipoNaBalanca = 0;
    tela_.MostraBanda(painel_);
}
