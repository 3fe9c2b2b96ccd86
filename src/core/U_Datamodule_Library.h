#pragma once
// The module's shared data module: the database component every query names ("Data_Base") and
// the translation dispatcher.

#include "core/Database.h"

#include <QTranslator>

#include <memory>
#include <optional>

// Chooses the language of every user text: 1 Portuguese (the source texts), 2 Spanish, 3 English.
class TLangDispatcher {
public:
    TLangDispatcher();
    ~TLangDispatcher();
    int ActiveLanguage() const { return active_; }
    void SetActiveLanguage(int language);  // anything but 2 or 3 is Portuguese

private:
    int active_ = 1;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> translatorQt_;  // Qt's own standard texts
};

class TDataModule_Library {
public:
    TDataModule_Library();
    ~TDataModule_Library();

    TDatabase Database1{kDataBase};
    TLangDispatcher siLangDispatcher_Main;

    // The engine parameters a freshly created component carries until DBSync replaces them.
    static QStringList DesignTimeParams();

    void Database1AfterConnect(TDatabase& db);
    // A lost connection reconnected: the new server session gets the session settings again
    // (an own connection's are written by Database1AfterConnect; the host's connection gets the
    // national settings and company the host had set). The session key is the new session's own.
    void Database1AfterReconnect(TDatabase& db);
    void SetEmpresa(double empresa);

private:
    std::optional<double> empresa_;  // the company the module set on the session, if any
    void AjustaSessao(TDatabase& db);
};

// The module-wide instance, from load to LibExit.
extern TDataModule_Library* DataModule_Library;

// The company an own connection starts with: "DEFAULT COMPANY", 1 when missing or not a number.
double EmpresaPadrao(const TDatabase& db);
