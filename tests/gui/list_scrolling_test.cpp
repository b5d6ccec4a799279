// Where the lists stand after clicks, new lists and tiling, and the row numbers in the status bar
// at any size of list.
#include "form_fixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>

#include <fstream>

using lintaro::MsgAnswer;
using lintaro::SubtitleRow;
using lintaro::SubtitleView;

namespace {

std::vector<SubtitleRow> numberedRows(int count, int firstStart = 100) {
    std::vector<SubtitleRow> r;
    for (int i = 0; i < count; ++i) {
        const std::string start = std::to_string(firstStart + i * 10);
        r.push_back({start, start + "9", "line " + start + " with a text longer than the list"});
    }
    return r;
}

// Whether the row lies wholly inside the list's viewport.
bool rowShown(SubtitleView* view, int row) {
    const QRect r = view->visualRect(view->model()->index(row, 0));
    return r.isValid() && r.top() >= 0 && r.bottom() < view->viewport()->height();
}

} // namespace

class ListScrollingTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        in = find<SubtitleView>("InPrint");
        out = find<SubtitleView>("OutPrint");
    }
    // Ctrl+End in the list, as the user presses it (where no row is current, the first press
    // makes the first row current).
    void toLastRow(SubtitleView* view) {
        view->setFocus();
        if (!view->currentIndex().isValid()) QTest::keyClick(view, Qt::Key_Home);
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        QApplication::processEvents();
    }

    SubtitleView* in = nullptr;
    SubtitleView* out = nullptr;
};

TEST_F(ListScrollingTest, AClickOnTheTextColumnScrollsOnlyVertically) {
    showActive();
    setSource(numberedRows(30));
    setDestination(numberedRows(30));
    for (SubtitleView* view : {in, out}) {
        SCOPED_TRACE(view->objectName().toStdString());
        QApplication::processEvents();
        ASSERT_EQ(view->horizontalScrollBar()->value(), 0);
        // The last row that is partly shown, clicked in its Text cell.
        const int textX = view->columnViewportPosition(2) + 20;
        ASSERT_LT(textX, view->viewport()->width());
        const int y = view->viewport()->height() - 2;
        const QModelIndex cell = view->indexAt(QPoint(textX, y));
        ASSERT_TRUE(cell.isValid());
        ASSERT_FALSE(rowShown(view, cell.row()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(textX, y));
        // The list scrolls to a clicked row once it is clear that no double click follows.
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        EXPECT_EQ(view->selectedRow(), cell.row());
        EXPECT_TRUE(rowShown(view, cell.row())); // scrolled up into view
        EXPECT_EQ(view->horizontalScrollBar()->value(), 0); // Start and End still shown
        EXPECT_EQ(view->header()->offset(), 0);
        // Moving with the keys does not scroll sideways either.
        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    }
    // Sideways scrolling is the user's: the scroll bar's position stays through a click.
    out->horizontalScrollBar()->setValue(40);
    QTest::mouseClick(out->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 5));
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    EXPECT_EQ(out->horizontalScrollBar()->value(), 40);
}

