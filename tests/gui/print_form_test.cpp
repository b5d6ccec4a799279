// The print window without a print system: opening, the listing, its choices and keys.
#include "form_fixture.h"

#include "platform/byte_text.h"
#include "tiskanje/print_form.h"

#include <QCheckBox>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

using lintaro::SubtitleRow;

// Drives the print window through the same menu action, tool button and child widgets a user would
// reach, then compares the listing as plain text.
class PrintFormTest : public FormTest {
protected:
    // A missing child is recorded as a failure naming it, but the test goes on and null is
    // returned. The QWidget default serves clicks, where the exact class is irrelevant.
    template <class T = QWidget> T* inPrint(const char* name) const {
        T* w = windows.PrintForm->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString listing() const { return inPrint<QPlainTextEdit>("printtext")->toPlainText(); }

    // Opens the print window as the user does, runs whileOpen in it, then closes it with
    // "&Close". Returns whether the window was modal while open.
    bool openAndClose(const std::function<void()>& whileOpen, bool byToolButton = false) {
        bool modal = false;
        // Queued before the window is opened, because opening it modally does not return until it
        // is closed. The zero timer fires inside the modal event loop, so the window is up when
        // the lambda runs. Started after the opening, it would come too late to close anything.
        QTimer::singleShot(0, windows.PrintForm, [&] {
            // Read before whileOpen, which may itself close the window.
            modal = QApplication::activeModalWidget() == windows.PrintForm;
            whileOpen();
            QTest::mouseClick(inPrint("Button2"), Qt::LeftButton);
        });
        if (byToolButton)
            QTest::mouseClick(find("PrintButton"), Qt::LeftButton);
        else
            action("PrintDestinationSubtitles1")->trigger();
        EXPECT_FALSE(windows.PrintForm->isVisible());
        return modal;
    }
};

TEST_F(PrintFormTest, OpensModallyFromMenuAndToolButtonWithTheSourceListed) {
    showActive();
    setSource(rows({{"100", "250", "Hello|world"}, {"300", "400", "a|b|c|d"}}));
    setDestination(rows({{"1", "2", "dest"}}));
    for (const bool byToolButton : {false, true}) {
        SCOPED_TRACE(byToolButton);
        QString shown;
        EXPECT_TRUE(openAndClose([&] { shown = listing(); }, byToolButton));
        // Each row becomes start, " - ", end, ":" and a tab, then its text with every bar turned
        // into a space. Rows are joined by a newline, with none after the last, so "a|b|c|d" ends
        // the listing as "a b c d".
        EXPECT_EQ(shown, "100 - 250:\tHello world\n300 - 400:\ta b c d");
    }
    EXPECT_EQ(windows.PrintForm->windowTitle(), "Print Subtitles...");
    auto* src = inPrint<QRadioButton>("src");
    EXPECT_EQ(src->text(), "Source Subtitles");
    EXPECT_EQ(inPrint<QPushButton>("Button3")->text(), "&Setup printer...");
}

TEST_F(PrintFormTest, BothListsEmptyShowAnEmptyListing) {
    showActive();
    // A default QString would compare equal to "" even if the listing were never read.
    QString shown = "unset";
    openAndClose([&] { shown = listing(); });
    EXPECT_EQ(shown, "");
}

TEST_F(PrintFormTest, ClicksRebuildFromTheChosenListAndFieldsDroppingEdits) {
    showActive();
    setSource(rows({{"1", "2", "src|text"}}));
    setDestination(rows({{"10", "20", "dst|text"}, {"30", "40", "x"}}));
    openAndClose([&] {
        auto* text = inPrint<QPlainTextEdit>("printtext");
        auto click = [&](const char* name) { QTest::mouseClick(inPrint(name), Qt::LeftButton); };
        text->appendPlainText("typed");
        click("src"); // already chosen: nothing is rebuilt
        EXPECT_EQ(listing(), "1 - 2:\tsrc text\ntyped");

        click("dst");
        EXPECT_EQ(listing(), "10 - 20:\tdst text\n30 - 40:\tx");
        text->appendPlainText("typed");
        click("bes");
        // Without the text, the times, colon and tab of each row remain.
        EXPECT_EQ(listing(), "10 - 20:\t\n30 - 40:\t");
        click("bes"); // twice: the fresh listing, without the typing
        EXPECT_EQ(listing(), "10 - 20:\tdst text\n30 - 40:\tx");
        click("zackonc");
        // Without the times, the colon and tab go too, leaving the bare text.
        EXPECT_EQ(listing(), "dst text\nx");
        click("bes");
        EXPECT_EQ(listing(), "\n") << "one empty line per row";
        click("src");
        // The source has a single row, so there is no joining newline and nothing is left.
        EXPECT_EQ(listing(), "");
        click("dst");
        click("zackonc");
        click("bes");
    });
}

TEST_F(PrintFormTest, ChoicesStayAndTheListingIsRebuiltOnEachOpening) {
    showActive();
    setDestination(rows({{"10", "20", "old"}}));
    openAndClose([&] {
        QTest::mouseClick(inPrint("dst"), Qt::LeftButton);
        QTest::mouseClick(inPrint("zackonc"), Qt::LeftButton);
        inPrint<QPlainTextEdit>("printtext")->appendPlainText("typed");
    });
    // Changed while the window is closed, so the next listing can only show these rows if it is
    // built anew on opening.
    setDestination(rows({{"10", "20", "new|row"}, {"30", "40", "two"}}));
    openAndClose([&] {
        EXPECT_TRUE(inPrint<QRadioButton>("dst")->isChecked());
        EXPECT_FALSE(inPrint<QCheckBox>("zackonc")->isChecked());
        EXPECT_TRUE(inPrint<QCheckBox>("bes")->isChecked());
        EXPECT_EQ(listing(), "new row\ntwo");
    });
    // The close box hides it the same way, choices kept.
    openAndClose([&] { windows.PrintForm->close(); });
    EXPECT_TRUE(inPrint<QRadioButton>("dst")->isChecked());
}

TEST_F(PrintFormTest, ListingIsSetAtOnceUnderAWaitCursor) {
    showActive();
    setSource(rows({{"1", "2", "a"}, {"3", "4", "b"}, {"5", "6", "c"}}));
    std::vector<Qt::CursorShape> cursors;
    QObject::connect(inPrint<QPlainTextEdit>("printtext"), &QPlainTextEdit::textChanged, [&] {
        // With no override cursor set Qt returns null; that is recorded as an arrow and would fail
        // the comparison below.
        const QCursor* c = QApplication::overrideCursor();
        cursors.push_back(c ? c->shape() : Qt::ArrowCursor);
    });
    openAndClose([&] {});
    // Comparing the whole vector checks the count as well: clearing the box first, or adding rows
    // in a second step, would add an entry.
    EXPECT_EQ(cursors, std::vector<Qt::CursorShape>{Qt::WaitCursor}) << "one change, waiting";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PrintFormTest, ALongListingShowsAtOnceAndFillsInPieces) {
    showActive();
    std::vector<SubtitleRow> many;
    for (int i = 0; i < 30000; ++i)
        many.push_back({std::to_string(i * 10), std::to_string(i * 10 + 5), "row|" + std::to_string(i)});
    setSource(many);
    // The expected text is built in one go from the same model, with times and text both on, as
    // the untouched boxes have them.
    const QString whole = lintaro::TPrintForm::ListingText(form->inModel()->list(), true, true);
    auto* box = inPrint<QPlainTextEdit>("printtext");
    QString atOnce, filled;
    // Starts true so that the check below fails if the lambda never gets to set it.
    bool undoable = true;
    openAndClose([&] {
        // Must be read before the wait, which runs the event loop and lets further pieces arrive.
        atOnce = listing();
        EXPECT_EQ(box->textCursor().position(), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return windows.PrintForm->listingComplete(); }, 120'000));
        filled = listing();
        undoable = box->document()->isUndoAvailable();
        // Filling in the rest must not move the cursor away from the top.
        EXPECT_EQ(box->textCursor().position(), 0);
    });
    EXPECT_FALSE(atOnce.isEmpty());
    EXPECT_LT(atOnce.size(), whole.size()); // the window came before the last rows
    EXPECT_TRUE(whole.startsWith(atOnce));
    EXPECT_EQ(filled, whole);
    EXPECT_FALSE(undoable); // the pieces are no typing of the user's
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Closed before it is complete, it lists anew at the next opening.
    openAndClose([&] { EXPECT_FALSE(windows.PrintForm->listingComplete()); });
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    openAndClose([&] {
        // No events are processed between this call and the reading, so the call itself has to add
        // all remaining rows.
        windows.PrintForm->finishListing();
        EXPECT_EQ(listing(), whole);
    });
}

TEST_F(PrintFormTest, RowBytesShownThroughTheByteTextConversion) {
    showActive();
    const std::string text = "caf\xc3\xa9|\xe8\xff"; // valid UTF-8, then two stray bytes
    setSource(rows({{"1", "2", text}}));
    QString shown;
    openAndClose([&] { shown = listing(); });
    // The expected line is converted as a whole, bar already replaced, so the test follows the
    // conversion's treatment of stray bytes instead of fixing one here.
    EXPECT_EQ(shown, lintaro::BytesToQString("1 - 2:\tcaf\xc3\xa9 \xe8\xff"));
}

TEST_F(PrintFormTest, TabMovesTheFocusAndCtrlTabTypesATab) {
    showActive();
    setSource(rows({{"1", "2", "ab"}}));
    openAndClose([&] {
        auto* text = inPrint<QPlainTextEdit>("printtext");
        // A widget only reports focus while its window is the active one, which hasFocus below
        // relies on.
        QApplication::setActiveWindow(windows.PrintForm);
        text->setFocus();
        // The tab is typed at the cursor, so it has to stand after "ab" to give the expected text.
        text->moveCursor(QTextCursor::End);
        QTest::keyClick(text, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(listing(), "1 - 2:\tab\t");
        EXPECT_TRUE(text->hasFocus());
        QTest::keyClick(text, Qt::Key_Tab);
        EXPECT_EQ(listing(), "1 - 2:\tab\t");
        EXPECT_FALSE(text->hasFocus()) << "Tab moves on";
    });
}

TEST_F(PrintFormTest, CancelledPrinterSetupChangesNothing) {
    showActive();
    openAndClose([&] { QTest::mouseClick(inPrint("Button3"), Qt::LeftButton); });
    EXPECT_EQ(dialogs.printerSetups, 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
