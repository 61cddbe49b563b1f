#include "platform/ui/DBGrid.h"

#include <QScrollBar>
#include <algorithm>

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/Cp1251.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtText.h"

namespace platform {

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), followTimer_(new QTimer(this)) {
    followTimer_->setSingleShot(true);
    followTimer_->setInterval(0);
    connect(followTimer_, &QTimer::timeout, this, &DBGrid::followQuery);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAlternatingRowColors(true);

    // Fixed row heights: the view never measures rows, however many there are.
    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 6);
    rows->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("▶")) + 10);
    rows->setDefaultAlignment(Qt::AlignCenter);
    rows->setSectionsClickable(false);

    QHeaderView* columns = horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(true);
    columns->setHighlightSections(false);
    columns->setSectionsClickable(false);
}

DBGrid::~DBGrid() {
    // The view lets go of the model before the model unsubscribes.
    setModel(nullptr);
}

void DBGrid::SetDataSource(db::DataSource& source, std::vector<DataSourceModel::Column> columns) {
    auto model = std::make_unique<DataSourceModel>(source, std::move(columns));
    setModel(model.get());
    model_ = std::move(model);
    connect(model_.get(), &DataSourceModel::currentRowChanged, this, &DBGrid::followQueryLater);
    // A row selected without becoming current (an assistive tool selects
    // through the accessibility interface, which only touches the
    // selection) becomes current as after a click, so the query follows.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                if (following_ || selected.isEmpty()) return;
                const QModelIndexList rows = selected.indexes();
                const int row = rows.first().row();
                if (currentIndex().isValid() && currentIndex().row() == row) return;
                const int column = currentIndex().isValid() ? currentIndex().column() : 0;
                selectionModel()->setCurrentIndex(model_->index(row, column),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            });
    followQuery();
}

void DBGrid::followQueryLater() {
    if (!followTimer_->isActive()) followTimer_->start();
}

void DBGrid::followQuery() {
    followTimer_->stop();
    const int row = model_->currentRow();
    model_->SetMarkedRow(row);
    following_ = true;
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    } else {
        int column = currentIndex().isValid() ? currentIndex().column() : 0;
        QModelIndex index = model_->index(row, column);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // A row out of sight (a new composition, a walk) comes to the middle
        // of the grid where the list allows; a visible one stays put, unless
        // it is a found row, which always comes to the middle.
        const QRect rect = visualRect(index);
        if (centerNext_ || !viewport()->rect().contains(rect.topLeft()) ||
            !viewport()->rect().contains(rect.bottomLeft()))
            scrollToMiddle(index);
    }
    centerNext_ = false;
    following_ = false;
}

void DBGrid::scrollToMiddle(const QModelIndex& index) {
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    // Qt centres in whole rows and may leave the row more than a row from
    // the middle; the grid's rows are all of one height, so the row nearest
    // the middle is found by counting.
    const int height = rowHeight(index.row());
    if (height <= 0 || verticalScrollMode() != QAbstractItemView::ScrollPerItem) return;
    const int rowsAbove = qRound((viewport()->height() - height) / 2.0 / height);
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(std::clamp(index.row() - rowsAbove, bar->minimum(), bar->maximum()));
}

void DBGrid::CenterCurrentRow() {
    centerNext_ = true;
    followQueryLater();
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !model_ || !current.isValid()) return;
    db::Query& query = model_->Source().DataSet();
    Application::Guard([&] {
        if (query.Active() && query.RecNo() != current.row() + 1) query.SetRecNo(current.row() + 1);
    });
}

void DBGrid::keyPressEvent(QKeyEvent* event) {
    QString text = event->text();
    bool typed = text.size() == 1 && (text[0].isPrint() || event->key() == Qt::Key_Backspace ||
                                      event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
                                      event->key() == Qt::Key_Enter);
    if (!typed) {
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
    const cp1251::Text key = fromQString(text);
    if (key.size() != 1 || !OnKeyPress) return;
    char c = key[0];
    Application::Guard([&] { OnKeyPress(c); });
}

void DBGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (OnMouseUp) {
        Application::Guard([&] { OnMouseUp(event->button(), event->modifiers(), event->position().toPoint()); });
    }
}

}  // namespace platform
