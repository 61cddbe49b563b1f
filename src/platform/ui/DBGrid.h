#pragma once
// The data-aware grid: a read-only table over a data source whose current
// row is the query's current row, both ways.  A click or a key that moves
// the grid moves the query; a move of the query moves the grid.  A title
// row names the columns and a row indicator marks the current row.
//
// The grid follows a move of the query once control returns to the event
// loop, so that a walk over thousands of rows costs the grid one move, not
// one per row.
//
// Typed characters never edit and never search on their own: they go to
// OnKeyPress as Windows-1251 characters (Backspace '\b', Enter '\r', Esc
// '\x1b').  Keys that move (arrows, pages, Home, End) move the grid.
// Handlers run inside the application's guard.

#include <QTableView>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/DataSourceModel.h"

namespace platform {

class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    void SetDataSource(db::DataSource& source, std::vector<DataSourceModel::Column> columns);
    DataSourceModel* Model() const { return model_.get(); }

    // Brings the current row near the middle of the visible rows where the
    // list allows, even when it is already in sight (a found row), once the
    // grid has followed the query's latest move.
    void CenterCurrentRow();

    // A typed character; the handler may change it.
    std::function<void(char& key)> OnKeyPress;
    // A mouse button released over the grid.
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position)> OnMouseUp;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString&) override {}
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followQueryLater();
    void followQuery();
    // Scrolls so that the row at `index` stands nearest the middle of the
    // visible rows, where the list allows.
    void scrollToMiddle(const QModelIndex& index);

    std::unique_ptr<DataSourceModel> model_;
    QTimer* followTimer_;
    bool following_ = false;  // moving the grid because the query moved
    bool centerNext_ = false;  // the next follow centres its row, in sight or not
};

}  // namespace platform
