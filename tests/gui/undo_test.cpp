// Undo and Redo of the lists: each command as one step, where the user is afterwards, the keys
// with the text fields' own undo first, the Edit menu's captions, the memory bound and Load.
#include "../core/saved_bytes.h"
#include "form_fixture.h"

#include "about/about_form.h"
#include "help/help_form.h"
#include "lists/subtitle_view.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <fstream>
#include <functional>

using lintaro::MsgAnswer;
using lintaro::SavedBytes;
using lintaro::SubtitleList;
using lintaro::SubtitleRow;
using lintaro::SubtitleView;

// Drives the main form with clicks, keys and menu actions and checks what its list history does to
// the source and destination lists. SetUp gives both lists the same four rows, and the helpers
// select a row, fill the fields and press the buttons as a user would. A row has to be clicked
// before the fields are filled, because the click loads that row into them. Results are mostly
// compared as the bytes a list would be saved as, together with the message in status panel 0 and
// the captions of the Edit menu.
class UndoTest : public FormTest {
protected:
    // Runs again for each case of the table test, so the pointers below have to be looked up here
    // and not kept from an earlier form. The second text holds a line break, written as |, which
    // the line break and Replace All cases rely on.
    void SetUp() override {
        FormTest::SetUp();
        out = find<SubtitleView>("OutPrint");
        editor = find<QTextEdit>("Besedilo");
        zac = find<QLineEdit>("zac");
        dialog = find<QDialog>("zamenjaj");
        const auto r = withTexts({"alpha", "beta|two", "gamma", "delta"});
        setSource(r);
        setDestination(r);
        showActive();
    }
    // Clicks through the viewport, so the form reacts as it does to a user. The point comes from
    // the visual rectangle of the row, so the list must be shown and the row in view.
    void clickRow(int row) {
        QTest::mouseClick(out->viewport(), Qt::LeftButton, Qt::NoModifier,
                          out->visualRect(out->model()->index(row, 1)).center());
    }
    // Clearing the stacks makes the text look loaded, not typed: a later undo key finds nothing of
    // the editor's own to take back.
    void setEditor(const QString& text) {
        editor->setPlainText(text);
        editor->document()->clearUndoRedoStacks();
    }
    // The click returns with the dialog still open, so the caller can press its buttons afterwards
    // with pressInDialog.
    void findDialog(const QString& findText, const QString& replaceText) {
        click("Button8");
        dialog->findChild<QLineEdit*>("FindText")->setText(findText);
        dialog->findChild<QLineEdit*>("ReplaceText")->setText(replaceText);
    }
    void pressInDialog(const char* name) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    void undo() { action("mundo")->trigger(); }
    void redo() { action("mredo")->trigger(); }
    // Signals that the menu is about to open before reading the text, so whatever the form does to
    // the captions at that moment has been done.
    QString caption(const char* name) {
        emit find<QMenu>("Edit1")->aboutToShow();
        return action(name)->text();
    }
    // A snapshot to compare before and after a step. The lists are held as saved bytes, so a
    // difference in any saved detail counts, and selected is -1 when no row is selected.
    struct State {
        std::string src, dst;
        int selected;
        QString start, text;
    };
    State state() const {
        return {SavedBytes(form->inModel()->list()), SavedBytes(form->outModel()->list()),
                out->selectedRow(), zac->text(), editor->toPlainText()};
    }

    // Found by object name in SetUp, so valid for the current form only.
    SubtitleView* out = nullptr;
    QTextEdit* editor = nullptr;
    QLineEdit* zac = nullptr;
    QDialog* dialog = nullptr;
};

