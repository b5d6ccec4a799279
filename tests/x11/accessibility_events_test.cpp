// The events a screen reader hears from the subtitle lists, with accessibility switched on as a
// screen reader switches it on: on an X server, with the accessibility bus at AT_SPI_BUS_ADDRESS.
// A recorder takes the events in place of the bus. Without that bus the tests are skipped.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "focused_form.h"
#include "lists/flat_tree_accessible.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/scripted_dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The fields are copied because the event itself lives only as long as the call that reports it.
// The object is used only for comparison and is not dereferenced.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    int child;
    int change; // the kind of a table model change, else -1
};
// Global because Qt takes a plain function as update handler, which can't carry a fixture along.
// Tests clear it right before the action they check.
std::vector<Heard> g_heard;

void Record(QAccessibleEvent* event) {
    // The cast is valid only for this event type. Other events get -1, not 0, because 0 is the
    // value of ModelReset.
    const int change =
        event->type() == QAccessible::TableModelChanged
            ? static_cast<QAccessibleTableModelChangeEvent*>(event)->modelChangeType()
            : -1;
    g_heard.push_back({event->type(), event->object(), event->child(), change});
}

// Drives the real main window while Record() collects the events; the helpers then turn the child
// numbers in those events back into rows through the list's accessible interface.
class AccessibilityEvents : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
        // Either variable is enough; the test gives up only when both are unset.
        if (!qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS") &&
            !qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            GTEST_SKIP() << "needs an accessibility bus";
        form.reset(lintaro::CreateWindows(dialogs).Form1);
        form->outModel()->assign(withTexts({"a", "b", "c"}));
        ASSERT_NO_FATAL_FAILURE(ShowFocused(form.get()));
        // Qt switches accessibility on in its own time after asking the bus, and sends no events
        // before that, so the recorder goes in only afterwards.
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            GTEST_SKIP() << "accessibility did not come on";
        // While a handler is installed Qt calls it instead of passing events to the platform, and
        // Record() doesn't forward them. The old handler is kept for TearDown().
        previous = QAccessible::installUpdateHandler(&Record);
        out = form->findChild<lintaro::SubtitleView*>("OutPrint");
        out->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return out->hasFocus(); }, 3000));
        list = QAccessible::queryAccessibleInterface(out);
        table = list->tableInterface();
        ASSERT_NE(table, nullptr);
        // Comes last, so the events of showing the window and moving the focus don't count in the
        // tests.
        g_heard.clear();
    }
    void TearDown() override {
        // Runs after a skip too: if SetUp() stopped before making the window, both are null and
        // the handler is left alone. A null previous is a valid value to restore, hence the test
        // of form. Restored before the window goes, so its closing events aren't recorded.
        if (previous || form) QAccessible::installUpdateHandler(previous);
        form.reset();
    }

    void clickRow(int row) {
        // visualRect() gives viewport coordinates, so the click has to go to the viewport and not
        // to the list itself.
        QTest::mouseClick(out->viewport(), Qt::LeftButton, Qt::NoModifier,
                          out->visualRect(out->model()->index(row, 1)).center());
    }
    // The rows of the cells named by the events of one kind from the destination list.
    std::vector<int> rowsNamed(QAccessible::Event type) const {
        std::vector<int> rows;
        for (const Heard& h : g_heard)
            if (h.object == out && h.type == type) {
                // The number is looked up now, not when the event came, so call this before the
                // rows change again. A child that is no cell gives -1, which no expected row
                // matches.
                QAccessibleInterface* cell = list->child(h.child);
                rows.push_back(cell && cell->tableCellInterface()
                                   ? cell->tableCellInterface()->rowIndex()
                                   : -1);
            }
        return rows;
    }
    bool heardChange(QAccessibleTableModelChangeEvent::ModelChangeType change) const {
        for (const Heard& h : g_heard)
            if (h.object == out && h.change == change) return true;
        return false;
    }

    lintaro::ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
    lintaro::SubtitleView* out = nullptr;
    QAccessibleInterface* list = nullptr;
    QAccessibleTableInterface* table = nullptr;
    QAccessible::UpdateHandler previous = nullptr;
};

