// Add, Modify and Delete of destination rows through their buttons and the Edit keys, the enabling
// of the three buttons, and the editor's clipboard buttons.
#include "form_fixture.h"

#include "editor/editor_lines.h"

#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

using lintaro::SubtitleRow;
using lintaro::SubtitleView;

namespace {

std::vector<SubtitleRow> rowsWithStarts(std::initializer_list<const char*> starts) {
    std::vector<SubtitleRow> r;
    for (const char* s : starts)
        r.push_back({s, std::string(s) + "9", std::string("t") + s});
    return r;
}

std::vector<std::string> starts(const std::vector<SubtitleRow>& rows) {
    std::vector<std::string> s;
    for (const auto& r : rows)
        s.push_back(r.start);
    return s;
}

// Long enough to wrap in the editor at its width.
const QString kLongText = "one two three four five six seven eight nine ten eleven twelve "
                          "thirteen fourteen fifteen sixteen seventeen eighteen";

} // namespace

class EditingTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        out = find<SubtitleView>("OutPrint");
        editor = find<QTextEdit>("Besedilo");
        zac = find<QLineEdit>("zac");
        konc = find<QLineEdit>("konc");
        showActive();
    }
    void clickRow(int row) {
        QTest::mouseClick(out->viewport(), Qt::LeftButton, Qt::NoModifier,
                          out->visualRect(out->model()->index(row, 1)).center());
    }
    // Fills the edit fields as the user would: typed start and end, the text typed with Enter
    // between its lines.
    void fill(const QString& start, const QString& end, const QString& text) {
        zac->setText(start);
        konc->setText(end);
        editor->clear();
        editor->setFocus();
        const QStringList lines = text.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(editor, Qt::Key_Return);
            typeText(lines[i]);
        }
    }
    // Types into the editor key by key; a letter with no key of its own comes as the text of a
    // key event, as an input method gives it.
    void typeText(const QString& text) {
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80) {
                QTest::keyClick(editor, char(ch.unicode()));
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(editor, &press);
            QApplication::sendEvent(editor, &release);
        }
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    }
    bool enabled(const char* name) { return find(name)->isEnabled(); }
    QString errors() const {
        QStringList texts;
        for (const auto& m : dialogs.messages)
            if (m.errorReport) texts << m.text;
        return texts.join(" / ");
    }

    SubtitleView* out = nullptr;
    QTextEdit* editor = nullptr;
    QLineEdit *zac = nullptr, *konc = nullptr;
};

TEST_F(EditingTest, AddPutsTheRowBeforeTheFirstRowWhoseStartIsNotSmaller) {
    struct Case {
        std::vector<SubtitleRow> rows;
        const char* start;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {rowsWithStarts({"10", "20", "30"}), "20", {"10", "20", "20", "30"}},
        {rowsWithStarts({"10", "20", "30"}), "5", {"5", "10", "20", "30"}},
        {rowsWithStarts({"10", "20", "30"}), "35", {"10", "20", "30", "35"}},
        {rowsWithStarts({"50", "10", "40"}), "30", {"30", "50", "10", "40"}},
        {rowsWithStarts({"10", "20", "junk"}), "15", {"10", "15", "20", "junk"}},
        {{}, "a", {"a"}}, // an empty list takes any start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        setDestination(c.rows);
        fill(c.start, "end", "new");
        click("Button4");
        const auto rows = destination();
        EXPECT_EQ(starts(rows), c.expected);
        for (const auto& r : rows)
            if (r.start == c.start && r.text == "new") {
                EXPECT_EQ(r.end, "end");
            }
    }
    EXPECT_EQ(errors(), "");

    // Once the list holds "a", the next Add that compares with it stops with the error report.
    setDestination({{"a", "", "x"}});
    fill("5", "", "more");
    key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(errors(), "'a' is not a valid integer value.");
    EXPECT_EQ(destination(), (std::vector<SubtitleRow>{{"a", "", "x"}}));
}

