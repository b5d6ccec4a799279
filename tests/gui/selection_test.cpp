// Selecting rows in the two lists with the mouse and the keyboard: the row numbers in the status
// bar, the mirror row in the other list, and a destination row loaded into the edit fields.
#include "form_fixture.h"

#include "platform/byte_text.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

using lintaro::SubtitleRow;
using lintaro::SubtitleView;

namespace {

// The second text is the start with a 9 added, so start "20" gives {"20", "209", "text 20"} and no
// two texts of a row can be mistaken for each other in a check.
std::vector<SubtitleRow> rowsWithStarts(std::initializer_list<const char*> starts) {
    std::vector<SubtitleRow> r;
    for (const char* s : starts)
        r.push_back({s, std::string(s) + "9", std::string("text ") + s});
    return r;
}

// numberedRows(8, 101) gives the starts 101 to 108. Next to numberedRows(8, 1) no start text
// occurs in both lists, which is how the cases without a mirror are built. The bar in the text
// makes two lines in the editor.
std::vector<SubtitleRow> numberedRows(int count, int firstStart) {
    std::vector<SubtitleRow> r;
    for (int i = 0; i < count; ++i) {
        const std::string start = std::to_string(firstStart + i);
        r.push_back({start, start + "9", "line " + start + "|second"});
    }
    return r;
}

} // namespace

// Rows count from 0 here and in selectedRow(), while the numbers in the status bar count from 1:
// row 1 is shown as "SLine=2" or "DLine=2".
class SelectionTest : public FormTest {
protected:
    // The base class goes first because the lookups need its window. restartForm() comes through
    // here too, so the pointers below are looked up again and do not go on pointing into the
    // window before.
    void SetUp() override {
        FormTest::SetUp();
        in = find<SubtitleView>("InPrint");
        out = find<SubtitleView>("OutPrint");
        editor = find<QTextEdit>("Besedilo");
        zac = find<QLineEdit>("zac");
        konc = find<QLineEdit>("konc");
    }

    // A fresh main window, for the next case of a table.
    void restartForm() {
        TearDown();
        SetUp();
    }
    // The point is in viewport coordinates. For a row scrolled out of view it would lie outside
    // the viewport, so callers keep to rows that are on screen.
    static QPoint rowCenter(SubtitleView* view, int row) {
        return view->visualRect(view->model()->index(row, 1)).center();
    }
    // The click goes to the viewport, because that is the widget in which an item view gets its
    // mouse events.
    void clickRow(SubtitleView* view, int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(view->viewport(), button, Qt::NoModifier, rowCenter(view, row));
    }
    // An ASSERT in a helper returns from the helper alone: if the point does not fit, the failure
    // is recorded, no click is sent and the calling test runs on.
    void clickBelowRows(SubtitleView* view) {
        const int last = view->model()->rowCount() - 1;
        QPoint p(40, 4);
        // 12 pixels under the bottom edge of the last row. In an empty list last is -1 and the
        // point stays near the top, at (40, 4).
        if (last >= 0) p.setY(view->visualRect(view->model()->index(last, 0)).bottom() + 12);
        ASSERT_LT(p.y(), view->viewport()->height());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    }
    // Builds the event by hand because the auto-repeat flag has to be set, which QTest::keyClick
    // does not offer. sendEvent returns after the widget has handled the event, so the effect can
    // be checked at once.
    static void sendKey(QWidget* w, QEvent::Type type, int key, bool autoRepeat) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(w, &event);
    }
    // Types into the editor as the user would, so that it holds unsaved typing.
    void typeIntoEditor(const QString& text) {
        editor->setFocus();
        // Typing is appended to the loaded text: "text 2" and then "x" gives "text 2x".
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, text);
    }
    // What the editor holds, line breaks as "\n" and every other character as it is.
    QString editorText() const {
        // toPlainText() would turn a no-break space into a plain space, and the test of lossless
        // bytes could not tell the two apart.
        return editor->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    }
    // The two panels joined by one space, so an empty panel still shows: " " when both are empty,
    // "SLine=3 " when the second is, " DLine=7" when the first is.
    QString panels() const { return form->panelText(1) + " " + form->panelText(2); }

    SubtitleView* in = nullptr;
    SubtitleView* out = nullptr;
    QTextEdit* editor = nullptr;
    // After a row is loaded, zac holds its start text and konc its second text.
    QLineEdit* zac = nullptr;
    QLineEdit* konc = nullptr;
};

