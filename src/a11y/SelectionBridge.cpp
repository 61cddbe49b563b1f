#include "a11y/SelectionBridge.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTimer>
#include <QTreeView>
#include <QVersionNumber>
#include <algorithm>

namespace a11y {

namespace detail {

// An accessible object as AT-SPI names it: the bus name of its program and
// its object path, marshalled as "(so)".
struct ObjectRef {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectRef& ref) {
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectRef& ref) {
    argument.beginStructure();
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

}  // namespace detail

}  // namespace a11y

Q_DECLARE_METATYPE(a11y::detail::ObjectRef)

namespace a11y {

namespace {

// The name of Qt's connection to the accessibility bus, and the subtree
// its object answers for (".../root" is the application, ".../<id>" the
// object of QAccessible::uniqueId id).
const QString kConnection = QStringLiteral("a11y");
const QString kPrefix = QStringLiteral("/org/a11y/atspi/accessible");
const QString kNullPath = QStringLiteral("/org/a11y/atspi/null");

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kSelection = QStringLiteral("org.a11y.atspi.Selection");
const QString kTable = QStringLiteral("org.a11y.atspi.Table");
const QString kComponent = QStringLiteral("org.a11y.atspi.Component");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

QAccessibleInterface* objectAt(const QString& path) {
    if (!path.startsWith(kPrefix + QLatin1Char('/'))) return nullptr;
    const QStringView rest = QStringView(path).mid(kPrefix.size() + 1);
    if (rest == u"root") return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    bool ok = false;
    const uint id = rest.toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

QString pathOf(QAccessibleInterface* object) {
    if (!object) return kNullPath;
    if (object->role() == QAccessible::Application) return kPrefix + QStringLiteral("/root");
    return kPrefix + QLatin1Char('/') + QString::number(QAccessible::uniqueId(object));
}

// Objects with rows: the grids, the lists and the deck's tree.
bool offersSelection(QAccessibleInterface* object) {
    return object && object->isValid() && object->tableInterface();
}

// The interfaces of an object as the bus lists them, Selection added.
QStringList interfacesOf(QAccessibleInterface& object) {
    QStringList names{kAccessible};
    if (object.role() != QAccessible::Application) names << QStringLiteral("org.a11y.atspi.Component");
    if (object.actionInterface() || object.valueInterface()) names << QStringLiteral("org.a11y.atspi.Action");
    if (object.textInterface()) names << QStringLiteral("org.a11y.atspi.Text");
    if (object.editableTextInterface()) names << QStringLiteral("org.a11y.atspi.EditableText");
    if (object.valueInterface()) names << QStringLiteral("org.a11y.atspi.Value");
    if (object.tableInterface()) names << QStringLiteral("org.a11y.atspi.Table");
    names << kSelection;
    return names;
}

bool isTree(const QAccessibleInterface& object) { return object.role() == QAccessible::Tree; }

// The tree's row `row`, counted top to bottom over the open branches as
// the bus counts it; invalid past the last.
QModelIndex treeRow(const QTreeView& tree, int row) {
    if (!tree.model() || row < 0) return {};
    QModelIndex index = tree.model()->index(0, 0, tree.rootIndex());
    for (int i = 0; i < row && index.isValid(); ++i) index = tree.indexBelow(index);
    return index;
}

// The selected children by their index among the object's children, in
// order: the cells of the selected rows.  Qt's list of a tree's selected
// cells takes each cell's place among its siblings for its row, so a
// tree's cells are found by row.
QList<int> selectedChildren(QAccessibleInterface& object) {
    QAccessibleTableInterface& table = *object.tableInterface();
    QList<QAccessibleInterface*> cells;
    if (isTree(object)) {
        for (int row : SelectedRows(object))
            for (int column = 0; column < table.columnCount(); ++column) cells << table.cellAt(row, column);
    } else {
        cells = table.selectedCells();
    }
    QList<int> indexes;
    for (QAccessibleInterface* cell : cells) {
        const int index = cell ? object.indexOfChild(cell) : -1;
        if (index >= 0) indexes << index;
    }
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

// The row a child stands in; -1 for a header or no child.
int rowOfChild(QAccessibleInterface& object, int index) {
    if (index < 0 || index >= object.childCount()) return -1;
    QAccessibleInterface* child = object.child(index);
    QAccessibleTableCellInterface* cell = child ? child->tableCellInterface() : nullptr;
    return cell ? cell->rowIndex() : -1;
}

int intArgument(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    return arguments.isEmpty() ? -1 : arguments.first().toInt();
}

}  // namespace

QList<int> SelectedRows(QAccessibleInterface& object) {
    QAccessibleTableInterface* table = object.tableInterface();
    if (!table) return {};
    if (!isTree(object)) {
        QList<int> rows = table->selectedRows();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Qt tells whether a tree's row is selected by the row as it stands.
    QList<int> rows;
    if (table->selectedCellCount() == 0) return rows;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->isRowSelected(row)) rows << row;
    return rows;
}

bool UnselectRow(QAccessibleInterface& object, int row) {
    QAccessibleTableInterface* table = object.tableInterface();
    if (!table) return false;
    auto* tree = isTree(object) ? qobject_cast<QTreeView*>(object.object()) : nullptr;
    if (!tree) return table->unselectRow(row);
    const QModelIndex index = treeRow(*tree, row);
    if (!index.isValid() || !tree->selectionModel()) return false;
    // As Qt does for a table: the one selected row of a view that holds
    // one stays, as a user cannot take it away either.
    const auto mode = tree->selectionMode();
    if ((mode == QAbstractItemView::SingleSelection || mode == QAbstractItemView::ContiguousSelection) &&
        SelectedRows(object).size() == 1)
        return false;
    tree->selectionModel()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

bool GrabFocus(QAccessibleInterface& object) {
    auto* view = qobject_cast<QWidget*>(object.object());
    if (!view || !view->isVisible() || !view->isEnabled() || view->focusPolicy() == Qt::NoFocus) return false;
    view->activateWindow();
    view->setFocus(Qt::OtherFocusReason);
    return true;
}

SelectionBridge::SelectionBridge(QDBusVirtualObject* qtObject) : QDBusVirtualObject(qtObject), qtObject_(qtObject) {}

bool SelectionBridge::Install() {
    // Qt from 6.5 on answers Selection itself.
    if (QVersionNumber::fromString(QString::fromLatin1(qVersion())) >= QVersionNumber(6, 5)) return true;
    QDBusConnection bus(kConnection);
    if (!bus.isConnected()) return false;
    QObject* registered = bus.objectRegisteredAt(kPrefix);
    if (qobject_cast<SelectionBridge*>(registered)) return true;
    auto* qtObject = qobject_cast<QDBusVirtualObject*>(registered);
    if (!qtObject) return false;

    qDBusRegisterMetaType<detail::ObjectRef>();
    auto* bridge = new SelectionBridge(qtObject);
    bus.unregisterObject(kPrefix);
    if (!bus.registerVirtualObject(kPrefix, bridge, QDBusConnection::SubPath)) {
        // Qt's object goes back; the bus works as before, without Selection.
        delete bridge;
        bus.registerVirtualObject(kPrefix, qtObject, QDBusConnection::SubPath);
    }
    return true;
}

QString SelectionBridge::introspect(const QString& path) const {
    return qtObject_ ? qtObject_->introspect(path) : QString();
}

bool SelectionBridge::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    QAccessibleInterface* object = objectAt(message.path());
    if (offersSelection(object)) {
        if (message.interface() == kSelection) return answerSelection(message, connection, *object);
        if (message.interface() == kAccessible && message.member() == QLatin1String("GetInterfaces"))
            return connection.send(message.createReply(interfacesOf(*object)));
        if (message.interface() == kProperties && answerProperties(message, connection, *object)) return true;
        if (message.interface() == kComponent && message.member() == QLatin1String("GrabFocus"))
            return connection.send(message.createReply(GrabFocus(*object)));
        if (message.interface() == kTable && isTree(*object)) {
            if (message.member() == QLatin1String("GetSelectedRows"))
                return connection.send(message.createReply(QVariant::fromValue(SelectedRows(*object))));
            if (message.member() == QLatin1String("RemoveRowSelection"))
                return connection.send(message.createReply(UnselectRow(*object, intArgument(message))));
        }
    }
    return qtObject_ && qtObject_->handleMessage(message, connection);
}

bool SelectionBridge::answerSelection(const QDBusMessage& message, const QDBusConnection& connection,
                                      QAccessibleInterface& object) const {
    QAccessibleTableInterface& table = *object.tableInterface();
    const QString member = message.member();
    QVariant reply;
    if (member == QLatin1String("GetSelectedChild")) {
        const QList<int> selected = selectedChildren(object);
        const int n = intArgument(message);
        QAccessibleInterface* child = n >= 0 && n < selected.size() ? object.child(selected[n]) : nullptr;
        reply = QVariant::fromValue(detail::ObjectRef{connection.baseService(), QDBusObjectPath(pathOf(child))});
    } else if (member == QLatin1String("SelectChild")) {
        const int row = rowOfChild(object, intArgument(message));
        reply = row >= 0 && table.selectRow(row);
    } else if (member == QLatin1String("DeselectChild")) {
        const int row = rowOfChild(object, intArgument(message));
        reply = row >= 0 && UnselectRow(object, row);
    } else if (member == QLatin1String("DeselectSelectedChild")) {
        const QList<int> selected = selectedChildren(object);
        const int n = intArgument(message);
        const int row = n >= 0 && n < selected.size() ? rowOfChild(object, selected[n]) : -1;
        reply = row >= 0 && UnselectRow(object, row);
    } else if (member == QLatin1String("IsChildSelected")) {
        const int index = intArgument(message);
        QAccessibleInterface* child = index >= 0 && index < object.childCount() ? object.child(index) : nullptr;
        reply = child && child->state().selected;
    } else if (member == QLatin1String("SelectAll")) {
        // Only a view that holds several rows at once can; a grid's one
        // current row cannot be all of them.
        auto* view = qobject_cast<QAbstractItemView*>(object.object());
        const bool several = view && (view->selectionMode() == QAbstractItemView::MultiSelection ||
                                      view->selectionMode() == QAbstractItemView::ExtendedSelection);
        if (several) view->selectAll();
        reply = several;
    } else if (member == QLatin1String("ClearSelection")) {
        for (int row : SelectedRows(object)) UnselectRow(object, row);
        reply = table.selectedCellCount() == 0;
    } else {
        return connection.send(message.createErrorReply(QDBusError::UnknownMethod,
                                                        QStringLiteral("No method %1 in %2").arg(member, kSelection)));
    }
    return connection.send(message.createReply(reply));
}

bool SelectionBridge::answerProperties(const QDBusMessage& message, const QDBusConnection& connection,
                                       QAccessibleInterface& object) const {
    const QVariantList arguments = message.arguments();
    if (arguments.isEmpty() || arguments.first().toString() != kSelection) return false;
    auto count = [&] { return int(object.tableInterface()->selectedCells().size()); };
    if (message.member() == QLatin1String("Get") && arguments.size() == 2 &&
        arguments[1].toString() == QLatin1String("NSelectedChildren"))
        return connection.send(message.createReply(QVariant::fromValue(QDBusVariant(count()))));
    if (message.member() == QLatin1String("GetAll")) {
        const QVariantMap all{{QStringLiteral("NSelectedChildren"), count()}};
        return connection.send(message.createReply(QVariant::fromValue(all)));
    }
    return false;
}

namespace {

// Tries the installation every quarter second until it holds, for up to a
// minute, and again whenever accessibility is switched on (Qt reaches the
// accessibility bus only once it exists).
class Installer : public QObject, public QAccessible::ActivationObserver {
public:
    Installer() : QObject(QCoreApplication::instance()) {
        timer_.setInterval(250);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (SelectionBridge::Install() || ++tries_ >= 240) timer_.stop();
        });
        QAccessible::installActivationObserver(this);
    }
    ~Installer() override { QAccessible::removeActivationObserver(this); }

    void Start() {
        if (SelectionBridge::Install()) return;
        tries_ = 0;
        timer_.start();
    }

    void accessibilityActiveChanged(bool active) override {
        if (active) Start();
    }

private:
    QTimer timer_;
    int tries_ = 0;
};

}  // namespace

void InstallSelectionBridgeWhenReady() {
    static QPointer<Installer> installer;
    if (!installer) installer = new Installer;
    installer->Start();
}

}  // namespace a11y
