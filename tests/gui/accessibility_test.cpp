// The two subtitle lists as a screen reader sees them: tables of their rows with the header cells
// first, cells that carry the row's text and place, the selection and focus of a click, and a
// table that follows a deleted row and a reloaded file. Offscreen no client listens, so Qt sends
// no accessibility events here; a change notice is handed to the table as Qt would hand it.
#include "form_fixture.h"

#include "lists/flat_tree_accessible.h"

#include <QAccessible>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <string>
#include <vector>

using lintaro::SubtitleRow;
using lintaro::SubtitleView;

namespace {

QString name(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name) : QString("<none>");
}

} // namespace

class AccessibilityTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        in = find<SubtitleView>("InPrint");
        out = find<SubtitleView>("OutPrint");
    }

    static QAccessibleInterface* list(SubtitleView* view) {
        return QAccessible::queryAccessibleInterface(view);
    }
    static QAccessibleTableInterface* table(SubtitleView* view) {
        QAccessibleInterface* iface = list(view);
        return iface ? iface->tableInterface() : nullptr;
    }
    static void clickRow(SubtitleView* view, int row) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(row, 1)).center());
    }

    SubtitleView* in = nullptr;
    SubtitleView* out = nullptr;
};

TEST_F(AccessibilityTest, EachListIsATableOfItsRowsWithTheHeaderCellsFirst) {
    setSource(withTexts({"one", "two", "three"}));
    setDestination(withTexts({"alpha", "beta"}));
    showActive();
    struct Case {
        SubtitleView* view;
        int rows;
        const char* secondText;
        const char* listName; // the caption above the list
    };
    for (const Case& c :
         {Case{in, 3, "two", " Source Subtitle:"}, Case{out, 2, "beta", "Destination Subtitle:"}}) {
        SCOPED_TRACE(c.view->objectName().toStdString());
        QAccessibleInterface* iface = list(c.view);
        QAccessibleTableInterface* t = table(c.view);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Table);
        EXPECT_EQ(name(iface), c.listName);
        EXPECT_EQ(t->rowCount(), c.rows);
        EXPECT_EQ(t->columnCount(), 3);
        ASSERT_EQ(iface->childCount(), (c.rows + 1) * 3);

        QStringList headers;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(iface->child(i)->role(), QAccessible::ColumnHeader);
            headers << name(iface->child(i));
        }
        EXPECT_EQ(headers, QStringList({"Start", "End", "Text"}));

        QAccessibleInterface* cell = t->cellAt(1, 2);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(name(cell), c.secondText);
        EXPECT_EQ(name(t->cellAt(1, 0)), "20");
        EXPECT_EQ(name(t->cellAt(1, 1)), "25");
        const QRect shown = c.view->visualRect(c.view->model()->index(1, 2));
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(cell->rect(),
                  QRect(c.view->viewport()->mapToGlobal(shown.topLeft()), shown.size()));
        EXPECT_FALSE(cell->state().invisible);
        ASSERT_NE(cell->tableCellInterface(), nullptr);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 2);
        EXPECT_EQ(name(cell->tableCellInterface()->columnHeaderCells().value(0)), "Text");

        // Asked for again, by number, by place or by point, it is the same cell.
        EXPECT_EQ(iface->indexOfChild(cell), 3 + 1 * 3 + 2);
        EXPECT_EQ(iface->child(3 + 1 * 3 + 2), cell);
        EXPECT_EQ(t->cellAt(1, 2), cell);
        // The text column reaches past the viewport: the point is taken in the start column.
        const QPoint start = t->cellAt(1, 0)->rect().center();
        EXPECT_EQ(iface->childAt(start.x(), start.y()), t->cellAt(1, 0));
        const QPoint title = iface->child(0)->rect().center();
        EXPECT_EQ(iface->childAt(title.x(), title.y()), iface->child(0));
        EXPECT_EQ(cell->parent(), iface);

        EXPECT_EQ(t->cellAt(c.rows, 0), nullptr);
        EXPECT_EQ(t->cellAt(0, 3), nullptr);
        EXPECT_EQ(iface->child(iface->childCount()), nullptr);
    }
}

