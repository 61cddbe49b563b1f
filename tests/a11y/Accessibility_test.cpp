// The program's controls as an assistive tool and the keyboard meet them,
// offscreen: a row selected through the accessibility interface becomes
// current (the card list or the lookup follows, and the card view is named
// after the card), Enter blocks and unblocks in the filter window, Esc puts
// a tool window away with its switch, Alt with a menu's letter opens it on
// either layout, and the names tell the controls apart while the captions
// stay as they are.  The same program over the real bus: a11y_test.py.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "../data/CardFixtures.h"
#include "TestSupport.h"
#include "MainWindowSupport.h"
#include "ProgramFixture.h"
#include "WindowSupport.h"
#include "a11y/Accessibility.h"
#include "a11y/SelectionBridge.h"
#include "data/CardData.h"
#include "decks/ui/DeckPart.h"
#include "decks/ui/DeckWindow.h"
#include "desktop/ui/DesktopStart.h"
#include "docs/DocumentWindow.h"
#include "filters/FilterWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "platform/Cp1251.h"
#include "platform/ui/QtText.h"
#include "search/ui/SearchBar.h"

using namespace window_support;
using data::Attribute;
using testing_support::TempDir;

namespace {

// The program as its entry makes it: decks, then the accessibility part.
struct Shown : RunningProgram {
    explicit Shown(const std::string& databaseFile)
        : RunningProgram(databaseFile, {.parts = true}), decks(parts->decks.get()), searchBar(parts->search) {}
    decks::ui::DeckPart* decks;
    search::SearchBar* searchBar;

    mainwindow::MainWindow& form() { return *program.mainWindow; }
    filters::FilterWindow& filters() { return *program.filterWindow; }
    void showFilters() {
        ui(form()).chkFilter->setChecked(true);
        QVERIFY(QTest::qWaitForWindowExposed(&filters()));
        filters().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&filters()));
    }
};

std::string writeCards(const TempDir& dir) {
    std::string path = dir.file("MyRald.mdb");
    testing_support::writeDatabase(path, testing_support::cardSchema() + fixtures::kWorkedExample);
    return path;
}

// Selects a row as an assistive tool does: through the table interface,
// which touches the selection only.
void selectThroughAccessibility(QAbstractItemView& view, int row) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(table && table->tableInterface());
    QVERIFY(table->tableInterface()->selectRow(row));
}

QString cell(const platform::DBGrid& grid, int row) { return grid.model()->index(row, 0).data().toString(); }

