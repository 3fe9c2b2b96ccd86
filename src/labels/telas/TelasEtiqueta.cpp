#include "labels/telas/TelasEtiqueta.h"

#include "screens/C_Form5.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

TModeloMarcacao::TModeloMarcacao(std::function<int()> linhas, std::function<bool(int)> marcada,
                                 std::function<void(int, bool)> marca, std::vector<Coluna> colunas,
                                 QObject* parent)
    : QAbstractTableModel(parent),
      linhas_(std::move(linhas)),
      marcada_(std::move(marcada)),
      marca_(std::move(marca)),
      colunas_(std::move(colunas)) {}

void TModeloMarcacao::Atualiza() {
    beginResetModel();
    endResetModel();
}

void TModeloMarcacao::Marca(int linha, bool marcada) {
    if (linha < 0 || linha >= rowCount()) return;
    marca_(linha, marcada);
    const QModelIndex celula = index(linha, 0);
    Q_EMIT dataChanged(celula, celula, {Qt::CheckStateRole});
}

int TModeloMarcacao::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : linhas_();
}

int TModeloMarcacao::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(colunas_.size()) + 1;
}

QVariant TModeloMarcacao::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (index.column() == 0) {
        if (role == Qt::CheckStateRole) return marcada_(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    const Coluna& coluna = colunas_[index.column() - 1];
    if (role == Qt::DisplayRole) return coluna.texto(index.row());
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(coluna.alinhamento);
    return {};
}

bool TModeloMarcacao::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole) return false;
    Marca(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags TModeloMarcacao::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant TModeloMarcacao::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section == 0) return {};
    return colunas_[section - 1].titulo;
}

void PreparaGradeMarcacao(QTableView* grade, TModeloMarcacao* modelo) {
    grade->setModel(modelo);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grade->horizontalHeader()->resizeSection(0, 28);
    grade->horizontalHeader()->setStretchLastSection(true);
}

bool AlternaMarcacao(QKeyEvent* tecla, QTableView* grade, TModeloMarcacao* modelo) {
    if (tecla->key() != Qt::Key_Space || tecla->modifiers() != Qt::NoModifier) return false;
    if (QApplication::focusWidget() != grade) return false;
    const QModelIndex atual = grade->currentIndex();
    if (!atual.isValid()) return false;
    modelo->Marca(atual.row(), !modelo->Marcada(atual.row()));
    tecla->accept();
    return true;
}

void MoveSairParaFim(TF_Single_Form5* tela) {
    QToolBar* barra = tela->ToolBar1();
    for (QAction* acao : barra->actions()) {
        if (barra->widgetForAction(acao) != tela->B_Sair) continue;
        barra->removeAction(acao);
        barra->addAction(acao);
        return;
    }
}
