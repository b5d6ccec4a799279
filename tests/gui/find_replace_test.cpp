// Find and replace in the destination list, driven through the Srch/Replace button and the
// dialog's own buttons and keys: the rows, the selections, the status bar and the messages.
#include "form_fixture.h"

#include "platform/byte_text.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>

using lintaro::MsgAnswer;
using lintaro::MsgButtons;
using lintaro::MsgKind;
using lintaro::SubtitleRow;
using lintaro::SubtitleView;

namespace {

const QString kNotFound = "Sorry, the search item was not found. Try to move the cursor to the "
                          "beginning of the Subtitles.";

} // namespace

class FindReplaceTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        in = find<SubtitleView>("InPrint");
        out = find<SubtitleView>("OutPrint");
        editor = find<QTextEdit>("Besedilo");
        dialog = find<QDialog>("zamenjaj");
    }
    void restartForm() {
        TearDown();
        SetUp();
    }
    // Both lists with the same rows, so that each destination row mirrors its source row.
    void setBoth(const std::vector<SubtitleRow>& r) {
        setSource(r);
        setDestination(r);
        showActive();
    }
    void clickRow(SubtitleView* view, int row) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(row, 1)).center());
    }
    template <class T = QWidget> T* inDialog(const char* name) const {
        T* w = dialog->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void open() {
        click("Button8");
        ASSERT_TRUE(dialog->isVisible());
    }
    // Types a text into a field of the dialog over what it held.
    void type(const char* field, const QString& text) {
        auto* edit = inDialog<QLineEdit>(field);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // One key a character; a letter that is not ASCII comes as a key with that text.
        for (QChar ch : text) {
            if (ch.unicode() < 128)
                QTest::keyClick(edit, char(ch.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
        }
        ASSERT_EQ(edit->text(), text);
    }
    // Opens the dialog on the selected row and types both texts.
    void openWith(const QString& findText, const QString& replaceText = {}) {
        open();
        type("FindText", findText);
        type("ReplaceText", replaceText);
    }
    void press(const char* button) { QTest::mouseClick(inDialog(button), Qt::LeftButton); }
    // The dialog counts as active while the main window is (it is the dialog's transient parent),
    // so wait for the application's own active window instead.
    static bool becomesActive(QWidget* w) {
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
    }
    QString status() const { return form->panelText(0); }
    QString panels() const { return form->panelText(1) + " " + form->panelText(2); }
    QString editorText() const {
        return editor->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& row : destination())
            t.push_back(row.text);
        return t;
    }
    void expectOneInformation(const QString& text) {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const auto& m = dialogs.messages.front();
        EXPECT_EQ(m.kind, MsgKind::Information);
        EXPECT_EQ(m.caption, "Information");
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        EXPECT_EQ(m.text, text);
        dialogs.messages.clear();
    }

    SubtitleView* in = nullptr;
    SubtitleView* out = nullptr;
    QTextEdit* editor = nullptr;
    QDialog* dialog = nullptr;
};

TEST_F(FindReplaceTest, SrchReplaceOpensOneModelessDialogThatKeepsItsTexts) {
    setBoth(withTexts({"one", "two"}));
    ASSERT_FALSE(dialog->isVisible());
    EXPECT_FALSE(find("Button8")->isEnabled());
    clickRow(out, 1);
    // Srch/Replace loads the selected row into the edit fields again.
    editor->setPlainText("typed");
    open();
    EXPECT_EQ(editorText(), "two");
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(dialog->parentWidget(), form);
    EXPECT_TRUE(becomesActive(dialog));
    EXPECT_EQ(QApplication::focusWidget(), inDialog("FindText"));

    // The choices the program does not offer are shown off and disabled, the direction down.
    for (const char* name : {"WholeWordCheck", "MatchCaseCheck"}) {
        SCOPED_TRACE(name);
        auto* box = inDialog<QCheckBox>(name);
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(box->isChecked());
    }
    EXPECT_FALSE(inDialog<QRadioButton>("UpButton")->isEnabled());
    EXPECT_FALSE(inDialog<QRadioButton>("UpButton")->isChecked());
    EXPECT_FALSE(inDialog<QRadioButton>("DownButton")->isEnabled());
    EXPECT_TRUE(inDialog<QRadioButton>("DownButton")->isChecked());
    EXPECT_EQ(inDialog<QPushButton>("FindNextButton")->text(), "&Find Next");
    EXPECT_EQ(inDialog<QPushButton>("ReplaceButton")->text(), "&Replace");
    EXPECT_EQ(inDialog<QPushButton>("ReplaceAllButton")->text(), "Replace &All");
    EXPECT_EQ(inDialog<QPushButton>("CancelButton")->text(), "Cancel");

    // The main window stays usable while the dialog is open.
    type("FindText", "abc");
    type("ReplaceText", "xyz");
    clickRow(out, 0);
    EXPECT_EQ(out->selectedRow(), 0);
    EXPECT_EQ(editorText(), "one");
    EXPECT_TRUE(dialog->isVisible());

    // Srch/Replace again brings the open dialog to the front.
    form->activateWindow();
    ASSERT_TRUE(becomesActive(form));
    click("Button8");
    EXPECT_TRUE(becomesActive(dialog));

    // Cancel and Escape close it; it opens again with its texts.
    press("CancelButton");
    EXPECT_FALSE(dialog->isVisible());
    open();
    EXPECT_EQ(inDialog<QLineEdit>("FindText")->text(), "abc");
    EXPECT_EQ(inDialog<QLineEdit>("ReplaceText")->text(), "xyz");
    QTest::keyClick(inDialog("ReplaceText"), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(form->findChildren<QDialog*>("zamenjaj").size(), 1);
    EXPECT_TRUE(dialogs.messages.empty());

    // Without a selected row Srch/Replace does nothing.
    out->clearSelection();
    click("Button8");
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FindReplaceTest, FindNextSelectsTheFirstMatchBelowTheSelectedRow) {
    setBoth(withTexts({"Hello|World", "first", "Hello|World", "none", "WORLDS"}));
    clickRow(out, 1);
    open();
    type("FindText", "world");
    // Enter in the field is Find Next.
    QTest::keyClick(inDialog("FindText"), Qt::Key_Return);
    EXPECT_EQ(status(), "Search item 'world' found in line 3.");
    EXPECT_EQ(out->selectedRow(), 2);
    EXPECT_EQ(in->selectedRow(), 2);
    EXPECT_EQ(panels(), "SLine=3 DLine=3");
    EXPECT_EQ(find<QLineEdit>("zac")->text(), "30");
    EXPECT_EQ(editorText(), "Hello\nWorld");
    EXPECT_TRUE(dialog->isVisible());

    press("FindNextButton");
    EXPECT_EQ(status(), "Search item 'world' found in line 5.");
    EXPECT_EQ(out->selectedRow(), 4);
    EXPECT_TRUE(out->viewport()->rect().contains(out->visualRect(out->model()->index(4, 0))));
    EXPECT_TRUE(dialogs.messages.empty());

    // The last row is selected: no wrap-around to the top.
    press("FindNextButton");
    expectOneInformation(kNotFound);
    EXPECT_EQ(out->selectedRow(), 4);
    EXPECT_EQ(status(), "Search item 'world' found in line 5.");

    // An empty find text matches nothing.
    clickRow(out, 0);
    type("FindText", "");
    press("FindNextButton");
    expectOneInformation(kNotFound);
    EXPECT_EQ(out->selectedRow(), 0);
}

TEST_F(FindReplaceTest, OnlyAsciiLettersMatchWithoutRegardToCase) {
    setBoth(withTexts({"start", "caf\xc3\xa9", "CAF\xc3\x89", "x"}));
    clickRow(out, 0);
    open();
    type("FindText", QString::fromUtf8("CAF\xc3\x89"));
    press("FindNextButton");
    EXPECT_EQ(status(), QString::fromUtf8("Search item 'CAF\xc3\x89' found in line 3."));

    clickRow(out, 0);
    type("FindText", QString::fromUtf8("caf\xc3\xa9"));
    press("FindNextButton");
    EXPECT_EQ(out->selectedRow(), 1);
    press("FindNextButton");
    expectOneInformation(kNotFound);

    type("FindText", QString::fromUtf8("\xc3\xa9"));
    type("ReplaceText", "e");
    press("ReplaceAllButton");
    expectOneInformation("1 replacements has been made.");
    EXPECT_EQ(texts(), (std::vector<std::string>{"start", "cafe", "CAF\xc3\x89", "x"}));
}

TEST_F(FindReplaceTest, ReplaceChangesTheFirstOccurrenceFromTheSelectedRowDown) {
    struct Case {
        const char* what;
        std::vector<SubtitleRow> rows;
        int selected;
        const char *findText, *replaceText;
        int presses;                    // of Replace
        std::vector<std::string> after; // the destination texts
        int lastRow;                    // the row selected at the end
        const char* editor;             // what the editor shows at the end
    };
    const Case cases[] = {
        {"the only match is in the selected row",
         withTexts({"x", "one match", "y"}),
         1,
         "MATCH",
         "hit",
         1,
         {"x", "one hit", "y"},
         1,
         "one hit"},
        {"a-a-a: one occurrence a press",
         withTexts({"a-a-a"}),
         0,
         "a",
         "b",
         1,
         {"b-a-a"},
         0,
         "b-a-a"},
        {"a-a-a pressed twice", withTexts({"a-a-a"}), 0, "A", "b", 2, {"b-b-a"}, 0, "b-b-a"},
        {"a replace text holding the find text is found again",
         withTexts({"a-a"}),
         0,
         "a",
         "aa",
         2,
         {"aaa-a"},
         0,
         "aaa-a"},
        {"a pipe matches across a line break and a new one breaks the line",
         withTexts({"one|two"}),
         0,
         "E|T",
         "e T|x",
         1,
         {"one T|xwo"},
         0,
         "one T\nxwo"},
        {"it moves down once the row is done",
         withTexts({"a", "none", "ba", "a"}),
         0,
         "a",
         "c",
         2,
         {"c", "none", "bc", "a"},
         2,
         "bc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setBoth(c.rows);
        clickRow(out, c.selected);
        openWith(c.findText, c.replaceText);
        for (int i = 0; i < c.presses; ++i)
            press("ReplaceButton");
        EXPECT_EQ(texts(), c.after);
        EXPECT_EQ(out->selectedRow(), c.lastRow);
        EXPECT_EQ(editorText(), c.editor);
        EXPECT_EQ(status(),
                  QString("Replace command succesfully replaced '%1' with '%2' in line %3.")
                      .arg(c.findText, c.replaceText)
                      .arg(c.lastRow + 1));
        EXPECT_TRUE(dialogs.messages.empty());
        // The starts and ends stay.
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(destination()[i].start, c.rows[i].start);
            EXPECT_EQ(destination()[i].end, c.rows[i].end);
        }
        restartForm();
    }
}

TEST_F(FindReplaceTest, FindNextThenReplaceReplacesWhatWasFoundUntilNothingIsLeft) {
    setBoth(withTexts({"a", "none", "ba"}));
    clickRow(out, 0);
    openWith("A", "c");
    press("FindNextButton");
    ASSERT_EQ(out->selectedRow(), 2);
    press("ReplaceButton");
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "none", "bc"}));
    EXPECT_EQ(status(), "Replace command succesfully replaced 'A' with 'c' in line 3.");

    // Nothing left below: the box, and nothing changes.
    press("ReplaceButton");
    expectOneInformation(kNotFound);
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "none", "bc"}));
    EXPECT_EQ(status(), "Replace command succesfully replaced 'A' with 'c' in line 3.");
    EXPECT_EQ(out->selectedRow(), 2);

    type("FindText", "");
    press("ReplaceButton");
    expectOneInformation(kNotFound);
}

