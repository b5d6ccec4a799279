// The flat list view against Qt's own tree view, set up alike over the same rows: the same pixels,
// the same rows under the same points, the same keys moving to the same rows.
#include "lists/flat_tree_view.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QImage>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using lintaro::FlatTreeView;

// Row 36 ends in 36 x's and row 37 in none, as the padding is r % 37, so neighbouring texts differ
// in length and a row drawn in the wrong place shows up in the pixels. setItem hands each item to
// the model, which deletes it.
std::unique_ptr<QStandardItemModel> Rows(int count) {
    auto model = std::make_unique<QStandardItemModel>(count, 3);
    model->setHorizontalHeaderLabels({"Start", "End", "Text"});
    for (int r = 0; r < count; ++r) {
        model->setItem(r, 0, new QStandardItem(QString::number(r * 100)));
        model->setItem(r, 1, new QStandardItem(QString::number(r * 100 + 50)));
        model->setItem(r, 2,
                       new QStandardItem(QString("Row %1|%2").arg(r).arg(QString(r % 37, 'x'))));
    }
    return model;
}

// Each view in a window of its own, so that each can hold the focus while it is looked at.
struct Shown {
    // Owns the view as its parent, so the plain pointer below is good only as long as this window
    // lives.
    std::unique_ptr<QWidget> window;
    QTreeView* view;
};

// Takes over the view and gives it the settings both kinds must share. Any setting made for just
// one of the two would show up as a false difference.
Shown Show(QTreeView* view, QAbstractItemModel* model, QAbstractItemView::ScrollMode mode) {
    Shown s{std::make_unique<QWidget>(), view};
    // The view has to be a child before the window is shown, so that it is shown along with it.
    view->setParent(s.window.get());
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setVerticalScrollMode(mode);
    view->setModel(model);
    // The header has no sections until the model is set, so the widths can only be given after
    // setModel. They ask for 60 + 60 + 400 = 520 pixels in a view 313 wide.
    view->header()->resizeSection(0, 60);
    view->header()->resizeSection(1, 60);
    view->header()->resizeSection(2, 400);
    view->setGeometry(0, 0, 313, 217);
    s.window->resize(313, 217);
    s.window->show();
    return s;
}

// Only one window can be active at a time, so the two views are looked at in turn, each made
// active and focused just before its picture is taken.
QImage Look(Shown& s) {
    s.window->activateWindow();
    s.view->setFocus();
    // Layouts put off to the event loop may put off others (the scroll bars come and go).
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(s.view->hasFocus()); // the current row's focus frame is part of the look
    // The grab covers the whole view, so the header, the frame and the scroll bars are compared
    // along with the rows.
    return s.view->grab().toImage();
}

struct Step {
    // Shown in the failure trace, and in the first test also part of the names of the saved
    // pictures.
    const char* name;
    // The first test calls this once for each view. The model test calls it once with a null view,
    // so its steps must not use the argument.
    std::function<void(QTreeView*)> act;
};

void Key(QTreeView* v, Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i)
        QTest::keyClick(v, key);
}

// The parameter is the vertical scroll mode: the scroll bar counts rows in one mode and pixels in
// the other.
class FlatTreeViewTest : public ::testing::TestWithParam<QAbstractItemView::ScrollMode> {};