TEST_F(ListScrollingTest, AListReplacedAsAWholeStartsAtItsTop) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString file = tmp.filePath("new.sub");
    {
        std::ofstream f(file.toStdString(), std::ios::binary);
        for (const SubtitleRow& r : numberedRows(25, 5000))
            f << '{' << r.start << "}{" << r.end << '}' << r.text << "\r\n";
    }
    showActive();
    setSource(numberedRows(40));
    setDestination(numberedRows(40));
    find("Button3")->setEnabled(true);
    QApplication::processEvents();
    const auto atBottom = [&](SubtitleView* view) {
        toLastRow(view);
        ASSERT_GT(view->verticalScrollBar()->value(), 0);
    };
    struct Case {
        const char* name;
        SubtitleView* view;
        std::function<void()> replace;
    };
    const std::vector<Case> cases = {
        {"Apply to Dest.", out,
         [&] {
             dialogs.answers.push_back(MsgAnswer::Yes);
             click("Button3");
         }},
        {"Copy Dest to Src", in,
         [&] {
             dialogs.answers.push_back(MsgAnswer::Yes);
             click("Button1");
         }},
        {"Load", in,
         [&] { load(file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        atBottom(c.view);
        c.replace();
        QApplication::processEvents();
        ASSERT_GT(c.view->model()->rowCount(), 20);
        EXPECT_EQ(c.view->verticalScrollBar()->value(), 0);
        EXPECT_TRUE(rowShown(c.view, 0));
        EXPECT_TRUE(dialogs.messages.empty() || !dialogs.messages.back().errorReport);
    }
}

TEST_F(ListScrollingTest, TilingKeepsTheSelectedRowsInView) {
    showActive();
    setSource(numberedRows(20));
    setDestination(numberedRows(20));
    toLastRow(in);
    toLastRow(out);
    for (const char* tiling : {"Hor", "Ver", "Hor"}) {
        SCOPED_TRACE(tiling);
        action(tiling)->trigger();
        QApplication::processEvents();
        for (SubtitleView* view : {in, out}) {
            SCOPED_TRACE(view->objectName().toStdString());
            ASSERT_EQ(view->selectedRow(), 19);
            EXPECT_TRUE(rowShown(view, 19));
        }
    }
    // A row near the top stays in view too.
    in->selectRow(1);
    in->scrollToTop();
    action("Ver")->trigger();
    action("Hor")->trigger();
    EXPECT_TRUE(rowShown(in, 1));
}

// The status bar's row numbers are read whole, whatever the list's size.
TEST_F(ListScrollingTest, RowNumbersInTheStatusBarAreNeverCut) {
    showActive();
    QStatusBar* bar = form->statusBar();
    QLabel* panels[3] = {find<QLabel>("statusPanel0"), find<QLabel>("statusPanel1"),
                         find<QLabel>("statusPanel2")};
    const QString greeting = panels[0]->text();
    const auto checkPanels = [&] {
        QApplication::processEvents();
        int right = -1;
        for (QLabel* panel : panels) {
            SCOPED_TRACE(panel->objectName().toStdString());
            const QRect r(panel->mapTo(bar, QPoint(0, 0)), panel->size());
            if (right >= 0) {
                EXPECT_EQ(r.left(), right + 1); // the panels touch
            }
            right = r.right();
            if (panel != panels[0]) {
                EXPECT_LE(panel->sizeHint().width(), panel->width()) << panel->text().toStdString();
            }
        }
        EXPECT_EQ(right, bar->width() - 1); // the last panel reaches the bar's right edge
        EXPECT_EQ(panels[0]->text(), greeting);
    };

    // Up to 999 rows only the last panel grows, to the right edge.
    setSource(numberedRows(999));
    setDestination(numberedRows(999));
    toLastRow(in);
    toLastRow(out);
    ASSERT_EQ(form->panelText(1), "SLine=999");
    ASSERT_EQ(form->panelText(2), "DLine=999");
    checkPanels();
    EXPECT_EQ(panels[0]->width(), 500);
    EXPECT_EQ(panels[1]->width(), 80);

    // A million rows: panels 1 and 2 widen as far as they need, panel 0 gives up the room.
    lintaro::SubtitleList big;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::string start = std::to_string(i);
        big.append(start, start, "t");
    }
    form->inModel()->adopt(big);
    form->outModel()->adopt(std::move(big));
    toLastRow(in);
    toLastRow(out);
    ASSERT_EQ(form->panelText(1), "SLine=1000000");
    ASSERT_EQ(form->panelText(2), "DLine=1000000");
    checkPanels();
    EXPECT_LT(panels[0]->width(), 500);

    // Back to short numbers: the panels take their planned widths again.
    QTest::keyClick(in, Qt::Key_Home);
    QTest::keyClick(out, Qt::Key_Home);
    ASSERT_EQ(form->panelText(1), "SLine=1");
    ASSERT_EQ(form->panelText(2), "DLine=1");
    checkPanels();
    EXPECT_EQ(panels[0]->width(), 500);
    EXPECT_EQ(panels[1]->width(), 80);
}

// Type-ahead in a list finds the rows the item view's own type-ahead finds, typing the same keys
// from the same row: the same matches, the same wrap, the same key again stepping on.
TEST(TypeAhead, FindsWhatTheItemViewFinds) {
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(1'000'000); // letters join until a new search
    lintaro::SubtitleModel model;
    model.assign({{"10", "5", "Hello"},
                  {"100", "6", "hello there"},
                  {"11", "7", ""},
                  {"2", "8", "\xc5\xbd" "aba"}, // Žaba
                  {"20", "9", "\xc5\xbeito"},   // žito
                  {"", "10", "\xe2\x84\xaa" "elvin"}, // the Kelvin sign folds to k
                  {"111", "11", "kilo"},
                  {"3", "12", "Z"}});
    SubtitleView view;
    view.setSubtitleModel(&model);
    QTableView reference;
    reference.setSelectionBehavior(QAbstractItemView::SelectRows);
    reference.setSelectionMode(QAbstractItemView::SingleSelection);
    reference.setModel(&model);
    struct Case {
        int row, column; // the current cell to type from (row -1: none)
        QStringList keys; // "" starts a new search
    };
    const std::vector<Case> cases = {
        {0, 0, {"1", "0", "0"}},
        {0, 0, {"1", "1", "1", "1", "1"}},
        {4, 0, {"1"}},
        {7, 0, {"2"}},
        {0, 0, {"z"}},
        {-1, 0, {"2"}},
        {0, 2, {"h", "e"}},
        {1, 2, {"H"}},
        {0, 2, {"\xc5\xbe"}},
        {3, 2, {"\xc5\xbd", "", "\xc5\xbd"}},
        {0, 2, {"K"}},
        {5, 2, {"k", "k", "k"}},
        {0, 2, {"\xe2\x84\xaa" "i"}},
        {2, 2, {"", ""}},
        {7, 1, {"1", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.join('/').toStdString() + " from " + std::to_string(c.row) + "," +
                     std::to_string(c.column));
        for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(&view),
                                     static_cast<QAbstractItemView*>(&reference)}) {
            v->setCurrentIndex(c.row < 0 ? QModelIndex() : model.index(c.row, c.column));
            v->keyboardSearch(QString()); // a new search
            v->setCurrentIndex(c.row < 0 ? QModelIndex() : model.index(c.row, c.column));
        }
        for (const QString& key : c.keys) {
            view.keyboardSearch(QString::fromUtf8(key.toUtf8()));
            reference.keyboardSearch(QString::fromUtf8(key.toUtf8()));
            EXPECT_EQ(view.currentIndex(), reference.currentIndex()) << key.toStdString();
        }
    }
    QApplication::setKeyboardInputInterval(interval);
}