TEST_F(FindReplaceTest, ReplaceAllChangesTheFirstOccurrenceInEveryRowAndSelectsNothing) {
    setBoth(withTexts({"a-a-a", "none", "A", "xa"}));
    clickRow(out, 1);
    openWith("a", "b");
    editor->setPlainText("typed");
    const QString before = panels();
    press("ReplaceAllButton");
    expectOneInformation("3 replacements has been made.");
    EXPECT_EQ(status(), "Replace All command made 3 replacements.");
    EXPECT_EQ(texts(), (std::vector<std::string>{"b-a-a", "none", "b", "xb"}));
    EXPECT_EQ(out->selectedRow(), 1);
    EXPECT_EQ(panels(), before);
    EXPECT_EQ(editorText(), "typed");
    EXPECT_EQ(find<QLineEdit>("zac")->text(), "20");
    // The list shows the changed texts.
    EXPECT_EQ(out->model()->index(2, 2).data().toString(), "b");

    // A find text that occurs nowhere, and an empty one.
    for (const char* text : {"zz", ""}) {
        type("FindText", text);
        press("ReplaceAllButton");
        expectOneInformation("0 replacements has been made.");
        EXPECT_EQ(status(), "Replace All command made 0 replacements.");
    }
}

TEST_F(FindReplaceTest, AfterApplyOnlyReplaceAllWorksUntilARowIsSelected) {
    setBoth(withTexts({"a", "ba", "c"}));
    clickRow(out, 0);
    openWith("a", "x");
    // Apply rebuilds the destination list while the dialog is open: no row is selected.
    auto* apply = find<QPushButton>("Button3");
    apply->setEnabled(true);
    dialogs.answers.push_back(MsgAnswer::Yes);
    QTest::mouseClick(apply, Qt::LeftButton);
    dialogs.messages.clear();
    ASSERT_EQ(out->selectedRow(), -1);
    const QString applied = status();

    press("FindNextButton");
    press("ReplaceButton");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(status(), applied);
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "ba", "c"}));

    press("ReplaceAllButton");
    expectOneInformation("2 replacements has been made.");
    EXPECT_EQ(texts(), (std::vector<std::string>{"x", "bx", "c"}));
    EXPECT_EQ(out->selectedRow(), -1);
}

