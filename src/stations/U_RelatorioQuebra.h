#pragma once
// The shrink report of a line's days: the summary and the sides outside their range (core's
// statements, shared with the line page), the shrink by hour and the incomplete sides.

#include "core/U_QuebraCarcaca.h"

#include <QDate>
#include <QString>

#include <vector>

struct TQuebraHora {
    QDate dia;
    int hora = 0;  // of the side's last piece
    int bandas = 0;
    double quebraMedia = 0;
};

struct TBandaIncompleta {
    QDate dia;
    qint64 idRegistroAbate = 0;
    int sequenciaAbate = 0;
    QDate dataAbate;
    int banda = 0;
    double pesoQuente = 0;
    QString pesadas;  // piece types stored, "1,3"
    QString faltam;   // piece types missing, "2"
};

struct TRelatorioQuebra {
    std::vector<TResumoQuebra> resumo;
    std::vector<TQuebraHora> porHora;
    std::vector<TPecaForaDaFaixa> foraDaFaixa;
    std::vector<TBandaIncompleta> incompletas;
};

// The line's report for the days from `inicio` to `fim`, both included.
TRelatorioQuebra LeRelatorioQuebra(int idLinhaProducao, const QDate& inicio, const QDate& fim);