TEST_F(SelectionTest, ClickingADestinationRowLoadsItAndSelectsItsMirror) {
    setSource(rowsWithStarts({"10", "20", "30"}));
    setDestination({{"5", "6", "x"}, {"20", "25", "Hello|world"}, {"40", "45", "y"}});
    showActive();
    // Only the editor's change handler enables Add again.
    find<QPushButton>("Button4")->setEnabled(false);

    clickRow(out, 1);
    EXPECT_EQ(out->selectedRow(), 1);
    EXPECT_EQ(in->selectedRow(), 1);
    EXPECT_EQ(panels(), "SLine=2 DLine=2");
    EXPECT_EQ(zac->text(), "20");
    EXPECT_EQ(konc->text(), "25");
    EXPECT_EQ(editorText(), "Hello\nworld");
    for (const char* name : {"Button8", "Button5", "Button6", "Button4"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(find(name)->isEnabled());
    }
    // Loading the row must leave the focus in the list, or the arrow keys would stop moving
    // through the rows.
    EXPECT_EQ(QApplication::focusWidget(), out);
}

// The search takes rows 1, 2, ... first and row 0 last. For "100" in 100, 200, 300, 400, 100 it
// finds row 4, although row 0 matches too; for "7" in 7, 8, 9 it falls back to row 0. With no
// match at all the clicked row's index is used, if the other list is that long.
TEST_F(SelectionTest, TheMirrorIsTheFirstWholeMatchBelowTheTopRowElseTheSameIndex) {
    struct Case {
        const char* what;
        std::vector<SubtitleRow> source, destination;
        bool clickSource;
        int row;
        int mirror;         // selected row of the other list afterwards, -1 for none
        const char* panels; // "SLine=... DLine=..."
    };
    const Case cases[] = {
        {"of two destination rows starting 100, row 5 wins over row 1",
         rowsWithStarts({"50", "100"}), rowsWithStarts({"100", "200", "300", "400", "100"}), true,
         1, 4, "SLine=2 DLine=5"},
        {"1000 before 100 in the source: only the whole text matches",
         rowsWithStarts({"1000", "100"}), rowsWithStarts({"100"}), false, 0, 1, "SLine=2 DLine=1"},
        {"letters match without regard to case", rowsWithStarts({"b7x", "B7"}),
         rowsWithStarts({"b7"}), false, 0, 1, "SLine=2 DLine=1"},
        {"the top row is the mirror when no other row matches", rowsWithStarts({"7", "8", "9"}),
         rowsWithStarts({"1", "2", "7"}), false, 2, 0, "SLine=1 DLine=3"},
        {"no mirror: the source row with the same index, panel 1 left empty", numberedRows(8, 1),
         numberedRows(8, 101), false, 6, 6, " DLine=7"},
        {"no mirror and too few source rows: no source row selected", numberedRows(6, 1),
         numberedRows(8, 101), false, 6, -1, " DLine=7"},
        {"no mirror: the destination row with the same index, panel 2 left empty",
         numberedRows(8, 1), numberedRows(8, 101), true, 3, 3, "SLine=4 "},
        {"no mirror and too few destination rows", numberedRows(8, 1), numberedRows(2, 101), true,
         3, -1, "SLine=4 "},
        {"an empty destination list: panel 1 only",
         numberedRows(3, 1),
         {},
         true,
         2,
         -1,
         "SLine=3 "},
    };
    // Each case needs a window of its own, because panel numbers and edit fields outlive a change
    // of the lists and would leak into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setSource(c.source);
        setDestination(c.destination);
        showActive();
        clickRow(c.clickSource ? in : out, c.row);
        SubtitleView* other = c.clickSource ? out : in;
        EXPECT_EQ((c.clickSource ? in : out)->selectedRow(), c.row);
        EXPECT_EQ(other->selectedRow(), c.mirror);
        EXPECT_EQ(panels(), c.panels);
        // The mirror must also be scrolled into view, its first cell wholly inside the viewport.
        // With -1 there is no row to look for.
        if (c.mirror >= 0) {
            const QRect shown = other->viewport()->rect();
            EXPECT_TRUE(shown.contains(other->visualRect(other->model()->index(c.mirror, 0))));
        }
        // A click in the source list loads nothing and enables nothing.
        EXPECT_EQ(zac->text().isEmpty(), c.clickSource);
        EXPECT_EQ(find("Button8")->isEnabled(), !c.clickSource);
        restartForm();
    }
}

