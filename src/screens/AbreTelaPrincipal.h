#pragma once
// The shared second half of the two list-screen entry points: the clock check and opening.

#include <QDateTime>

#include <functional>

class QDialog;

// Clocks are injectable so the three-hour bound can be checked without moving a real clock.
struct Relogios {
    std::function<QDateTime()> local = [] { return QDateTime::currentDateTime(); };
    std::function<QDateTime()> servidor;  // empty: DataHoraServidor()
};

// Local and server time agree when they are at most three hours apart, bounds included.
bool RelogioCompativel(const QDateTime& local, const QDateTime& servidor);

// Modeless: shows the screen, which frees itself when closed. Modal: shows it and waits when the
// clocks agree, else warns; the screen is freed in either case. Takes ownership of the screen.
void AbreTelaPrincipal(QDialog* tela, bool modal, const Relogios& relogios = {});
