#pragma once
// Shared by the device tests: a silent pseudo-terminal (the simulators' PseudoTerminal, which
// the test may write to with escreve()), the simulators as child processes, a recorder on the
// devices' warning hook, and a private temporary folder (PORT.INI lives there).

#include "devices/U_AvisoDispositivo.h"
#include "devices/U_MapaPortas.h"
#include "tests/support/Espera.h"
#include "tests/support/QtPrinters.h"
#include "tools/scale-sim/SimComum.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// A simulator started for one test; its first output line is the device it serves.
class Simulador {
public:
    Simulador(const QString& programa, const QStringList& argumentos) {
        processo_.setProgram(programa);
        processo_.setArguments(argumentos);
        processo_.setProcessChannelMode(QProcess::SeparateChannels);
        processo_.start();
        if (processo_.waitForStarted(5000))
            dispositivo_ = QString::fromLocal8Bit(LinhaDe(processo_, 10000));
    }
    ~Simulador() {
        processo_.closeWriteChannel();
        processo_.terminate();
        if (!processo_.waitForFinished(3000)) processo_.kill();
        processo_.waitForFinished(3000);
    }
    const QString& dispositivo() const { return dispositivo_; }
    void envia(const QByteArray& linha) {
        processo_.write(linha + '\n');
        processo_.waitForBytesWritten(1000);
    }

private:
    QProcess processo_;
    QString dispositivo_;
};

// The workstation's scale (Toledo continuous output, 2 decimals, then `extras`) and serial reader
// played by the simulators on pseudo-terminals, mapped to the ports its settings name.
inline void SimulaPosto(std::unique_ptr<Simulador>& balanca, std::unique_ptr<Simulador>& leitor,
                        const QString& scaleSim, const QString& readerSim,
                        const QString& portaBalanca, const QString& portaLeitor,
                        const QStringList& extras = {}) {
    balanca = std::make_unique<Simulador>(
        scaleSim, QStringList{QStringLiteral("--format"), QStringLiteral("toledo"),
                              QStringLiteral("--decimals"), QStringLiteral("2")} +
                      extras);
    leitor = std::make_unique<Simulador>(readerSim, QStringList{});
    DefineMapaPortas(
        {{portaBalanca, balanca->dispositivo()}, {portaLeitor, leitor->dispositivo()}});
}

class GravadorAvisos {
public:
    GravadorAvisos() {
        InstalaTratadorAviso([this](const TAviso& aviso) { avisos.push_back(aviso); });
    }
    ~GravadorAvisos() { InstalaTratadorAviso({}); }
    std::vector<TAviso> avisos;
    QStringList textos() const {
        QStringList t;
        for (const TAviso& a : avisos) t << a.texto;
        return t;
    }
};

// PORT.INI and the port map's file go to a folder of the test's own.
class PastaPropria {
public:
    PastaPropria() : anterior_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", pasta_.path().toLocal8Bit());
        qunsetenv("PESAGEM_PORTAS");
        DefineMapaPortas({});
    }
    ~PastaPropria() {
        DefineMapaPortas({});
        if (anterior_.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", anterior_);
    }
    QString caminho() const { return pasta_.path(); }

private:
    QTemporaryDir pasta_;
    QByteArray anterior_;
};