TEST_P(FlatTreeViewTest, LooksAndMovesAsTheTreeView) {
    // Declared before the two windows and so destroyed after them. Both views use this one model,
    // which is what lets their indexes be compared directly: indexes of different models are never
    // equal.
    const auto model = Rows(500);
    Shown tree = Show(new QTreeView, model.get(), GetParam());
    Shown flat = Show(new FlatTreeView, model.get(), GetParam());
    // The point is worked out when the step runs, from the view's own visualRect, so it follows
    // wherever that view is scrolled to by then.
    const auto click = [](int row) {
        return [row](QTreeView* v) {
            QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier,
                              v->visualRect(v->model()->index(row, 1)).center());
        };
    };
    const auto scrollTo = [](int row, QAbstractItemView::ScrollHint hint) {
        return [row, hint](QTreeView* v) { v->scrollTo(v->model()->index(row, 0), hint); };
    };
    // The steps build on each other: each starts from the current row, scroll position, font and
    // direction left by those before it. The click on row 3 and three presses of Down lead to row
    // 6, for example, and the page steps go on from there. Moving or removing a step changes what
    // the later ones test. Row 499 is the last, so it cannot be centred, and the scroll position
    // has to stop at its maximum.
    const std::vector<Step> steps = {
        {"nothing selected", [](QTreeView*) {}},
        {"a click on row 3", click(3)},
        {"down three", [](QTreeView* v) { Key(v, Qt::Key_Down, 3); }},
        {"page down twice", [](QTreeView* v) { Key(v, Qt::Key_PageDown, 2); }},
        {"up past the top", [](QTreeView* v) { Key(v, Qt::Key_Up, 40); }},
        {"end", [](QTreeView* v) { Key(v, Qt::Key_End); }},
        {"page up", [](QTreeView* v) { Key(v, Qt::Key_PageUp); }},
        {"down past the end", [](QTreeView* v) { Key(v, Qt::Key_Down, 40); }},
        {"home", [](QTreeView* v) { Key(v, Qt::Key_Home); }},
        {"right twice, then left",
         [](QTreeView* v) {
             // The rows have no children to open, so in the tree view these keys act on the
             // sideways scroll position and leave the current row alone.
             Key(v, Qt::Key_Right, 2);
             Key(v, Qt::Key_Left);
         }},
        {"to row 250, ensure visible", scrollTo(250, QAbstractItemView::EnsureVisible)},
        {"to row 20, ensure visible", scrollTo(20, QAbstractItemView::EnsureVisible)},
        {"to row 300 at the top", scrollTo(300, QAbstractItemView::PositionAtTop)},
        {"to row 300 at the bottom", scrollTo(300, QAbstractItemView::PositionAtBottom)},
        {"to row 300 in the middle", scrollTo(300, QAbstractItemView::PositionAtCenter)},
        {"to row 499 in the middle", scrollTo(499, QAbstractItemView::PositionAtCenter)},
        {"a click on the first row shown",
         [](QTreeView* v) {
             // A fixed point and not a row's rectangle: which row lies there depends on the scroll
             // position, so both views must find the same one.
             QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 3));
         }},
        {"the text column scrolled into view",
         [](QTreeView* v) { v->scrollTo(v->model()->index(480, 2)); }},
        {"a narrower text column", [](QTreeView* v) { v->header()->resizeSection(2, 150); }},
        {"a press outside the rows' area", click(7)}, // row 7 is far above: nothing happens
        {"the wheel, three notches down",
         [](QTreeView* v) {
             const QPointF at(100, 50);
             // One notch is 120 units of angle, so three are 360, and the minus sign scrolls down.
             // The pixel delta is left empty, which leaves the angle to decide.
             QWheelEvent wheel(at, v->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -360),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(v->viewport(), &wheel);
         }},
        {"a larger font", [](QTreeView* v) { v->setFont(QFont(v->font().family(), 15)); }},
        {"right to left, a click and a key right",
         [&](QTreeView* v) {
             // The columns now run from the right edge, so the same x falls in another column than
             // before.
             v->setLayoutDirection(Qt::RightToLeft);
             QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 40));
             Key(v, Qt::Key_Right);
         }},
    };
    // The act runs on both views before either is looked at. Apart from the points below, the
    // checks do not stop the test, so one run can report several differences.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(tree.view);
        step.act(flat.view);
        const QImage expected = Look(tree);
        const QImage got = Look(flat);
        EXPECT_TRUE(got == expected);
        EXPECT_EQ(flat.view->currentIndex(), tree.view->currentIndex());
        // selectedRows lists only rows selected in all their columns, so a selection of single
        // cells would not pass for a row.
        EXPECT_EQ(flat.view->selectionModel()->selectedRows(),
                  tree.view->selectionModel()->selectedRows());
        EXPECT_EQ(flat.view->verticalScrollBar()->value(), tree.view->verticalScrollBar()->value());
        EXPECT_EQ(flat.view->verticalScrollBar()->maximum(),
                  tree.view->verticalScrollBar()->maximum());
        EXPECT_EQ(flat.view->horizontalScrollBar()->value(),
                  tree.view->horizontalScrollBar()->value());
        // Pointers to members let one loop body compare both bars of both views. The steps matter
        // as well as the positions, as they set how far a key or a click on the bar moves.
        for (const auto bar :
             {&QAbstractScrollArea::verticalScrollBar, &QAbstractScrollArea::horizontalScrollBar}) {
            EXPECT_EQ((flat.view->*bar)()->singleStep(), (tree.view->*bar)()->singleStep());
            EXPECT_EQ((flat.view->*bar)()->pageStep(), (tree.view->*bar)()->pageStep());
        }
        // Starts above the viewport and ends below it, so that points outside the rows are
        // compared too. While the view runs left to right and is not scrolled sideways, x 59 and
        // 61 lie on either side of the border between the first two columns, and 130 lies in the
        // third.
        for (int y = -2; y < flat.view->viewport()->height() + 4; y += 3)
            for (int x : {0, 59, 61, 130, 300, 312}) {
                const QPoint at(x, y);
                // Stops at the first wrong point, as one misplaced row would otherwise fail at a
                // great many of them.
                ASSERT_EQ(flat.view->indexAt(at), tree.view->indexAt(at)) << x << "," << y;
                const QModelIndex index = tree.view->indexAt(at);
                if (index.isValid()) {
                    ASSERT_EQ(flat.view->visualRect(index), tree.view->visualRect(index));
                }
            }
        if (!(got == expected)) {
            // Kept for a look at what differs.
            const QString name = QDir::temp().filePath(QString("flat_tree_view_") + step.name);
            got.save(name + "_flat.png");
            expected.save(name + "_tree.png");
            ADD_FAILURE() << "see " << name.toStdString() << "_flat.png and _tree.png";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScrollModes, FlatTreeViewTest,
                         ::testing::Values(QAbstractItemView::ScrollPerItem,
                                           QAbstractItemView::ScrollPerPixel),
                         [](const auto& info) {
                             // Used as the end of the test's name, where googletest takes only
                             // letters, digits and underscores.
                             return info.param == QAbstractItemView::ScrollPerItem
                                        ? std::string("PerItem")
                                        : std::string("PerPixel");
                         });