QStringList entries(const QListWidget& box) {
    QStringList out;
    for (int i = 0; i < box.count(); ++i) out << box.item(i)->text();
    return out;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        installRecorders();
        platform::LoadQtTranslations(*qApp);
    }

    // The main grid and filter grids of every kind: a plain lookup, the
    // silver grid (named apart from its stem) and the wrapping symbiotes.
    void aSelectedRowBecomesCurrent_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("row");
        QTest::newRow("card list") << "DBGrid1@main" << 3;
        QTest::newRow("elements") << "DBGElem" << 2;
        QTest::newRow("silver") << "DBGrid1" << 1;
        QTest::newRow("authors, first row") << "DBGAut" << 0;
    }
    void aSelectedRowBecomesCurrent() {
        QFETCH(QString, grid);
        QFETCH(int, row);
        TempDir dir;
        Shown shown(writeCards(dir));
        const bool main = grid.endsWith("@main");
        platform::DBGrid* view = main ? ui(shown.form()).DBGrid1
                                      : shown.filters().findChild<platform::DBGrid*>(grid);
        QVERIFY(view);
        db::Query& query = view->Model()->Source().DataSet();
        // Away from the row first, so that the selection is a move.
        query.SetRecNo(row == 0 ? 2 : 1);
        QTRY_COMPARE(view->currentIndex().row(), query.RecNo() - 1);

        selectThroughAccessibility(*view, row);
        QCOMPARE(query.RecNo(), row + 1);
        QCOMPARE(view->currentIndex().row(), row);
        QTRY_COMPARE(view->model()->headerData(row, Qt::Vertical).toString(), QStringLiteral("▶"));
        if (main) {
            QCOMPARE(ui(shown.form()).HTMLBrowser->accessibleName(), mainwindow::CardViewName(cell(*view, row)));
            QCOMPARE(platform::toQString(query.FieldByName("card_name").AsString()), cell(*view, row));
        }
    }

    void enterBlocksAndUnblocksEscPutsTheWindowAway() {
        TempDir dir;
        Shown shown(writeCards(dir));
        shown.showFilters();
        filters::FilterWindow& f = shown.filters();
        f.PageControl1->setCurrentIndex(0);
        platform::DBGrid* grid = f.Grid(Attribute::Element);
        filters::BlockedListBox* box = f.BlockedBox(Attribute::Element);
        selectThroughAccessibility(*grid, 1);
        const QString chosen = cell(*grid, 1);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(entries(*box), QStringList{chosen});
        QVERIFY(!grid->model()->match(grid->model()->index(0, 0), Qt::DisplayRole, chosen).size());

        // An entry reached by the keyboard is current without being
        // selected; Enter returns it all the same.
        box->setFocus();
        box->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        QVERIFY(box->selectedItems().isEmpty());
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(entries(*box).isEmpty());
        QCOMPARE(grid->model()->rowCount(), 3);
        // Enter with a modifier is not the block key.
        QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(entries(*box).isEmpty());

        QTest::keyClick(grid, Qt::Key_Escape);
        QTRY_VERIFY(!f.isVisible());
        QVERIFY(!ui(shown.form()).chkFilter->isChecked());
        QVERIFY(ui(shown.form()).edFind->text().isEmpty());
    }

    void escClosesADocumentWindow() {
        TempDir dir;
        Shown shown(writeCards(dir));
        docs::DocumentWindow& faq = *shown.program.faqWindow;
        faq.show();
        faq.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&faq));
        QTest::keyClick(&faq, Qt::Key_Escape);
        QTRY_VERIFY(!faq.isVisible());
    }

    // Alt with the menu's Cyrillic letter, or the Latin key that carries
    // it; a plain letter stays the quick find's.
    void altWithALetterOpensItsMenu_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+Ф") << int(QChar(u'Ф').unicode()) << "mnuFile";
        QTest::newRow("Alt+A") << int(Qt::Key_A) << "mnuFile";
        QTest::newRow("Alt+R (К)") << int(Qt::Key_R) << "mnuCard";
        QTest::newRow("Alt+G (П)") << int(Qt::Key_G) << "mnuRules";
        QTest::newRow("Alt+, (Б)") << int(Qt::Key_Comma) << "N1";
    }
    void altWithALetterOpensItsMenu() {
        QFETCH(int, key);
        QFETCH(QString, menu);
        TempDir dir;
        Shown shown(writeCards(dir));
        shown.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown.form()));
        QMenu* expected = shown.form().findChild<QMenu*>(menu);
        QVERIFY(expected);
        // The key with its character, as the window system sends it.
        QTest::sendKeyEvent(QTest::Click, ui(shown.form()).DBGrid1, Qt::Key(key), QString(QChar(char16_t(key))).toLower(),
                            Qt::AltModifier);
        QTRY_VERIFY(expected->isVisible());
        QCOMPARE(shown.form().menuBar()->activeAction(), expected->menuAction());
        expected->close();
        QVERIFY(ui(shown.form()).edFind->text().isEmpty());
    }

    // The Alt letters show underlined in the menu bar; the captions keep
    // their text.
    void menuLettersAreUnderlined() {
        TempDir dir;
        Shown shown(writeCards(dir));
        QMenuBar* bar = shown.form().menuBar();
        for (QAction* action : bar->actions()) QVERIFY(!action->text().contains(QLatin1Char('&')));
        const QImage marked = bar->grab().toImage();
        bar->setStyle(QApplication::style());
        const QImage plain = bar->grab().toImage();
        QCOMPARE(marked.size(), plain.size());
        // Only the underlines differ: a few rows near the text's foot.
        int rows = 0;
        for (int y = 0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x)
                if (marked.pixel(x, y) != plain.pixel(x, y)) {
                    ++rows;
                    break;
                }
        QVERIFY(rows >= 1 && rows <= 3);
    }

    // Tab follows the main window as it reads: the list, then the toolbar
    // from left to right, the deck switch and the search field included.
    void tabGoesThroughTheMainWindowInReadingOrder() {
        TempDir dir;
        Shown shown(writeCards(dir));
        mainwindow::MainWindow& f = shown.form();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        ui(f).DBGrid1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui(f).DBGrid1));
        const QList<QWidget*> expected{ui(f).chkFilter, ui(f).chkSort, shown.decks->chkDeck, ui(f).edFind,
                                       shown.searchBar->edSearch};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), next);
        }
        // And back again.
        for (qsizetype i = expected.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_COMPARE(QApplication::focusWidget(), expected[i]);
        }
    }

    // Tab walks the filter window as it reads, on every tab: from the tab
    // row through each dimension as it stands (the values, "Блокировать",
    // "Вернуть", the blocked ones), the left column from the top, then the
    // right one, and back to the tab row; Shift+Tab the same way back.  Each
    // control Tab reaches is in sight, in a window that fits the screen.
    void tabWalksTheFilterWindowAsItReads_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("dimensions");
        QTest::newRow("Базовые") << 0 << QStringList{q("Стихия"), q("Тип карты"), q("Редкость"), q("Сет")};
        QTest::newRow("Цена/Автор") << 1 << QStringList{q("Золото"), q("Серебро"), q("Автор")};
        QTest::newRow("Дополнительные") << 2
                                        << QStringList{q("Местности"), q("Герои"), q("Симбиоты"), q("Бестелесные"),
                                                       q("Артефакты")};
    }
    void tabWalksTheFilterWindowAsItReads() {
        QFETCH(int, tab);
        QFETCH(QStringList, dimensions);
        TempDir dir;
        Shown shown(writeCards(dir));
        shown.showFilters();
        filters::FilterWindow& f = shown.filters();
        QWidget* tabRow = f.PageControl1->tabBar();
        f.PageControl1->setCurrentIndex(tab);
        tabRow->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), tabRow);

        QStringList expected;
        for (const QString& title : dimensions)
            expected << title << q("Блокировать: ") + title << q("Вернуть: ") + title << q("Заблокировано: ") + title;
        auto focusName = [] {
            QWidget* focus = QApplication::focusWidget();
            return focus ? focus->accessibleName() : QString();
        };
        auto inSight = [&f](QWidget* widget) {
            const QRect shown = widget->visibleRegion().boundingRect();
            return shown.size() == widget->size() && f.rect().contains(QRect(widget->mapTo(&f, QPoint()), widget->size()));
        };
        for (const QString& next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(focusName(), next);
            QVERIFY2(inSight(QApplication::focusWidget()), qPrintable(next));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), tabRow);
        QCOMPARE(f.PageControl1->currentIndex(), tab);

        for (qsizetype i = expected.size() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_COMPARE(focusName(), expected[i]);
            QVERIFY2(inSight(QApplication::focusWidget()), qPrintable(expected[i]));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), tabRow);
    }

    // A screen reader's GrabFocus on a grid or a list gives it the focus,
    // as it does for a button; a view that cannot take it says so.
    void aViewTakesTheFocusAnAssistiveToolAsksFor() {
        TempDir dir;
        Shown shown(writeCards(dir));
        shown.showFilters();
        filters::FilterWindow& f = shown.filters();
        f.PageControl1->setCurrentIndex(2);
        for (QWidget* view :
             {static_cast<QWidget*>(f.Grid(Attribute::Artefact)), static_cast<QWidget*>(f.BlockedBox(Attribute::Artefact))}) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(view);
            QVERIFY(node && node->state().focusable);
            QVERIFY(a11y::GrabFocus(*node));
            QTRY_COMPARE(QApplication::focusWidget(), view);
            QVERIFY(node->state().focused);
        }
        // The grids of a tab not open are hidden.
        QVERIFY(!a11y::GrabFocus(*QAccessible::queryAccessibleInterface(f.Grid(Attribute::Element))));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.BlockedBox(Attribute::Artefact)));
    }

    // A deck row picked by an assistive tool, through the tree's table
    // interface as the bus's AddRowSelection does, becomes current, so
    // "Ещё одна такая карта" adds that card; the tree then reports that
    // row as the selected one (Qt reports its place in its group).
    void aDeckRowPickedByAnAssistiveToolIsTheOneReportedAndAdded() {
        TempDir dir;
        Shown shown(writeCards(dir));
        decks::ui::DeckPart& part = *shown.decks;
        part.Catalog();
        // Silver: Ручей, Валун; gold: Искра, Голем, Прилив.
        for (int key : {1, 2, 3, 4, 5}) part.Plus(key);
        decks::ui::DeckWindow& window = *part.Window();
        part.chkDeck->setChecked(true);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget& tree = *window.tvDeck;

        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&tree);
        QVERIFY(node && node->tableInterface());
        QAccessibleTableInterface& table = *node->tableInterface();
        // The rows as they stand: each heading, then its cards.
        QList<int> keys;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            keys << (*it)->data(0, decks::ui::DeckWindow::KeyRole).toInt();
        QCOMPARE(table.rowCount(), int(keys.size()));
        // The second card of the second group: not the first row of its group.
        const int second = int(keys.lastIndexOf(-1));
        QVERIFY(second > 0);
        const int row = second + 2;
        QVERIFY(row < keys.size() && keys[row] >= 0);
        const int key = keys[row];
        tree.setCurrentItem(tree.topLevelItem(0)->child(0));

        QVERIFY(table.selectRow(row));
        QVERIFY(table.isRowSelected(row));
        QCOMPARE(window.CurrentKey(), key);
        QCOMPARE(a11y::SelectedRows(*node), QList<int>{row});
        const int before = part.CurrentDeck().Count(key);
        QTest::mouseClick(window.btPlus, Qt::LeftButton);
        QCOMPARE(part.CurrentDeck().Count(key), before + 1);

        // Another row picked: that one is current and reported.
        QVERIFY(table.selectRow(row - 1));
        QCOMPARE(window.CurrentKey(), keys[row - 1]);
        QCOMPARE(a11y::SelectedRows(*node), QList<int>{row - 1});
    }

    // In a tree whose rows can be picked several at once, the rows the bus
    // reports and takes out of the selection are the rows as they stand,
    // over every open branch, not a row's place among its siblings.
    void aTreesSelectedRowsAreCountedAsTheyStand() {
        QTreeWidget tree;
        tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Rows: 0 А, 1 А1, 2 А2, 3 Б, 4 Б1, 5 Б2.
        for (const char* group : {"А", "Б"}) {
            auto* top = new QTreeWidgetItem(&tree, {q(group)});
            for (const char* n : {"1", "2"}) new QTreeWidgetItem(top, {q(group) + n});
        }
        tree.expandAll();
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&tree);
        QAccessibleTableInterface& table = *node->tableInterface();
        QCOMPARE(table.rowCount(), 6);
        QVERIFY(table.selectRow(2));
        QVERIFY(table.selectRow(4));
        QCOMPARE(a11y::SelectedRows(*node), (QList<int>{2, 4}));
        QVERIFY(a11y::UnselectRow(*node, 4));
        QCOMPARE(a11y::SelectedRows(*node), QList<int>{2});
        QVERIFY(tree.topLevelItem(0)->child(1)->isSelected());
        QVERIFY(!tree.topLevelItem(1)->child(0)->isSelected());
        QVERIFY(!a11y::UnselectRow(*node, 9));
    }

    // The toolbar, its button for what does not fit, the search field's
    // clear button and the start-up's progress bar read their names
    // through the accessibility interface, as the bus does.
    void theToolbarAndTheFewUnnamedControlsReadTheirNames() {
        TempDir dir;
        Shown shown(writeCards(dir));
        auto spoken = [](QWidget* widget) {
            QAccessibleInterface* node = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
            return node ? node->text(QAccessible::Name) : QString();
        };
        QCOMPARE(spoken(ui(shown.form()).ToolBar1), q("Панель инструментов"));
        QCOMPARE(spoken(ui(shown.form()).ToolBar1->findChild<QToolButton*>("qt_toolbar_ext_button")),
                 q("Остальные элементы панели"));
        QLineEdit* search = shown.searchBar->edSearch;
        search->setText(q("полёт"));
        QToolButton* clear = search->findChild<QToolButton*>();
        QVERIFY(clear);
        QCOMPARE(spoken(clear), q("Очистить поиск"));
        QTest::mouseClick(clear, Qt::LeftButton);
        QTRY_VERIFY(search->text().isEmpty());

        // The start-up's progress window, before any part of the program
        // that names dialogs exists.
        shown.parts->accessibility.reset();
        QString bar;
        desktop::ui::RunWithProgress(nullptr, cp1251::ru("Запись страниц карт"), true,
                                     [&](const pages::Progress& progress) {
                                         progress(1, 2);
                                         for (QWidget* top : QApplication::topLevelWidgets())
                                             if (auto* dialog = qobject_cast<QProgressDialog*>(top))
                                                 bar = spoken(dialog->findChild<QProgressBar*>());
                                     });
        QCOMPARE(bar, q("Ход работы"));
    }

    // Qt's own dialogs as the program opens them: every control a user can
    // reach has a Russian name once the dialog shows.
    void qtDialogsNameEveryControlInRussian_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("open a database") << "open";
        QTest::newRow("save a deck") << "save";
        QTest::newRow("progress") << "progress";
        QTest::newRow("print") << "print";
    }
    void qtDialogsNameEveryControlInRussian() {
        QFETCH(QString, kind);
        TempDir dir;
        Shown shown(writeCards(dir));
        QPrinter printer;
        std::unique_ptr<QDialog> dialog;
        if (kind == "open" || kind == "save") {
            auto* files = new QFileDialog(&shown.form(), q("Открыть базу карт"), QString::fromStdString(dir.path().string()),
                                          q("Базы карт (*.mdb *.sqlite)"));
            files->setOption(QFileDialog::DontUseNativeDialog);
            if (kind == "save") files->setAcceptMode(QFileDialog::AcceptSave);
            dialog.reset(files);
        } else if (kind == "progress") {
            dialog = std::make_unique<QProgressDialog>(q("Генерация карт…"), q("Отмена"), 0, 10, &shown.form());
        } else {
            dialog = std::make_unique<QPrintDialog>(&printer, &shown.form());
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        static const QRegularExpression russian(QStringLiteral("[А-Яа-яЁё]"));
        int reachable = 0;
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            const bool progress = qobject_cast<QProgressBar*>(widget);
            if (!widget->isVisibleTo(dialog.get()) || (!(widget->focusPolicy() & Qt::TabFocus) && !progress)) continue;
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(node);
            // What a screen reader says: the name, and the label that names
            // the control (a combo box's name is its value on this system).
            QString spoken = node->text(QAccessible::Name);
            for (const auto& [label, relation] : node->relations(QAccessible::Label))
                spoken += QLatin1Char(' ') + label->text(QAccessible::Name);
            QVERIFY2(spoken.contains(russian),
                     qPrintable(QStringLiteral("%1 (%2): \"%3\"")
                                    .arg(widget->metaObject()->className(), widget->objectName(), spoken)));
            ++reachable;
        }
        QVERIFY(reachable >= 2);
    }

    void namesTellControlsApartAndCaptionsStay() {
        TempDir dir;
        Shown shown(writeCards(dir));
        filters::FilterWindow& f = shown.filters();
        QStringList names;
        for (QPushButton* b : f.findChildren<QPushButton*>()) {
            QVERIFY2(b->text() == ">>>" || b->text() == "<<<", qPrintable(b->text()));
            names << b->accessibleName();
        }
        QCOMPARE(names.size(), 24);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 24);
        QCOMPARE(f.BlockButton(Attribute::Element)->accessibleName(), q("Блокировать: Стихия"));
        QCOMPARE(f.UnblockButton(Attribute::Element)->accessibleName(), q("Вернуть: Стихия"));
        QCOMPARE(f.BlockButton(Attribute::Silver)->accessibleName(), q("Блокировать: Серебро"));
        QCOMPARE(f.Grid(Attribute::Incorporeal)->accessibleName(), q("Бестелесные"));
        QCOMPARE(f.BlockedBox(Attribute::Incorporeal)->accessibleName(), q("Заблокировано: Бестелесные"));
        for (auto* grid : f.findChildren<platform::DBGrid*>())
            QCOMPARE(grid->accessibleName(), grid->model()->headerData(0, Qt::Horizontal).toString());
        QCOMPARE(ui(shown.form()).edFind->accessibleName(), q("Найти карту"));
        QCOMPARE(ui(shown.form()).edFind->placeholderText(), q("Найти карту"));
        QCOMPARE(shown.searchBar->edSearch->accessibleName(), q("Поиск по тексту"));
        QCOMPARE(ui(shown.form()).DBGrid1->accessibleName(), q("Список карт"));
        QVERIFY(!shown.decks->Window()->btPlus->accessibleName().isEmpty());
        QCOMPARE(shown.decks->Window()->btPlus->text(), q("+"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "Accessibility_test.moc"
