#pragma once
// What ExecutaNaThreadPrincipal hands its work to: an object on the application's thread.

#include <QObject>

// Runs the next hand-over on the thread it lives on: the application's.
class TExecutorPrincipal : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void Executa();
};