// The panel tells the last row found or clicked, not the selection: start 107 has no match, so
// source row 6 gets selected by index while panel 1 goes on saying 3.
TEST_F(SelectionTest, WithoutAMirrorThePanelOfTheOtherListKeepsItsNumber) {
    setSource(numberedRows(8, 1));
    setDestination(numberedRows(8, 101));
    showActive();
    clickRow(in, 2);
    EXPECT_EQ(panels(), "SLine=3 ");
    EXPECT_EQ(out->selectedRow(), 2);
    clickRow(out, 6);
    EXPECT_EQ(in->selectedRow(), 6);
    EXPECT_EQ(panels(), "SLine=3 DLine=7");

    // With only six source rows the source selection stays where it was.
    setSource(numberedRows(6, 1));
    // Gives the new source list a selected row, so that "stays where it was" can be told from
    // "nothing selected". The next click asks for index 6, and six rows end at index 5.
    clickRow(in, 2);
    clickRow(out, 6);
    EXPECT_EQ(in->selectedRow(), 2);
    EXPECT_EQ(panels(), "SLine=3 DLine=7");
}

TEST_F(SelectionTest, AClickInTheSourceListLeavesTheEditFieldsOnTheirRow) {
    setSource(rowsWithStarts({"10", "20"}));
    setDestination(rowsWithStarts({"10", "20"}));
    showActive();
    clickRow(out, 0);
    clickRow(in, 1);
    // The destination selection moved to row 1 as the mirror, but a mirror is not loaded: the
    // fields still show row 0.
    EXPECT_EQ(out->selectedRow(), 1);
    EXPECT_EQ(panels(), "SLine=2 DLine=2");
    EXPECT_EQ(zac->text(), "10");
    EXPECT_EQ(editorText(), "text 10");
}

TEST_F(SelectionTest, CopyTextUncheckedEmptiesTheEditorOnEveryClickAndKeyRelease) {
    setSource({});
    setDestination({{"1", "2", "one|a"}, {"3", "4", "two"}});
    showActive();
    find<QCheckBox>("ct")->setChecked(false);
    typeIntoEditor("typed");
    // Add is switched off so that the check after the click can show that emptying the editor ran
    // its change handler.
    find<QPushButton>("Button4")->setEnabled(false);

    clickRow(out, 0);
    EXPECT_EQ(editorText(), "");
    EXPECT_EQ(zac->text(), "1");
    EXPECT_EQ(konc->text(), "2");
    EXPECT_TRUE(find("Button4")->isEnabled()) << "emptying the editor is a change";
    EXPECT_EQ(panels(), " DLine=1");

    typeIntoEditor("again");
    out->setFocus();
    QTest::keyClick(out, Qt::Key_Down);
    EXPECT_EQ(editorText(), "");
    EXPECT_EQ(zac->text(), "3");
    EXPECT_EQ(konc->text(), "4");
}

TEST_F(SelectionTest, DiscardLineBreaksReloadsTheSelectedRowOverTyping) {
    setSource({});
    // Bars at both ends and in the middle: each becomes a space with the box checked and a line
    // break without it, so none may be trimmed or merged.
    setDestination({{"1", "2", "|a|b|"}, {"3", "4", "c"}});
    showActive();
    auto* discard = find<QCheckBox>("discardlb");

    // No row selected: toggling changes nothing.
    typeIntoEditor("mine");
    QTest::mouseClick(discard, Qt::LeftButton);
    ASSERT_TRUE(discard->isChecked());
    EXPECT_EQ(editorText(), "mine");
    EXPECT_EQ(zac->text(), "");
    EXPECT_EQ(panels(), " ");

    clickRow(out, 0);
    EXPECT_EQ(editorText(), " a b ");
    typeIntoEditor("typed");
    // Toggling reloads the whole row, not just the editor: the 77 typed here gives way to the
    // row's own "1".
    zac->setText("77");
    QTest::mouseClick(discard, Qt::LeftButton);
    ASSERT_FALSE(discard->isChecked());
    EXPECT_EQ(editorText(), "\na\nb\n");
    EXPECT_EQ(zac->text(), "1");
    QTest::mouseClick(discard, Qt::LeftButton);
    EXPECT_EQ(editorText(), " a b ");
}

TEST_F(SelectionTest, ClickingTheSelectedRowAgainReplacesTyping) {
    setSource(rowsWithStarts({"1", "2"}));
    setDestination(rowsWithStarts({"1", "2"}));
    showActive();
    clickRow(out, 1);
    typeIntoEditor(" more");
    zac->setText("99");
    // This click does not change the selection, so a reload tied to selection changes would miss
    // it and the typing would stay.
    clickRow(out, 1);
    EXPECT_EQ(editorText(), "text 2");
    EXPECT_EQ(zac->text(), "2");
}