TEST_F(AccessibilityEvents, ASelectedRowIsNamedInTheFocusAndSelectionEvents) {
    clickRow(1);
    // Comparing the whole vector also fails on a repeated event: {1, 1} is not {1}.
    EXPECT_EQ(rowsNamed(QAccessible::Focus), std::vector<int>{1});
    EXPECT_EQ(rowsNamed(QAccessible::SelectionAdd), std::vector<int>{1});
    ASSERT_FALSE(g_heard.empty());
    for (const Heard& h : g_heard) {
        if (h.type == QAccessible::Focus) {
            // Pointers can be compared because a cell keeps one interface. Column 1 is the one
            // clickRow() clicks.
            EXPECT_EQ(list->child(h.child), table->cellAt(1, 1));
        }
    }

    g_heard.clear();
    QTest::keyClick(out, Qt::Key_Down);
    EXPECT_EQ(rowsNamed(QAccessible::Focus), std::vector<int>{2});
    EXPECT_EQ(rowsNamed(QAccessible::SelectionAdd), std::vector<int>{2});
    // Moving down from row 1 to row 2 has to report the row left as well as the row reached.
    EXPECT_EQ(rowsNamed(QAccessible::SelectionRemove), std::vector<int>{1});
}

TEST_F(AccessibilityEvents, TheFirstDownWithNoRowSelectedFocusesTheFirstRow) {
    // A list just filled: its first cell is current, but no row is selected.
    form->outModel()->assign(withTexts({"x", "y", "z"}));
    // NoUpdate moves the current cell without selecting. An ordinary Down would go on from row 0
    // to row 1, while row 0 is expected here.
    out->selectionModel()->setCurrentIndex(out->model()->index(0, 0),
                                           QItemSelectionModel::NoUpdate);
    ASSERT_EQ(out->selectedRow(), -1);
    g_heard.clear();
    QTest::keyClick(out, Qt::Key_Down);
    EXPECT_EQ(out->selectedRow(), 0);
    EXPECT_EQ(rowsNamed(QAccessible::Focus), std::vector<int>{0});
    EXPECT_EQ(rowsNamed(QAccessible::SelectionAdd), std::vector<int>{0});
}

TEST_F(AccessibilityEvents, ModelChangesReachTheTableAtOnce) {
    // Row 2 holds "c". The pointer is kept across the delete to see that the same cell follows its
    // row.
    QAccessibleInterface* below = table->cellAt(2, 2);
    // Kept as a number, since the interface is to be deleted with its row and a pointer to it
    // couldn't be used afterwards.
    const QAccessible::Id removedId = QAccessible::uniqueId(table->cellAt(1, 2));

    clickRow(1);
    // Deletes the selected row 1, "b", leaving "a" and "c", so the cell held in below must go from
    // row 2 to row 1.
    QTest::mouseClick(form->findChild<QPushButton*>("Button6"), Qt::LeftButton);
    ASSERT_EQ(form->outModel()->count(), 2u);
    EXPECT_TRUE(heardChange(QAccessibleTableModelChangeEvent::RowsRemoved));
    // The notice alone let go of the removed row's cell and moved the one below up.
    EXPECT_EQ(QAccessible::accessibleInterface(removedId), nullptr);
    EXPECT_EQ(below->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(below->text(QAccessible::Name), "c");

    // Taken before the reset, which lets go of every old cell; below must not be used after the
    // next line.
    const QAccessible::Id belowId = QAccessible::uniqueId(below);
    form->outModel()->assign(withTexts({"x", "y", "z", "w"}));
    EXPECT_TRUE(heardChange(QAccessibleTableModelChangeEvent::ModelReset));
    EXPECT_EQ(QAccessible::accessibleInterface(belowId), nullptr);
    EXPECT_EQ(table->rowCount(), 4);
    // Row 3 exists only in the new contents, so its cell can't come from what was there before.
    EXPECT_EQ(table->cellAt(3, 2)->text(QAccessible::Name), "w");
}

} // namespace
