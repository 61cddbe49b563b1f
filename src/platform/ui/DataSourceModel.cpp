/*
 * Keeps the query's row count and field pointers at hand, so that a view asking for counts and
 * cells needs no lookup by name. Events reach onDataEvent through the subscription made in the
 * constructor; bindFields refills what is kept, and currentRowChanged then tells the view. The
 * marked row is stored apart from the query's position, so the two may differ until SetMarkedRow
 * is called.
 */
#include "platform/ui/DataSourceModel.h"

#include "platform/ui/QtText.h"

namespace platform {

DataSourceModel::DataSourceModel(db::DataSource& source, std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), source_(source), columns_(std::move(columns)) {
    // Binding here lets a query that is already open show its rows without waiting for an event.
    bindFields();
    subscription_ = source_.DataSet().Subscribe([this](db::DataEvent event) { onDataEvent(event); });
}

// The subscribed lambda holds `this`, so it must not outlive the model; the source must still
// exist here.
DataSourceModel::~DataSourceModel() { source_.DataSet().Unsubscribe(subscription_); }

void DataSourceModel::bindFields() {
    db::Query& query = source_.DataSet();
    // Emptied first, so a closed query leaves no rows, no mark and only null fields.
    fields_.assign(columns_.size(), nullptr);
    rows_ = 0;
    marked_ = -1;
    if (!query.Active()) return;
    for (size_t i = 0; i < columns_.size(); ++i) fields_[i] = query.FindField(columns_[i].fieldName);
    rows_ = query.RecordCount();
    marked_ = currentRow();
}

int DataSourceModel::currentRow() const {
    const db::Query& query = source_.DataSet();
    if (!query.Active()) return -1;
    int recNo = query.RecNo();
    return recNo > 0 ? recNo - 1 : -1;
}

void DataSourceModel::onDataEvent(db::DataEvent event) {
    // A plain move leaves rows and fields as they are, so it costs no reset.
    if (event != db::DataEvent::Scrolled) {
        beginResetModel();
        bindFields();
        endResetModel();
    }
    emit currentRowChanged(currentRow());
}

void DataSourceModel::SetMarkedRow(int row) {
    if (row == marked_) return;
    int old = marked_;
    marked_ = row;
    if (old >= 0 && old < rows_) emit headerDataChanged(Qt::Vertical, old, old);
    if (row >= 0 && row < rows_) emit headerDataChanged(Qt::Vertical, row, row);
}

int DataSourceModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DataSourceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DataSourceModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_) return {};
    const db::Field* field = fields_[static_cast<size_t>(index.column())];
    // A column whose field the query lacks stays blank.
    if (!field) return {};
    return toQString(field->AsStringAt(index.row() + 1));
}

QVariant DataSourceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < columnCount() ? columns_[static_cast<size_t>(section)].title : QVariant();
    // The row indicator: a mark on the current row only.
    return section == marked_ ? QStringLiteral("▶") : QString();
}

Qt::ItemFlags DataSourceModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace platform