TEST_F(SelectionTest, AClickBelowTheLastRowSelectsNothingAndChangesNothing) {
    setSource(rowsWithStarts({"1", "2", "3"}));
    setDestination(rowsWithStarts({"1", "2", "3"}));
    showActive();
    clickRow(out, 1);
    // Moves the destination selection to row 2 as the mirror while the fields keep row 1, which is
    // why the text checked at the end is "text 2x" and not "text 3x".
    clickRow(in, 2);
    typeIntoEditor("x");
    ASSERT_EQ(panels(), "SLine=3 DLine=3");

    clickBelowRows(out);
    EXPECT_EQ(out->selectedRow(), -1);
    EXPECT_EQ(in->selectedRow(), 2);
    clickBelowRows(in);
    EXPECT_EQ(in->selectedRow(), -1);
    EXPECT_EQ(panels(), "SLine=3 DLine=3");
    EXPECT_EQ(editorText(), "text 2x");
    EXPECT_EQ(zac->text(), "2");
}

TEST_F(SelectionTest, ARightClickOnlySelects) {
    setSource(rowsWithStarts({"1", "2", "3"}));
    setDestination(rowsWithStarts({"1", "2", "3"}));
    showActive();
    clickRow(out, 0);
    // The selection moves to row 2, but the mirror, the panels and the fields stay as the left
    // click on row 0 left them.
    clickRow(out, 2, Qt::RightButton);
    EXPECT_EQ(out->selectedRow(), 2);
    EXPECT_EQ(in->selectedRow(), 0);
    EXPECT_EQ(panels(), "SLine=1 DLine=1");
    EXPECT_EQ(zac->text(), "1");

    clickRow(in, 1, Qt::RightButton);
    EXPECT_EQ(in->selectedRow(), 1);
    EXPECT_EQ(out->selectedRow(), 2);
    EXPECT_EQ(panels(), "SLine=1 DLine=1");
}

TEST_F(SelectionTest, HoldingAnArrowKeyFollowsOnlyAtTheRelease) {
    setSource(numberedRows(10, 1));
    setDestination(numberedRows(10, 1));
    showActive();
    clickRow(out, 0);
    ASSERT_EQ(QApplication::focusWidget(), out);

    // The first press, then what a held key repeats: a release and a press, both auto-repeated.
    sendKey(out, QEvent::KeyPress, Qt::Key_Down, false);
    // One first press and three repeated ones take the selection from row 0 to row 4. The repeated
    // releases between them must not load a row or move the mirror.
    for (int i = 0; i < 3; ++i) {
        sendKey(out, QEvent::KeyRelease, Qt::Key_Down, true);
        sendKey(out, QEvent::KeyPress, Qt::Key_Down, true);
    }
    EXPECT_EQ(out->selectedRow(), 4);
    EXPECT_EQ(in->selectedRow(), 0);
    EXPECT_EQ(panels(), "SLine=1 DLine=1");
    EXPECT_EQ(zac->text(), "1");

    sendKey(out, QEvent::KeyRelease, Qt::Key_Down, false);
    EXPECT_EQ(in->selectedRow(), 4);
    EXPECT_EQ(panels(), "SLine=5 DLine=5");
    EXPECT_EQ(zac->text(), "5");
    EXPECT_EQ(editorText(), "line 5\nsecond");

    // The source list follows its own key releases, and loads nothing.
    in->setFocus();
    // End goes to source row 9, whose start "10" is found in destination row 9. The fields keep
    // "5" from the last row loaded.
    QTest::keyClick(in, Qt::Key_End);
    EXPECT_EQ(out->selectedRow(), 9);
    EXPECT_EQ(panels(), "SLine=10 DLine=10");
    EXPECT_EQ(zac->text(), "5");
}

