#pragma once
// Dialog base: "&OK" and "&Cancela" on the toolbar; Enter moves to the next control.

#include "screens/C_Form5.h"

class TFilter5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QToolButton* SpeedButton2;  // "&OK"
    QToolButton* SpeedButton1;  // "&Cancela"

protected:
    void FormKeyPress(QKeyEvent* key) override;
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
};
