#include "filters/BlockedListBox.h"

#include <QMouseEvent>

#include "platform/ui/Application.h"
#include "platform/ui/QtText.h"

namespace filters {

namespace {

// An entry and the key it carries.
class Entry : public QListWidgetItem {
public:
    Entry(const QString& text, std::unique_ptr<data::CFilter> filter) : QListWidgetItem(text), filter(std::move(filter)) {}
    std::unique_ptr<data::CFilter> filter;
};

}  // namespace

BlockedListBox::BlockedListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
}

void BlockedListBox::Append(const cp1251::Text& text, std::unique_ptr<data::CFilter> filter) {
    addItem(new Entry(platform::toQString(text), std::move(filter)));
}

int BlockedListBox::SelectedIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

data::CFilter& BlockedListBox::FilterAt(int index) const { return *static_cast<Entry*>(item(index))->filter; }

std::unique_ptr<data::CFilter> BlockedListBox::TakeSelected() {
    const int index = SelectedIndex();
    if (index < 0) return nullptr;
    std::unique_ptr<Entry> entry(static_cast<Entry*>(takeItem(index)));
    // As after a deletion from a list box: the next press of "<<<" finds
    // nothing selected until the user picks an entry.
    setCurrentRow(-1);
    clearSelection();
    return std::move(entry->filter);
}

void BlockedListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && OnDblClick) platform::Application::Guard([this] { OnDblClick(); });
}

}  // namespace filters