TEST_F(SelectionTest, WithNoRowSelectedTheFirstDownSelectsTheFirstRow) {
    setSource(numberedRows(5, 1));
    setDestination(numberedRows(5, 1));
    showActive();
    struct Case {
        const char* how; // how the list came to have no selected row
        std::function<void()> deselect;
    };
    const Case cases[] = {
        {"new list", [] {}},
        {"click below the rows", [this] { clickBelowRows(out); }},
        {"row 3 current, none selected",
         [this] {
             clickRow(out, 2);
             // clearSelection() leaves the current index on row 2, from which Qt's own Down would
             // go to row 3. The list must start at row 0 all the same.
             out->selectionModel()->clearSelection();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A new list for each case drops the selection of the case before; the ASSERT below makes
        // sure that none is left.
        setDestination(numberedRows(5, 1));
        c.deselect();
        ASSERT_EQ(out->selectedRow(), -1);
        out->setFocus();
        QTest::keyClick(out, Qt::Key_Down);
        EXPECT_EQ(out->selectedRow(), 0);
        EXPECT_EQ(zac->text(), "1"); // loaded as any key release loads it
        QTest::keyClick(out, Qt::Key_Down);
        EXPECT_EQ(out->selectedRow(), 1);
    }
}

TEST_F(SelectionTest, AnyKeyReleasedInTheDestinationListReloadsItsRow) {
    setSource({});
    setDestination(rowsWithStarts({"1", "2"}));
    showActive();
    clickRow(out, 1);
    typeIntoEditor(" typed");
    out->setFocus();
    // Shift moves nothing, so the reload can come only from the key release itself.
    QTest::keyClick(out, Qt::Key_Shift);
    EXPECT_EQ(editorText(), "text 2");
}

// selectRow() moves the highlight and nothing else. The mirror depends on this: selecting it must
// not load its row or set off a search back into the first list.
TEST_F(SelectionTest, ASelectionMadeByCodeRunsNothing) {
    setSource(rowsWithStarts({"1", "2", "3"}));
    setDestination(rowsWithStarts({"1", "2", "3"}));
    showActive();
    out->selectRow(2);
    in->selectRow(1);
    EXPECT_EQ(out->selectedRow(), 2);
    EXPECT_EQ(in->selectedRow(), 1);
    EXPECT_EQ(panels(), " ");
    EXPECT_EQ(zac->text(), "");
    EXPECT_FALSE(find("Button8")->isEnabled());
}

TEST_F(SelectionTest, TheEditorShowsTheRowsBytesLosslessly) {
    // Latin-2 bytes that are no UTF-8, next to a UTF-8 no-break space.
    const std::string latin2 = "\xE8rn\xE1 m\xE1\xE8ka\xA0|\xB9";
    const std::string start = "1\xE8";
    // The filler row puts the match at row 1. Without a match the clicked index 0 would be taken,
    // so a selected row 1 proves that the bytes were compared whole.
    setSource({{"0", "", ""}, {start, "", "src"}});
    setDestination({{start, "9\xB9", latin2},
                    {"2", "", "a b"},
                    {"3", "",
                     "a\xC2\xA0"
                     "b"}});
    showActive();

    clickRow(out, 0);
    EXPECT_EQ(lintaro::QStringToBytes(zac->text()), start);
    EXPECT_EQ(lintaro::QStringToBytes(konc->text()), "9\xB9");
    EXPECT_EQ(lintaro::QStringToBytes(editorText()), "\xE8rn\xE1 m\xE1\xE8ka\xA0\n\xB9");
    EXPECT_EQ(in->selectedRow(), 1) << "the start text in zac finds its mirror byte for byte";
    EXPECT_EQ(form->panelText(1), "SLine=2");

    QTest::mouseClick(find<QCheckBox>("discardlb"), Qt::LeftButton);
    EXPECT_EQ(lintaro::QStringToBytes(editorText()), "\xE8rn\xE1 m\xE1\xE8ka\xA0 \xB9");

    // A no-break space and a space are different characters to the editor too.
    clickRow(out, 2);
    // The literal is split because b is a hex digit and would be read as part of the escape before
    // it. The box for line breaks is still checked here, but this row has no bar to replace.
    EXPECT_EQ(lintaro::QStringToBytes(editorText()), "a\xC2\xA0"
                                                     "b");
    clickRow(out, 1);
    EXPECT_EQ(lintaro::QStringToBytes(editorText()), "a b");
}

TEST_F(SelectionTest, AStartTextOfAnyLengthFindsItsMirror) {
    // QLineEdit holds 32767 characters by default and would cut a text of 40000, so this passes
    // only if both fields have a higher limit.
    const std::string start(40000, '7');
    setSource({{"0", "", ""}, {start, "", "src"}});
    setDestination({{start, start, "dst"}});
    showActive();
    clickRow(out, 0);
    EXPECT_EQ(zac->text().size(), 40000);
    EXPECT_EQ(konc->text().size(), 40000);
    EXPECT_EQ(in->selectedRow(), 1);
    EXPECT_EQ(form->panelText(1), "SLine=2");
}