TEST_F(FindReplaceTest, ReplaceAllOnAnEmptyListReportsNone) {
    setBoth(withTexts({"a"}));
    clickRow(out, 0);
    openWith("a", "b");
    setDestination({});
    press("ReplaceAllButton");
    expectOneInformation("0 replacements has been made.");
    EXPECT_EQ(status(), "Replace All command made 0 replacements.");
}

TEST_F(FindReplaceTest, MirroringMayMoveTheSelectionAboveTheFoundRow) {
    // Destination rows 2 and 3 both start at 20: the source row 20 mirrors back to row 2.
    setSource({{"10", "15", "a"}, {"20", "25", "b"}});
    setDestination({{"10", "15", "a"}, {"20", "25", "x"}, {"20", "26", "find me"}});
    showActive();
    clickRow(out, 0);
    openWith("find");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        press("FindNextButton");
        EXPECT_EQ(status(), "Search item 'find' found in line 3.");
        EXPECT_EQ(out->selectedRow(), 1);
        EXPECT_EQ(in->selectedRow(), 1);
        EXPECT_EQ(panels(), "SLine=2 DLine=2");
        // The edit fields hold the row where the text was found.
        EXPECT_EQ(find<QLineEdit>("konc")->text(), "26");
        EXPECT_EQ(editorText(), "find me");
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FindReplaceTest, InAnEightBitCodePageOnlyTheSameAccentedByteMatches) {
    const lintaro::ScopedCodePage restore("UTF-8"); // the code page is the program's own state
    chooseCodePage("Windows-1250");
    // c with caron: 0xC8 capital, 0xE8 small.
    setBoth(withTexts({"start",
                       "\xe8"
                       "as",
                       "\xc8"
                       "AS"}));
    clickRow(out, 0);
    openWith(QString::fromUtf8("\u010C"
                               "as"),
             QString::fromUtf8("\u010D"));
    press("FindNextButton");
    EXPECT_EQ(status(), QString::fromUtf8("Search item '\u010C"
                                          "as' found in line 3."));
    press("ReplaceButton");
    EXPECT_EQ(texts(), (std::vector<std::string>{"start",
                                                 "\xe8"
                                                 "as",
                                                 "\xe8"}));
    EXPECT_TRUE(dialogs.messages.empty());

    // A text the code page cannot hold is reported, and nothing changes.
    type("ReplaceText", QString::fromUtf8("\u4E2D"));
    type("FindText", "s");
    const QString before = status();
    for (const char* button : {"ReplaceButton", "ReplaceAllButton"}) {
        SCOPED_TRACE(button);
        press(button);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages[0].errorReport);
        EXPECT_EQ(dialogs.messages[0].text,
                  QString::fromUtf8("The character '\u4E2D' (U+4E2D) cannot be written in the "
                                    "code page Windows-1250."));
        dialogs.messages.clear();
        EXPECT_EQ(texts(), (std::vector<std::string>{"start",
                                                     "\xe8"
                                                     "as",
                                                     "\xe8"}));
        EXPECT_EQ(out->selectedRow(), 2);
        EXPECT_EQ(status(), before);
    }
}
