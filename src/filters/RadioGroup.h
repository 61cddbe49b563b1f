#pragma once
// A radio group: a captioned frame of radio buttons of which at most one
// is checked, addressed by index (0-based, -1 when none is checked).

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <functional>

namespace filters {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int ItemIndex() const;
    // Checks item `index`; a change runs OnClick as a click would.
    void SetItemIndex(int index);
    QRadioButton* Button(int index) const;
    int Count() const;

    // The checked item changed, by a click, a key or SetItemIndex; runs
    // inside the application's guard.
    std::function<void()> OnClick;

private:
    QButtonGroup buttons_;
};

}  // namespace filters
