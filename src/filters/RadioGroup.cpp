/*
 * Builds a column of radio buttons whose ids in the button group are their positions in the item
 * list, so lookups by index need no table of their own.
 */
#include "filters/RadioGroup.h"

#include <QVBoxLayout>

#include "platform/ui/Application.h"

namespace filters {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_.addButton(button, i);
        layout->addWidget(button);
    }
    // Only the item that becomes checked reports, so one change is one click.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked && OnClick) platform::Application::Guard([this] { OnClick(); });
    });
}

int RadioGroup::ItemIndex() const { return buttons_.checkedId(); }

void RadioGroup::SetItemIndex(int index) {
    // An index without a button, such as -1, leaves the choice as it is; checking the item already
    // checked toggles nothing, so OnClick does not run.
    if (QAbstractButton* button = buttons_.button(index)) button->setChecked(true);
}

QRadioButton* RadioGroup::Button(int index) const { return static_cast<QRadioButton*>(buttons_.button(index)); }

int RadioGroup::Count() const { return static_cast<int>(buttons_.buttons().size()); }

}  // namespace filters
