#pragma once
// The messages every screen shows the operator: large text, an error sound, keyboard answers.

#include <QString>

class QWidget;

// Modal results as the screens read them.
enum TModalResult { mrCancel = 0, mrOk = 1, mrYes = 6, mrNo = 7 };

// The standard message, trimmed, at the given font size (points); only "Ok".
void ExibeMensagemPadrao(const QString& texto, int tamanhoFonte, bool somErro);
// A multi-line notice in TF_Mensagem's lines mode; F5 or "&Ok <F5>" answers.
void ExibeMensagemLinhas(const QString& texto, int tamanhoFonte);
// The stations' notices on TF_Mensagem, owned by the calling screen.
void ExibeAlerta(QWidget* dono, const QString& texto, int tamanhoFonte);
// tamanhoTexto 0: the label keeps its designed size.
void ExibeAlertaLinhas(QWidget* dono, const QString& texto, int tamanhoPainel,
                       int tamanhoTexto = 0);
// A yes/no question on TF_Mensagem; true for "&Sim" (or F5).
bool PerguntaSimNao(QWidget* dono, const QString& texto, int tamanhoFonte);

// The suite's texts break lines with a carriage return; a dialog shows a line break.
QString TextoDialogo(QString texto);

// Positions a window at the centre of the screen it is on.
void CentralizaNaTela(QWidget* janela);
