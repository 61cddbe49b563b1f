#pragma once
// A table model over a data source: one row per visible row of its query,
// one column per field it is given, read as text.  It follows the query:
// an open, a close or a refilter resets it (and marks the current row); a
// move of the current row is announced, and whoever shows the model
// decides when the row indicator follows (SetMarkedRow).
//
// Rows are 0-based here and 1-based (RecNo) in the query.

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "platform/Dataset.h"

namespace platform {

class DataSourceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        std::string fieldName;  // Windows-1251, as the query names it
        QString title;
    };

    DataSourceModel(db::DataSource& source, std::vector<Column> columns, QObject* parent = nullptr);
    ~DataSourceModel() override;

    db::DataSource& Source() const { return source_; }
    // The row of the query's current row, -1 when there is none.
    int currentRow() const;
    // The row the row indicator marks (-1: none).
    void SetMarkedRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The query's current row moved to `row` (-1: none), or the query
    // reopened.
    void currentRowChanged(int row);

private:
    void onDataEvent(db::DataEvent event);
    void bindFields();

    db::DataSource& source_;
    std::vector<Column> columns_;
    std::vector<const db::Field*> fields_;  // per column; null when the query lacks it
    int rows_ = 0;
    int marked_ = -1;  // the row the indicator marks
    int subscription_;
};

}  // namespace platform
