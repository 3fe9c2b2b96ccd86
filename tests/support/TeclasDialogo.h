#pragma once
// Driving a station's dialogs as the operator does: keys to the focused control of an active
// window, a question answered Yes, and a dialog a failed check left open closed at the end.

#include "tests/devices/Auxiliares.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

// A key as the operator presses it: to the focused control of the window, once it is active.
inline void tecla(QWidget& janela, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (!janela.isActiveWindow()) {
        janela.activateWindow();
        EXPECT_TRUE(EsperaAte([&] { return janela.isActiveWindow(); }));
    }
    QWidget* foco = janela.focusWidget();
    QTest::keyClick(foco ? foco : &janela, static_cast<Qt::Key>(key), mods);
}

// A dialog a failed check left open is closed, so the test fails instead of waiting.
inline auto fechaNoFim(QWidget* w) {
    return qScopeGuard([w = QPointer<QWidget>(w)] {
        if (auto* d = qobject_cast<QDialog*>(w.data()); d && d->isVisible()) d->reject();
    });
}

// Answers a question box Yes.
inline void sim(QWidget* w) {
    auto* caixa = qobject_cast<QMessageBox*>(w);
    if (!caixa) {
        ADD_FAILURE() << "not a question: " << w->metaObject()->className();
        w->close();
        return;
    }
    caixa->button(QMessageBox::Yes)->click();
}