// Rows added, removed and changed show at once, and an empty list shows nothing.
TEST(FlatTreeView, FollowsTheModel) {
    const auto model = Rows(30);
    const auto other = Rows(300);
    // Both views sit on this proxy, so one change reaches both. It passes on row and data changes
    // from its source, and needs the source models to outlive it.
    QIdentityProxyModel shown; // setting its source resets it, as a Load resets a list
    shown.setSourceModel(model.get());
    Shown tree = Show(new QTreeView, &shown, QAbstractItemView::ScrollPerItem);
    Shown flat = Show(new FlatTreeView, &shown, QAbstractItemView::ScrollPerItem);
    // Order matters here too: the second step puts the first model back, and the later ones change
    // that model. Its row count goes 30, 31 after the insert, 6 after the removal, 46 after the
    // appends, then 0.
    const std::vector<Step> changes = {
        {"scrolled to the end, then reset to more rows",
         [&](QTreeView*) {
             for (QTreeView* v : {tree.view, flat.view})
                 v->scrollToBottom();
             shown.setSourceModel(other.get());
         }},
        {"scrolled to the end, then reset to fewer rows",
         [&](QTreeView*) {
             // At the end of 300 rows the scroll position is beyond anything 30 rows allow, so a
             // position kept through the reset would be out of range.
             for (QTreeView* v : {tree.view, flat.view})
                 v->scrollToBottom();
             shown.setSourceModel(model.get());
         }},
        {"a row inserted at the top",
         [&](QTreeView*) {
             model->insertRow(
                 0, {new QStandardItem("1"), new QStandardItem("2"), new QStandardItem("new")});
         }},
        {"a text changed", [&](QTreeView*) { model->item(2, 2)->setText("changed|text"); }},
        {"rows removed", [&](QTreeView*) { model->removeRows(0, 25); }},
        {"many rows appended",
         [&](QTreeView*) {
             // Only the first column gets an item, so the other two cells of these rows have no
             // data to draw.
             for (int r = 0; r < 40; ++r)
                 model->appendRow({new QStandardItem(QString::number(r))});
         }},
        {"all rows removed", [&](QTreeView*) { model->removeRows(0, model->rowCount()); }},
    };
    for (const Step& change : changes) {
        SCOPED_TRACE(change.name);
        change.act(nullptr);
        EXPECT_TRUE(Look(flat) == Look(tree));
        EXPECT_EQ(flat.view->verticalScrollBar()->maximum(),
                  tree.view->verticalScrollBar()->maximum());
    }
}

// Select All (Ctrl+A) takes every row where the selection mode allows more than one.
TEST(FlatTreeView, SelectAllTakesEveryRowAsTheTreeView) {
    const auto model = Rows(300);
    for (const auto mode :
         {QAbstractItemView::ExtendedSelection, QAbstractItemView::SingleSelection}) {
        Shown tree = Show(new QTreeView, model.get(), QAbstractItemView::ScrollPerItem);
        Shown flat = Show(new FlatTreeView, model.get(), QAbstractItemView::ScrollPerItem);
        for (QTreeView* v : {tree.view, flat.view}) {
            // Show has set single selection, so the mode under test must be set after it and
            // before the key. The views are new for each mode, so no selection carries over.
            v->setSelectionMode(mode);
            QTest::keyClick(v, Qt::Key_A, Qt::ControlModifier);
        }
        // The fixed numbers keep the comparison below from passing when both views select nothing.
        // In single selection Select All does nothing, hence 0.
        EXPECT_EQ(flat.view->selectionModel()->selectedRows().size(),
                  mode == QAbstractItemView::ExtendedSelection ? 300 : 0);
        EXPECT_EQ(flat.view->selectionModel()->selectedRows(),
                  tree.view->selectionModel()->selectedRows());
        EXPECT_TRUE(Look(flat) == Look(tree));
    }
}

} // namespace
