/*
 * Pairs a warning's kind and text with a translated title and hands it to the single installed
 * handler, or writes it to the log when none is installed.
 */
#include "devices/U_AvisoDispositivo.h"

#include <QCoreApplication>
#include <QtDebug>

namespace {

// A function-local static is built on first use, so installing a handler works even during another
// unit's static initialisation.
TTratadorAviso& tratador() {
    static TTratadorAviso instalado;
    return instalado;
}

QString tituloDe(TTipoAviso tipo) {
    switch (tipo) {
        case TTipoAviso::Advertencia:
            return QCoreApplication::translate("U_AvisoDispositivo", ".:: Advertência ::.");
        case TTipoAviso::Atencao:
            return QCoreApplication::translate("U_AvisoDispositivo", "Atenção");
        case TTipoAviso::Erro:
            return QCoreApplication::translate("U_AvisoDispositivo", "Erro");
    }
    return {};
}

}  // namespace

void InstalaTratadorAviso(TTratadorAviso novo) {
    tratador() = std::move(novo);
}

void AvisaDispositivo(TTipoAviso tipo, const QString& texto) {
    const TAviso aviso{tipo, tituloDe(tipo), texto};
    // Copy first: a handler may install another one while it runs.
    const TTratadorAviso atual = tratador();
    if (atual)
        atual(aviso);
    else
        qWarning().noquote() << aviso.titulo << aviso.texto;
}
