#pragma once
// The device simulators' programs, for tests built with SIMULADORES (pesagem_add_test).

#include <QString>

inline const QString kScaleSim = QStringLiteral(PESAGEM_SCALE_SIM);
inline const QString kReaderSim = QStringLiteral(PESAGEM_READER_SIM);