TEST_F(AccessibilityTest, AClickSelectsAndFocusesTheRowAndSaysSo) {
    setDestination(withTexts({"a", "b", "c"}));
    showActive();
    QAccessibleInterface* iface = list(out);
    QAccessibleTableInterface* t = table(out);
    EXPECT_EQ(t->selectedRowCount(), 0);

    clickRow(out, 1);
    EXPECT_EQ(t->selectedRows(), QList<int>{1});
    EXPECT_EQ(t->selectedRowCount(), 1);
    EXPECT_EQ(t->selectedCellCount(), 3);
    EXPECT_EQ(t->selectedCells().size(), 3);
    EXPECT_TRUE(t->isRowSelected(1));
    EXPECT_FALSE(t->isRowSelected(0));
    EXPECT_EQ(t->selectedColumnCount(), 0);
    QAccessibleInterface* clicked = t->cellAt(1, 1);
    EXPECT_TRUE(clicked->state().selected);
    EXPECT_TRUE(clicked->state().selectable);
    EXPECT_TRUE(clicked->state().focused);
    EXPECT_TRUE(t->cellAt(1, 2)->state().selected);
    EXPECT_FALSE(t->cellAt(1, 2)->state().focused);
    EXPECT_FALSE(t->cellAt(0, 1)->state().selected);
    EXPECT_EQ(iface->focusChild(), clicked);
    // The child number a focus event carries names the same cell.
    EXPECT_EQ(iface->child(lintaro::FlatTreeAccessibleChild(out, out->currentIndex())), clicked);

    // A screen reader moves the one selected row; the rows cannot be unselected or split into
    // columns, as with the mouse.
    EXPECT_TRUE(t->selectRow(2));
    EXPECT_EQ(out->selectedRow(), 2);
    EXPECT_EQ(t->selectedRows(), QList<int>{2});
    EXPECT_EQ(iface->focusChild(), t->cellAt(2, 0));
    EXPECT_FALSE(t->unselectRow(2));
    EXPECT_FALSE(t->selectColumn(0));
    EXPECT_FALSE(t->selectRow(3));
    EXPECT_EQ(t->selectedRows(), QList<int>{2});
}

TEST_F(AccessibilityTest, CellsFollowADeletedRowAndAReloadedFile) {
    setDestination(withTexts({"a", "b", "c"}));
    showActive();
    QAccessibleInterface* iface = list(out);
    QAccessibleTableInterface* t = table(out);
    QAccessibleInterface* below = t->cellAt(2, 2);
    const QAccessible::Id removedId = QAccessible::uniqueId(t->cellAt(1, 2));
    const QAccessible::Id aboveId = QAccessible::uniqueId(t->cellAt(0, 2));

    clickRow(out, 1);
    click("Button6");
    ASSERT_EQ(destination().size(), 2u);
    QAccessibleTableModelChangeEvent removed(out, QAccessibleTableModelChangeEvent::RowsRemoved);
    removed.setFirstRow(1);
    removed.setLastRow(1);
    t->modelChange(&removed);
    EXPECT_EQ(t->rowCount(), 2);
    EXPECT_EQ(iface->childCount(), 9);
    EXPECT_EQ(QAccessible::accessibleInterface(removedId), nullptr);
    EXPECT_EQ(QAccessible::uniqueId(t->cellAt(0, 2)), aboveId);
    // The cell of the last row moved up with its row.
    EXPECT_EQ(below->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(name(below), "c");
    EXPECT_EQ(t->cellAt(1, 2), below);
    EXPECT_EQ(iface->indexOfChild(below), 3 + 1 * 3 + 2);
    EXPECT_EQ(t->cellAt(2, 2), nullptr);

    // A file loaded over the source list, with no change notice: the old cells go when the table
    // is next asked, the new rows read as the file.
    setSource(withTexts({"x", "y"}));
    QAccessibleTableInterface* loaded = table(in);
    const QAccessible::Id oldId = QAccessible::uniqueId(loaded->cellAt(1, 2));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("three.sub");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{1}{2}first\r\n{3}{4}second\r\n{5}{6}third\r\n");
    }
    load(file);
    ASSERT_EQ(source().size(), 3u) << messageTexts().join('\n').toStdString();
    EXPECT_EQ(loaded->rowCount(), 3);
    EXPECT_EQ(list(in)->childCount(), 12);
    EXPECT_EQ(name(loaded->cellAt(1, 2)), "second");
    EXPECT_EQ(name(loaded->cellAt(2, 0)), "5");
    EXPECT_EQ(QAccessible::accessibleInterface(oldId), nullptr);
    // The destination list was emptied by the load.
    EXPECT_EQ(t->rowCount(), 0);
    EXPECT_EQ(iface->childCount(), 3);
    EXPECT_EQ(t->cellAt(0, 2), nullptr);
}

