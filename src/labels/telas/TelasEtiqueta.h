#pragma once
// Pieces the graphic package screens share: a grid over a list the screen keeps in memory with
// a tick box in its first column, and the toolbar order of their buttons.

#include <QAbstractTableModel>

#include <functional>
#include <vector>

class QKeyEvent;
class QTableView;
class TF_Single_Form5;

class TModeloMarcacao : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Coluna {
        QString titulo;
        std::function<QString(int linha)> texto;
        Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    };

    // The list is read through the functions; a click on a tick box is stored at once.
    TModeloMarcacao(std::function<int()> linhas, std::function<bool(int)> marcada,
                    std::function<void(int, bool)> marca, std::vector<Coluna> colunas,
                    QObject* parent = nullptr);

    // A grid over a vector of records with a `selecionado` flag, kept by the caller.
    template <typename T>
    static TModeloMarcacao* Sobre(std::vector<T>& lista, std::vector<Coluna> colunas,
                                  QObject* parent) {
        return new TModeloMarcacao([&lista] { return static_cast<int>(lista.size()); },
                                   [&lista](int r) { return lista[r].selecionado; },
                                   [&lista](int r, bool v) { lista[r].selecionado = v; },
                                   std::move(colunas), parent);
    }

    // Shows the list again after it changed.
    void Atualiza();
    void Marca(int linha, bool marcada);
    bool Marcada(int linha) const { return marcada_(linha); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::function<int()> linhas_;
    std::function<bool(int)> marcada_;
    std::function<void(int, bool)> marca_;
    std::vector<Coluna> colunas_;
};

// Puts the model in the grid: whole rows selected, the tick column narrow, the last one stretched.
void PreparaGradeMarcacao(QTableView* grade, TModeloMarcacao* modelo);
// Space anywhere on a row of the focused grid ticks or unticks it (keyboard-first); true when
// the key was used.
bool AlternaMarcacao(QKeyEvent* tecla, QTableView* grade, TModeloMarcacao* modelo);
// The base puts "&Sair" first; these screens list their own buttons before it.
void MoveSairParaFim(TF_Single_Form5* tela);
