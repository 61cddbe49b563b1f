#pragma once
// The AT-SPI Selection interface for the program's tables, lists and
// trees, and what Qt 6.4 gets wrong about them on the bus.
//
// Qt 6.4 puts every widget on the accessibility bus through one object of
// its own at /org/a11y/atspi/accessible (and below), which knows Table but
// not Selection.  A screen reader picks a row of a list through Selection.
// The bridge takes that path over, answers Selection (and the interface
// list, which then names it) for every object that has Qt's table
// interface, and passes every other message on to Qt's object unchanged.
// Selecting a child selects its row through the table interface, exactly
// as Table's AddRowSelection does, so the grids make it current.
//
// For the same objects it also answers two things Qt's object gets wrong:
//   - a tree's selected rows: Qt's table interface of a tree counts rows
//     top to bottom over every open branch (Table's IsRowSelected and
//     AddRowSelection agree), but reports a selected row by its place
//     among its siblings, and takes a row out of the selection by that
//     place too; the bridge reports and removes rows as they stand;
//   - Component's GrabFocus: Qt's table, list and tree objects offer no
//     focus action, so Qt answers false; the bridge gives the view the
//     focus, as for any other control.
//
// Newer Qt offers Selection itself; there the bridge stays out of the way.

#include <QDBusVirtualObject>
#include <QList>
#include <QPointer>

class QAccessibleInterface;

namespace a11y {

class SelectionBridge : public QDBusVirtualObject {
    Q_OBJECT
public:
    // Puts the bridge in front of Qt's object once Qt has registered it on
    // the accessibility bus's connection.  True when the bridge is (or
    // need not be) in place; false while Qt's object is not there yet.
    static bool Install();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    explicit SelectionBridge(QDBusVirtualObject* qtObject);

    bool answerSelection(const QDBusMessage& message, const QDBusConnection& connection,
                         QAccessibleInterface& object) const;
    bool answerProperties(const QDBusMessage& message, const QDBusConnection& connection,
                          QAccessibleInterface& object) const;

    QPointer<QDBusVirtualObject> qtObject_;
};

// The bridge's answers, from an object with Qt's table interface (a grid,
// a list, a tree); rows are 0-based, as the bus counts them.
//   SelectedRows: the selected rows, in order.
//   UnselectRow: takes `row` out of the selection; false where a user
//     could not either (the one selected row of a single-selection view).
//   GrabFocus: gives the view the keyboard focus and its window the
//     input; false for a view that is hidden, disabled or takes no focus.
QList<int> SelectedRows(QAccessibleInterface& object);
bool UnselectRow(QAccessibleInterface& object, int row);
bool GrabFocus(QAccessibleInterface& object);

// Starts trying to install the bridge: now, on a timer until Qt's object
// is on the bus (for up to a minute), and whenever accessibility is
// switched on.  Call once the application object exists.
void InstallSelectionBridgeWhenReady();

}  // namespace a11y