TEST_F(AccessibilityTest, ALongListKeepsOnlyTheCellsLastAskedFor) {
    std::vector<SubtitleRow> rows;
    for (int i = 0; i < 2000; ++i)
        rows.push_back(
            {std::to_string(i * 10), std::to_string(i * 10 + 5), "row " + std::to_string(i)});
    setSource(std::move(rows));
    showActive();
    QAccessibleInterface* iface = list(in);
    QAccessibleTableInterface* t = table(in);
    ASSERT_EQ(iface->childCount(), 2001 * 3);

    QAccessibleInterface* top = t->cellAt(0, 2);
    QAccessibleInterface* far = t->cellAt(1500, 2);
    EXPECT_EQ(name(far), "row 1500");
    EXPECT_FALSE(top->state().invisible);
    EXPECT_TRUE(far->state().invisible);
    in->scrollTo(in->model()->index(1500, 2));
    EXPECT_FALSE(far->state().invisible);
    EXPECT_TRUE(top->state().invisible);
    const QAccessible::Id topId = QAccessible::uniqueId(top);

    // A client reading every cell in turn: each is there when asked for, the first ones are let
    // go long before the end.
    for (int i = 3; i < iface->childCount(); ++i) {
        QAccessibleInterface* cell = iface->child(i);
        ASSERT_NE(cell, nullptr) << i;
        ASSERT_EQ(iface->indexOfChild(cell), i);
    }
    EXPECT_EQ(QAccessible::accessibleInterface(topId), nullptr);
    EXPECT_EQ(name(t->cellAt(0, 2)), "row 0");

    // The selected row's first cell, met before a walk that leaves it the oldest one kept: listing
    // the selection asks for it again and makes the row's other cells, and none of the listed
    // cells is let go while it is listed.
    t->cellAt(5, 0);
    for (int i = 0; i < 1023; ++i)
        t->cellAt(100 + i / 3, i % 3);
    in->selectRow(5);
    QStringList listed;
    for (QAccessibleInterface* cell : t->selectedCells())
        listed << name(cell);
    EXPECT_EQ(listed, QStringList({"50", "55", "row 5"}));
}

// A list that selects cells and ranges of rows: whole rows count as selected rows, the rest as
// cells, however the selection is split into ranges.
TEST(FlatTreeAccessibility, SelectionsOfSeveralRangesCountRowsColumnsAndCells) {
    QStandardItemModel model(5, 3);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            model.setItem(r, c, new QStandardItem(QString("%1.%2").arg(r).arg(c)));
    lintaro::FlatTreeView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    QAccessibleTableInterface* t = QAccessible::queryAccessibleInterface(&view)->tableInterface();
    ASSERT_NE(t, nullptr);

    // Row 1 whole; row 2 in two pieces; row 4 in part.
    QItemSelection selection(model.index(1, 0), model.index(2, 1));
    selection.select(model.index(1, 2), model.index(1, 2));
    selection.select(model.index(2, 2), model.index(2, 2));
    selection.select(model.index(4, 0), model.index(4, 1));
    view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(t->selectedRows(), QList<int>({1, 2}));
    EXPECT_EQ(t->selectedRowCount(), 2);
    EXPECT_TRUE(t->isRowSelected(2));
    EXPECT_FALSE(t->isRowSelected(4));
    EXPECT_EQ(t->selectedCellCount(), 8);
    QStringList cells;
    for (QAccessibleInterface* cell : t->selectedCells())
        cells << cell->text(QAccessible::Name);
    EXPECT_EQ(cells, QStringList({"1.0", "1.1", "1.2", "2.0", "2.1", "2.2", "4.0", "4.1"}));
    EXPECT_EQ(t->selectedColumnCount(), 0);

    // The last column added completes row 4.
    EXPECT_TRUE(t->selectColumn(2));
    EXPECT_EQ(t->selectedColumns(), QList<int>{2});
    EXPECT_EQ(t->selectedCellCount(), 8 + 3);
    EXPECT_EQ(t->selectedRows(), QList<int>({1, 2, 4}));
    EXPECT_TRUE(t->unselectRow(1));
    EXPECT_EQ(t->selectedRows(), QList<int>({2, 4}));
    EXPECT_FALSE(t->isColumnSelected(2));
    EXPECT_EQ(t->selectedCellCount(), 8 + 3 - 3);
}
