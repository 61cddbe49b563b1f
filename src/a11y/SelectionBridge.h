#pragma once
// The AT-SPI Selection interface for the program's tables and lists.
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
// Newer Qt offers Selection itself; there the bridge stays out of the way.

#include <QDBusVirtualObject>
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

// Starts trying to install the bridge: now, on a timer until Qt's object
// is on the bus (for up to a minute), and whenever accessibility is
// switched on.  Call once the application object exists.
void InstallSelectionBridgeWhenReady();

}  // namespace a11y