TEST_F(EditingTest, AddNeedsAStartAndAText) {
    setDestination(rowsWithStarts({"10"}));
    struct Case {
        const char* start;
        const char* text;
        std::size_t rows;
    };
    for (auto [start, text, rows] : {Case{"", "x", 1}, Case{"5", "", 1}, Case{"5", " ", 2}}) {
        fill(start, "", text);
        key(Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(destination().size(), rows) << start << "/" << text;
    }
    // A start of blanks is not an integer, so this one reached the walk and stopped there.
    fill("   ", "", "x");
    click("Button4");
    EXPECT_EQ(errors(), "'   ' is not a valid integer value.");
}

TEST_F(EditingTest, AnInsertedRowKeepsTheWrapsAndAnAppendedRowOnlyTheLineBreaks) {
    setDestination(rowsWithStarts({"10", "90"}));
    fill("50", "", kLongText + "\nlast line");
    const QStringList lines = lintaro::EditorLines(editor);
    ASSERT_GT(lines.size(), 2) << "the text must wrap";
    QString wrapped;
    for (QString line : lines) {
        if (line.endsWith(' ')) line.chop(1);
        wrapped += (wrapped.isEmpty() ? "" : "|") + line;
    }
    key(Qt::Key_Insert, Qt::ControlModifier); // inserted before 90
    fill("95", "", kLongText + "\nlast line");
    click("Button4"); // appended after the last row
    const auto rows = destination();
    ASSERT_EQ(starts(rows), (std::vector<std::string>{"10", "50", "90", "95"}));
    EXPECT_EQ(QString::fromStdString(rows[1].text), wrapped);
    EXPECT_EQ(QString::fromStdString(rows[3].text), kLongText + "|last line");

    // The first row of an empty list is inserted too: it keeps the wraps.
    setDestination({});
    fill("x", "", kLongText);
    click("Button4");
    EXPECT_EQ(QString::fromStdString(destination()[0].text).count('|'), lines.size() - 2);

    // Paragraphs put into the editor with CR LF or CR are line breaks on both paths.
    for (const char* start : {"5", "99"}) {
        setDestination(rowsWithStarts({"10", "90"}));
        zac->setText(start);
        editor->setPlainText("a\r\nb\rc\n");
        click("Button4");
        const auto r = destination();
        const auto& added = r[std::string(start) == "5" ? 0 : 2];
        EXPECT_EQ(added.text, std::string(start) == "5" ? "a|b|c" : "a|b|c|") << start;
    }
}

TEST_F(EditingTest, DeleteSelectsTheFollowingRowOrNone) {
    setDestination(rowsWithStarts({"10", "20", "30"}));
    clickRow(1);
    ASSERT_TRUE(enabled("Button6"));
    click("Button6");
    EXPECT_EQ(starts(destination()), (std::vector<std::string>{"10", "30"}));
    EXPECT_EQ(out->selectedRow(), 1);
    EXPECT_FALSE(enabled("Button5"));
    EXPECT_FALSE(enabled("Button6"));
    EXPECT_EQ(zac->text(), "20"); // the fields keep the removed row
    EXPECT_EQ(form->panelText(2), "DLine=2");

    // Add right after Delete puts the removed row back at its place.
    click("Button4");
    EXPECT_EQ(destination(), rowsWithStarts({"10", "20", "30"}));
    EXPECT_EQ(out->selectedRow(), 2); // the selected row moved down with the insertion

    // The last row, then the only row: nothing is selected afterwards.
    clickRow(2);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(starts(destination()), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(out->selectedRow(), -1);
    setDestination(rowsWithStarts({"10"}));
    clickRow(0);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(destination().empty());
    EXPECT_EQ(out->selectedRow(), -1);
    EXPECT_FALSE(enabled("Button6"));
}

TEST_F(EditingTest, ModifyReplacesTheRowAndLoadsTheNextOne) {
    setDestination(rowsWithStarts({"10", "20", "30", "40"}));
    clickRow(1);
    fill("21", "29", "new\ntext");
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(destination()[1], (SubtitleRow{"21", "29", "new|text"}));
    EXPECT_EQ(out->selectedRow(), 2);
    EXPECT_EQ(zac->text(), "30");
    EXPECT_EQ(editor->toPlainText(), "t30");
    EXPECT_EQ(form->panelText(2), "DLine=3");
    EXPECT_TRUE(enabled("Button5"));
    EXPECT_TRUE(enabled("Button6"));

    // A new start past the following row: the row moves, and the row that followed it is next.
    fill("35", "", "moved");
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(starts(destination()), (std::vector<std::string>{"10", "21", "35", "40"}));
    EXPECT_EQ(out->selectedRow(), 3);
    EXPECT_EQ(zac->text(), "40");

    // The last row: replaced, nothing selected, the fields keep the edit.
    fill("45", "", "last");
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(destination().back(), (SubtitleRow{"45", "", "last"}));
    EXPECT_EQ(destination().size(), 4u);
    EXPECT_EQ(out->selectedRow(), -1);
    EXPECT_EQ(zac->text(), "45");
    EXPECT_EQ(editor->toPlainText(), "last");
    EXPECT_FALSE(enabled("Button5"));
    EXPECT_FALSE(enabled("Button6"));
    EXPECT_TRUE(enabled("Button4"));

    // The only row behaves the same.
    setDestination(rowsWithStarts({"10"}));
    clickRow(0);
    fill("12", "", "only");
    click("Button5");
    EXPECT_EQ(destination(), (std::vector<SubtitleRow>{{"12", "", "only"}}));
    EXPECT_EQ(out->selectedRow(), -1);
    EXPECT_FALSE(enabled("Button5"));
    EXPECT_EQ(errors(), "");
}

TEST_F(EditingTest, ModifyEndsAsDeleteThenAddWouldWhereverTheRowGoes) {
    // The wrapped text tells an inserted row (the wraps kept) from an appended one.
    struct Case {
        std::vector<SubtitleRow> rows;
        int selected;
        const char* start;
    };
    const Case cases[] = {
        {rowsWithStarts({"10", "20", "30", "40"}), 1, "20"}, // back in its place
        {rowsWithStarts({"10", "20", "30", "40"}), 1, "30"}, // equal to the next start
        {rowsWithStarts({"10", "20", "30", "40"}), 1, "31"}, // past the next row
        {rowsWithStarts({"10", "20", "30", "40"}), 2, "5"},  // to the top
        {rowsWithStarts({"10", "20", "30", "40"}), 0, "10"},
        {rowsWithStarts({"10", "20", "30", "40"}), 3, "35"}, // the last row, appended again
        {rowsWithStarts({"10", "20"}), 1, "15"},
        {rowsWithStarts({"10", "50", "20"}), 1, "15"},       // out of order, its own place
        {rowsWithStarts({"50", "10", "40", "30"}), 2, "35"}, // out of order, to the top
        {rowsWithStarts({"10", "20", "x"}), 0, "10"},        // rows after the place unread
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + " to " + c.start);
        setDestination(c.rows);
        clickRow(c.selected);
        click("Button6");
        fill(c.start, "99", kLongText);
        click("Button4");
        const auto expected = destination();
        const int expectedNext = out->selectedRow();

        setDestination(c.rows);
        clickRow(c.selected);
        fill(c.start, "99", kLongText);
        click("Button5");
        EXPECT_EQ(destination(), expected);
        EXPECT_EQ(out->selectedRow(), expectedNext);
        if (expectedNext >= 0) {
            EXPECT_EQ(zac->text(),
                      QString::fromStdString(expected[std::size_t(expectedNext)].start));
            EXPECT_EQ(form->panelText(2), "DLine=" + QString::number(expectedNext + 1));
        }
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(EditingTest, ModifyWhoseAddFailsPutsTheRowBack) {
    const auto before = rowsWithStarts({"10", "20", "x", "40"});
    struct Case {
        const char* start;
        const char* error;
    };
    for (auto [start, error] : {Case{"50", "'x' is not a valid integer value."},
                                Case{"2O", "'2O' is not a valid integer value."}}) {
        SCOPED_TRACE(start);
        dialogs.messages.clear();
        setDestination(before);
        clickRow(1);
        fill(start, "", "edited");
        key(Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(errors(), error);
        EXPECT_EQ(destination(), before);
        EXPECT_EQ(out->selectedRow(), 1);
        EXPECT_EQ(zac->text(), start); // the edit is still there to be corrected
        EXPECT_TRUE(enabled("Button5"));
    }
}

TEST_F(EditingTest, ModifyNeedsASelectedRowAStartAndAText) {
    setDestination(rowsWithStarts({"10", "20"}));
    // A change of the editor's text enables Modify without a selected row; Modify does nothing.
    fill("15", "", "typed");
    EXPECT_TRUE(enabled("Button5"));
    click("Button5");
    EXPECT_EQ(destination(), rowsWithStarts({"10", "20"}));
    EXPECT_TRUE(enabled("Button5"));

    clickRow(0);
    zac->clear();
    click("Button5");
    EXPECT_EQ(destination(), rowsWithStarts({"10", "20"}));
    EXPECT_EQ(out->selectedRow(), 0);
}

TEST_F(EditingTest, DisabledKeysReachNeitherTheCommandNorTheFocusedControl) {
    setDestination(rowsWithStarts({"10", "20"}));
    zac->setText("12345");
    zac->setFocus();
    zac->setCursorPosition(0);
    ASSERT_FALSE(enabled("Button6"));
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(zac->text(), "12345"); // no word deleted
    EXPECT_EQ(destination().size(), 2u);

    QApplication::clipboard()->setText("PASTED");
    ASSERT_FALSE(enabled("Button5"));
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(zac->text(), "12345"); // nothing pasted
    EXPECT_EQ(destination().size(), 2u);
}

TEST_F(EditingTest, ToolButtonsActOnTheEditorWhereverTheFocusIs) {
    fill("1", "", "hello world");
    find<QPushButton>("Button5")->setEnabled(false);
    zac->setFocus();
    QTextCursor c = editor->textCursor();
    c.setPosition(0);
    c.setPosition(6, QTextCursor::KeepAnchor);
    editor->setTextCursor(c);

    click("CopyButton");
    EXPECT_EQ(QApplication::clipboard()->text(), "hello ");
    EXPECT_FALSE(enabled("Button5")); // copying changes nothing
    click("CutButton");
    EXPECT_EQ(editor->toPlainText(), "world");
    EXPECT_TRUE(enabled("Button5")); // the change handler ran
    editor->moveCursor(QTextCursor::End);
    click("PasteButton");
    EXPECT_EQ(editor->toPlainText(), "worldhello ");
    click("UndoButton");
    EXPECT_EQ(editor->toPlainText(), "world");
    EXPECT_EQ(zac->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), zac);
}

// A letter typed into the editor is stored in the file's code page; one the code page cannot
// hold stops Add and Modify with a report and changes no row.
TEST_F(EditingTest, TypedTextIsStoredInTheCodePage) {
    chooseCodePage("Windows-1250");
    const std::vector<SubtitleRow> before{{"10", "19", "\xE8rv"}, {"20", "29", "dva"}};
    setDestination(before);
    clickRow(0);
    EXPECT_EQ(editor->toPlainText(), QString::fromUtf8("črv"));

    fill("10", "19", QString::fromUtf8("čaš"));
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(destination()[0], (SubtitleRow{"10", "19",
                                             "\xE8"
                                             "a\x9A"}));
    EXPECT_EQ(errors(), "");

    const QString refused =
        QString::fromUtf8("The character '\u4E2D' (U+4E2D) cannot be written in the code page "
                          "Windows-1250.");
    const auto edited = destination();
    clickRow(1);
    fill("20", "29", QString::fromUtf8("dva \u4E2D"));
    key(Qt::Key_Insert, Qt::ShiftModifier); // Modify
    EXPECT_EQ(errors(), refused);
    EXPECT_EQ(destination(), edited);
    EXPECT_EQ(out->selectedRow(), 1);

    dialogs.messages.clear();
    fill("30", QString::fromUtf8("\u4E2D"), "tri");
    key(Qt::Key_Insert, Qt::ControlModifier); // Add
    EXPECT_EQ(errors(), refused);
    EXPECT_EQ(destination(), edited);
}

// A byte the code page leaves undefined comes back from a loaded row as itself; a character
// typed is saved as the character it is, or refused, never as some byte it happens to resemble.
TEST_F(EditingTest, ATypedCharacterIsNeverStoredAsAnotherOne) {
    // UTF-8: U+F7C3 U+F7A9 typed are themselves, not the bytes C3 A9 (an e with acute).
    setDestination({{"10", "19", "a\xFF"}});
    clickRow(0);
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    typeText(QString::fromUtf16(u"\uF7C3\uF7A9"));
    key(Qt::Key_Insert, Qt::ShiftModifier); // Modify
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(destination()[0].text, "a\xFF\xEF\x9F\x83\xEF\x9E\xA9");

    // Windows-1250 has no U+F7E8: it is refused, not written as the byte E8 (c with caron).
    chooseCodePage("Windows-1250");
    setDestination({{"10", "19", "x\x98"}}); // 0x98 is undefined in Windows-1250
    clickRow(0);
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    typeText(QString::fromUtf16(u"\uF7E8"));
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(errors(), "The character '\uF7E8' (U+F7E8) cannot be written in the code page "
                        "Windows-1250.");
    EXPECT_EQ(destination()[0].text, "x\x98");
}