TEST_F(UndoTest, EachCommandIsOneStepThatComesBackAndGoesAgain) {
    struct Case {
        const char* name;
        std::function<void()> command;
        const char* undone; // status panel 0 after Undo
        const char* redone;
        int undoRow, redoRow; // the destination row selected after each
    };
    const Case cases[] = {
        {"Modify",
         [&] {
             clickRow(1);
             setEditor("BETA");
             click("Button5");
         },
         "Undone: Modify (line 2).", "Redone: Modify (line 2).", 1, 1},
        {"Add",
         [&] {
             clickRow(0);
             zac->setText("25");
             setEditor("new");
             click("Button4");
         },
         "Undone: Add (line 3).", "Redone: Add (line 3).", 2, 2},
        {"Delete",
         [&] {
             // Deletes the last row. Undo selects it again at index 3; after Redo only three rows
             // are left, so the selection falls to index 2.
             clickRow(3);
             click("Button6");
         },
         "Undone: Delete (line 4).", "Redone: Delete (line 4).", 3, 2},
        {"Replace",
         [&] {
             // "AMM" has to match "gamma", so this case also needs a search that ignores case.
             clickRow(2);
             findDialog("AMM", "umm");
             pressInDialog("ReplaceButton");
         },
         "Undone: Replace (line 3).", "Redone: Replace (line 3).", 2, 2},
        {"Replace All",
         [&] {
             // The texts "beta|two" and "delta" match, hence 2 rows. The selection goes to the
             // first changed row, 1, and not to the clicked row 3.
             clickRow(3);
             findDialog("ta", "TA");
             pressInDialog("ReplaceAllButton");
         },
         "Undone: Replace All (2 rows).", "Redone: Replace All (2 rows).", 1, 1},
        {"Apply new LB",
         [&] {
             // Only "beta|two" has a line break to discard, so one row changes, and the selection
             // moves there from row 0.
             clickRow(0);
             find<QCheckBox>("discardlb")->setChecked(true);
             click("Button2");
             find<QCheckBox>("discardlb")->setChecked(false);
         },
         "Undone: Apply new LB (1 row).", "Redone: Apply new LB (1 row).", 1, 1},
        {"Apply to Dest.",
         [&] {
             // Makes the two lists differ, or the command would have nothing to change. Removing
             // through the model adds no step, as the history must hold exactly one afterwards.
             // Undo therefore returns to 3 rows and Redo to the 4 of the source.
             form->outModel()->remove(0);
             clickRow(2);
             dialogs.answers.push_back(MsgAnswer::Yes);
             find("Button3")->setEnabled(true);
             click("Button3");
         },
         "Undone: Apply to Dest. (3 rows).", "Redone: Apply to Dest. (4 rows).", 2, -1},
        {"Copy Dest to Src",
         [&] {
             // Leaves the destination with 3 rows against 4 in the source. Here the source is what
             // changes: Undo restores its 4 rows and Redo makes it 3 again.
             form->outModel()->remove(0);
             clickRow(1);
             dialogs.answers.push_back(MsgAnswer::Yes);
             find("Button1")->setEnabled(true);
             click("Button1");
         },
         "Undone: Copy Dest to Src (4 rows).", "Redone: Copy Dest to Src (3 rows).", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already set up the first case; the others need a new form with an
        // empty history. The commands capture the fixture itself, so they use the pointers the new
        // SetUp stores.
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        c.command();
        const State after = state();
        ASSERT_EQ(form->listHistory().size(), 1u);
        EXPECT_EQ(caption("mundo"), QString("&Undo ") + c.name);
        EXPECT_EQ(caption("mredo"), "&Redo");
        EXPECT_FALSE(action("mredo")->isEnabled());

        const std::string beforeSrc = SavedBytes(form->inModel()->list());
        undo();
        const State undone = state();
        EXPECT_EQ(form->panelText(0), c.undone);
        EXPECT_EQ(undone.selected, c.undoRow);
        // Both lists are joined because some commands change the destination and one changes the
        // source.
        EXPECT_NE(undone.dst + undone.src, after.dst + after.src);
        if (c.undoRow >= 0) { // the row is loaded into the edit fields as a click loads it
            EXPECT_EQ(undone.start.toStdString(),
                      form->outModel()->at(std::size_t(c.undoRow)).start);
        }
        EXPECT_EQ(caption("mundo"), "&Undo");
        EXPECT_EQ(caption("mredo"), QString("&Redo ") + c.name);

        redo();
        const State redone = state();
        EXPECT_EQ(redone.dst, after.dst);
        EXPECT_EQ(redone.src, after.src);
        EXPECT_EQ(form->panelText(0), c.redone);
        EXPECT_EQ(redone.selected, c.redoRow);

        // A redone step must be as undoable as a new one.
        undo();
        EXPECT_EQ(state().dst, undone.dst);
        EXPECT_EQ(state().src, undone.src);
    }
}

TEST_F(UndoTest, UndoGivesBackTheListAsItWasByteForByte) {
    const std::string before = SavedBytes(form->outModel()->list());
    clickRow(1);
    setEditor("changed");
    click("Button5");
    clickRow(0);
    click("Button6");
    findDialog("a", "ä-ish");
    pressInDialog("ReplaceAllButton");
    // Confirms one step for each command, so that three undos reach the very beginning.
    ASSERT_EQ(form->listHistory().undoCount(), 3u);
    undo();
    undo();
    undo();
    EXPECT_EQ(SavedBytes(form->outModel()->list()), before);
    EXPECT_FALSE(action("mundo")->isEnabled());
}

TEST_F(UndoTest, CommandsThatChangeNothingMakeNoStep) {
    clickRow(0);
    findDialog("nowhere", "x");
    pressInDialog("ReplaceAllButton");
    find("Button3")->setEnabled(true);
    find("Button1")->setEnabled(true);
    // The answer is queued first, because the question is asked while the click is being handled.
    dialogs.answers.push_back(MsgAnswer::No);
    click("Button3");
    dialogs.answers.push_back(MsgAnswer::No);
    click("Button1");
    EXPECT_EQ(form->listHistory().size(), 0u);
    EXPECT_FALSE(action("mundo")->isEnabled());
}

TEST_F(UndoTest, KeysTakeTheFieldsOwnTypingFirst) {
    clickRow(1);
    setEditor("BETA");
    click("Button5"); // Shift+Insert's store and move: the editor holds the next row, untyped
    const std::string modified = SavedBytes(form->outModel()->list());
    struct Case {
        const char* name;
        QWidget* field;
        bool loaded; // Undo loads the row into it, which ends its own history
    } cases[] = {
        {"zac", zac, true},
        {"Besedilo", editor, true},
        {"offsettext", find<QLineEdit>("offsettext"), false},
        {"dstfr", find("dstfr"), false},
    };
    // Each pass must leave the list modified and the Modify step undoable, since the next field
    // starts from there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.field->setFocus();
        // Typing of its own: the key undoes and redoes the typing, the list stays.
        QTest::keyClick(c.field, Qt::Key_9);
        // Taken after the typing, so the comparisons below see only what the undo and redo keys
        // do.
        const std::string list = SavedBytes(form->outModel()->list());
        QTest::keyClick(c.field, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(SavedBytes(form->outModel()->list()), list);
        QTest::keyClick(c.field, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(SavedBytes(form->outModel()->list()), list);
        QTest::keyClick(c.field, Qt::Key_Z, Qt::ControlModifier);
        // Nothing left of its own: the same key takes the list step back, and redo makes it again.
        QTest::keyClick(c.field, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_NE(SavedBytes(form->outModel()->list()), modified);
        EXPECT_EQ(form->panelText(0), "Undone: Modify (line 2).");
        QTest::keyClick(c.field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        if (!c.loaded) {
            // The field's own undone typing is redone first, and undone again at the end.
            EXPECT_NE(SavedBytes(form->outModel()->list()), modified);
            // The first redo key brought back the typed 9; with the field's history used up, this
            // one reaches the list.
            QTest::keyClick(c.field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }
        EXPECT_EQ(SavedBytes(form->outModel()->list()), modified);
        EXPECT_EQ(form->panelText(0), "Redone: Modify (line 2).");
        if (!c.loaded) QTest::keyClick(c.field, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(SavedBytes(form->outModel()->list()), modified);
    }
    // In a list and in the find dialog's field.
    out->setFocus();
    // A list has no typing of its own, so the keys act on the history at once.
    QTest::keyClick(out, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(SavedBytes(form->outModel()->list()), modified);
    QTest::keyClick(out, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(SavedBytes(form->outModel()->list()), modified);
    click("Button8");
    auto* findText = dialog->findChild<QLineEdit*>("FindText");
    // setText clears the undo history of a line edit, so the key finds nothing there and goes on
    // to the lists.
    findText->setText("x");
    QTest::keyClick(findText, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(SavedBytes(form->outModel()->list()), modified);
}

TEST_F(UndoTest, TheOldestStepsGoPastTheLimitAndLoadIsAStep) {
    // Too small for any step here, so each new one pushes out the one before it.
    form->listHistory().setLimit(1);
    // Deletes the first row three times, taking the destination from 4 rows to 1. Only the last
    // delete can be undone, which gives 2.
    for (int row : {0, 0, 0}) {
        clickRow(row);
        click("Button6");
    }
    EXPECT_EQ(form->listHistory().size(), 1u); // the last step always stays
    undo();
    EXPECT_EQ(form->outModel()->count(), 2u);
    EXPECT_FALSE(action("mundo")->isEnabled());
    form->listHistory().setLimit(lintaro::History::DefaultLimit());

    clickRow(0);
    click("Button6");
    ASSERT_TRUE(action("mundo")->isEnabled());
    QTemporaryDir dir;
    const QString file = dir.filePath("a.sub");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream(file.toStdString(), std::ios::binary) << "{1}{2}one\r\n{3}{4}two\r\n";
    load(file);
    EXPECT_EQ(form->inModel()->count(), 2u);
    EXPECT_EQ(caption("mundo"), "&Undo Load");
    undo();
    // The destination returns as the Delete left it, with one row, and the steps from before the
    // Load can still be undone.
    EXPECT_EQ(form->outModel()->count(), 1u);
    EXPECT_EQ(caption("mundo"), "&Undo Delete");
}

TEST_F(UndoTest, SaveAfterUndoWritesTheEarlierFile) {
    QTemporaryDir dir;
    // Saves under a name of its own each time and reads the file back, so the comparison covers
    // what really reaches the disk.
    auto saved = [&](const char* name) {
        const QString file = dir.filePath(name);
        save(file);
        return ReadBytes(file);
    };
    const QByteArray first = saved("first.sub");
    clickRow(2);
    click("Button6");
    EXPECT_NE(saved("second.sub"), first);
    undo();
    EXPECT_EQ(saved("third.sub"), first);
}

// The help window passes the keys to the lists' history; while the about window is open they do
// nothing.
TEST_F(UndoTest, KeysInTheHelpWindowAndNotPastTheAboutWindow) {
    clickRow(2);
    click("Button6");
    const std::string deleted = SavedBytes(form->outModel()->list());
    action("SomeHelp1")->trigger();
    // Keyboard focus needs an active window, so the help window is made active before its text
    // takes the focus.
    QApplication::setActiveWindow(windows.helpform);
    // The editor of the main form has the same object name, so the search starts at the help
    // window.
    auto* text = windows.helpform->findChild<QWidget*>("Besedilo");
    ASSERT_NE(text, nullptr);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(SavedBytes(form->outModel()->list()), deleted);
    EXPECT_EQ(form->panelText(0), "Undone: Delete (line 3).");
    QTest::keyClick(text, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(SavedBytes(form->outModel()->list()), deleted);
    windows.helpform->close();
    QApplication::setActiveWindow(form);

    bool wasModal = false;
    // Queued before the action is triggered, because that call returns only once the modal about
    // window is closed. The timer fires while it is open, tries the key and closes it; without
    // this the test would hang.
    QTimer::singleShot(0, [&] {
        wasModal = QApplication::activeModalWidget() == windows.aboutform;
        QTest::keyClick(out, Qt::Key_Z, Qt::ControlModifier);
        windows.aboutform->close();
    });
    action("About1")->trigger();
    EXPECT_TRUE(wasModal);
    // The redone Delete was there to be undone, so an unchanged list shows the key was held back.
    EXPECT_EQ(SavedBytes(form->outModel()->list()), deleted);
}

TEST_F(UndoTest, WhatUndoSaidGoesWithTheNextChangeOfTheLists) {
    clickRow(1);
    click("Button6"); // Delete
    undo();
    EXPECT_EQ(form->panelText(0), "Undone: Delete (line 2).");
    // Selecting a row changes no list: the message stays.
    clickRow(2);
    EXPECT_EQ(form->panelText(0), "Undone: Delete (line 2).");
    redo();
    EXPECT_EQ(form->panelText(0), "Redone: Delete (line 2).");
    // Add changes the destination and writes no message of its own: the old one goes.
    zac->setText("5");
    setEditor("new");
    click("Button4");
    EXPECT_EQ(form->panelText(0), "");
    // A command that writes its own message keeps it.
    undo();
    find("Button3")->setEnabled(true); // as a Load leaves it
    dialogs.answers.push_back(MsgAnswer::Yes); // Apply replaces the destination
    click("Button3");
    // The undo before it put its own message in the panel, so this also shows that the text of the
    // new command replaces an old one.
    EXPECT_TRUE(form->panelText(0).contains("successfully generated"))
        << form->panelText(0).toStdString();
}
