// Spelling in the main window with the real en_US and sl_SI dictionaries: the Spelling menu, the
// underlines in the subtitle editor (which are no edit), the suggestions of its context menu,
// Ignore All, and Find Next Misspelling over the destination list.
#include "form_fixture.h"

#include "help/help_form.h"
#include "platform/byte_text.h"
#include "platform/spell_checker.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTextLayout>
#include <gmock/gmock.h>

using lintaro::MsgButtons;
using lintaro::MsgKind;
using lintaro::SubtitleRow;
using lintaro::SubtitleView;

namespace {

const QString kNoMore = "No more misspellings to the end of the Subtitles.";

// The underlined ranges of the editor's text, as (position in the document, length).
std::vector<std::pair<int, int>> Underlined(const QTextEdit* editor) {
    // The underlines are read from each block's layout, not from the document's character formats,
    // because they are laid over the text and are no part of it. Ranges in a layout count from the
    // start of their block, so the block's position is added: in "One\na tset" the range starts at
    // 2 in the second block and comes out as 6.
    std::vector<std::pair<int, int>> out;
    for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next())
        for (const QTextLayout::FormatRange& r : b.layout()->formats())
            if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) {
                EXPECT_EQ(r.format.underlineColor(), QColor(Qt::red));
                out.push_back({b.position() + r.start, r.length});
            }
    return out;
}

QStringList UnderlinedWords(const QTextEdit* editor) {
    // The raw text has one character between two blocks, so document positions index it directly.
    const QString text = editor->document()->toRawText();
    QStringList out;
    for (auto [start, length] : Underlined(editor))
        out << text.mid(start, length);
    return out;
}

} // namespace

class SpellingTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // Both dictionaries must be there, since the tests switch between the two languages.
        bool en = false, sl = false;
        for (const auto& d : lintaro::FindDictionaries()) {
            en = en || d.code == "en_US";
            sl = sl || d.code == "sl_SI";
        }
        // The skip returns before the widgets are looked up; the pointers stay null, which does no
        // harm as the test body is not run.
        if (!en || !sl) GTEST_SKIP() << "hunspell-en-us and hunspell-sl are needed";
        editor = find<QTextEdit>("Besedilo");
        out = find<SubtitleView>("OutPrint");
        in = find<SubtitleView>("InPrint");
    }
    // Triggers the menu item by its object name, so a language is chosen by the same path as from
    // the menu.
    void choose(const char* language) { action(language)->trigger(); }
    bool enabled(const char* name) const { return find<QWidget>(name)->isEnabled(); }
    // The selection is set from code, without a mouse click, so the form's click handler is called
    // here to load the row.
    void selectRow(int row) {
        out->selectRow(row);
        form->OutPrintClick();
    }
    // Right-clicks the editor at the middle of the character at `position` and returns the menu.
    QMenu* contextMenuAt(int position) {
        // The window has to be shown first, so that the editor is laid out and the character has a
        // place on the screen.
        if (!form->isVisible()) showActive();
        QTextCursor c(editor->document());
        c.setPosition(position);
        const QRect r = editor->cursorRect(c);
        // The cursor's rectangle is a thin strip at the left edge of the character; two pixels
        // further right falls inside the character itself.
        const QPoint at(r.left() + 2, r.center().y());
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor->viewport()->mapToGlobal(at));
        // The event goes to the viewport because cursorRect answers in viewport coordinates.
        // sendEvent returns after the event was handled, so the menu can be looked up at once.
        // Without a menu findChild gives null, which the callers check.
        QApplication::sendEvent(editor->viewport(), &event);
        return editor->findChild<QMenu*>("BesediloContextMenu");
    }
    void pressF7() { QTest::keyClick(form, Qt::Key_F7); }

    // These belong to the form that SetUp found. A test that deletes the form and builds another
    // must not use them afterwards, but look the widgets up again.
    QTextEdit* editor = nullptr;
    SubtitleView *out = nullptr, *in = nullptr;
};

TEST_F(SpellingTest, MenusOfferTheInstalledLanguagesAndTheSearch) {
    // View: the Spelling submenu after Character Encoding.
    const QList<QAction*> view = find<QMenu>("View1")->actions();
    ASSERT_GE(view.size(), 2);
    EXPECT_EQ(view.back()->objectName(), "Spelling1Action");
    EXPECT_EQ(view.back()->text(), "Spelling");
    EXPECT_EQ(view[view.size() - 2]->objectName(), "CharacterEncoding1Action");

    const QList<QAction*> items = find<QMenu>("Spelling1")->actions();
    // At least None, a separator and the two languages; other installed dictionaries may add more.
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items[0]->objectName(), "SpellingNone");
    EXPECT_EQ(items[0]->text(), "None");
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(action("Spelling_en_US")->text(), "American English (en_US)");
    EXPECT_EQ(action("Spelling_sl_SI")->text(), QString::fromUtf8("slovenščina (sl_SI)"));
    for (QAction* a : items)
        if (!a->isSeparator()) {
            EXPECT_TRUE(a->isCheckable()) << a->objectName().toStdString();
        }
    // The C locale has no dictionary: None at start.
    EXPECT_TRUE(action("SpellingNone")->isChecked());

    // Edit: Undo, Redo and a separator, the three items, a separator, then Find Next
    // Misspelling on F7.
    const QList<QAction*> edit = find<QMenu>("Edit1")->actions();
    // The exact count guards the fixed indexes below, so an item added to this menu has to be
    // entered here as well.
    ASSERT_EQ(edit.size(), 8);
    EXPECT_EQ(edit[0]->objectName(), "mundo");
    EXPECT_EQ(edit[1]->objectName(), "mredo");
    EXPECT_EQ(edit[2]->objectName(), "N10");
    EXPECT_TRUE(edit[2]->isSeparator());
    EXPECT_EQ(edit[5]->objectName(), "mdel");
    EXPECT_TRUE(edit[6]->isSeparator());
    EXPECT_EQ(edit[7]->objectName(), "FindMisspelling1");
    EXPECT_EQ(edit[7]->text(), "Find &Next Misspelling");
    EXPECT_EQ(edit[7]->shortcut(), QKeySequence(Qt::Key_F7));
}

TEST_F(SpellingTest, StartsInTheSystemLanguageWhenItHasADictionary) {
    delete form;
    // The locale is read while the windows are being built, so it has to be set before
    // CreateWindows; the form from SetUp had already made its choice.
    QLocale::setDefault(QLocale("sl_SI"));
    windows = lintaro::CreateWindows(dialogs);
    form = windows.Form1;
    EXPECT_TRUE(action("Spelling_sl_SI")->isChecked());
    EXPECT_FALSE(action("SpellingNone")->isChecked());
}

TEST_F(SpellingTest, WithoutDictionariesTheMenuSaysSo) {
    delete form;
    QTemporaryDir empty;
    // Points the search at an empty folder, so the test gives the same result on a machine that
    // has dictionaries.
    lintaro::OverrideDictionaryFolders(QStringList{empty.path()});
    windows = lintaro::CreateWindows(dialogs);
    form = windows.Form1;
    // The override applies to the whole process and is lifted as soon as the windows exist. The
    // checks that follow therefore also show that the menu was filled during creation.
    lintaro::OverrideDictionaryFolders(std::nullopt);
    const QList<QAction*> items = find<QMenu>("Spelling1")->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], action("SpellingNone"));
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->objectName(), "SpellingNoDictionaries");
    EXPECT_EQ(items[2]->text(), "No dictionaries are installed");
    EXPECT_FALSE(items[2]->isEnabled());
    // A row with a misspelling is there, so only the lack of a language can keep the search
    // disabled.
    setDestination(withTexts({"tset"}));
    EXPECT_FALSE(action("FindMisspelling1")->isEnabled());
}

// Ranges are positions in the whole document. In the first case the control code fills 10 to 14,
// so "speling" starts at 15. In the second the line break is at 23, "next" starts at 24 and "lnie"
// at 29, while "007" and "B52s" are passed over for their digits.
TEST_F(SpellingTest, UnderlinesTheMisspeltWordsOfEachLanguage) {
    struct Case {
        const char* language;
        QString text;
        std::vector<std::pair<int, int>> ranges;
    } cases[] = {
        {"Spelling_en_US", "A tset of {y:i}speling", {{2, 4}, {15, 7}}},
        {"Spelling_en_US", "Agent 007 and B52s wrte\nnext lnie", {{19, 4}, {29, 4}}},
        {"Spelling_en_US", "{c:$0000FF}Color codes aside", {}},
        {"Spelling_sl_SI", QString::fromUtf8("Jutri začne šola\nžena zacne"), {{22, 5}}},
        {"Spelling_sl_SI", QString::fromUtf8("Žena in hiša"), {}},
        {"SpellingNone", "A tset of speling", {}},
    };
    for (const Case& c : cases) {
        choose(c.language);
        editor->setPlainText(c.text);
        EXPECT_EQ(Underlined(editor), c.ranges) << c.language << " " << c.text.toStdString();
    }
}

TEST_F(SpellingTest, SlovenianInWindows1250IsUnderlinedAsShown) {
    // The code page comes first, so that the row's bytes are read as Windows-1250 from the start.
    chooseCodePage("Windows-1250");
    // "Začne šola, žena ne zacne" in Windows-1250: č E8, š 9A, ž 9E.
    setDestination({{"10", "20",
                     "Za\xe8ne \x9aola,|\x9e"
                     "ena ne zacne"}});
    choose("Spelling_sl_SI");
    selectRow(0);
    // The words with č, š and ž pass only if the bytes were decoded rightly; "zacne", without its
    // caron, is the one real misspelling.
    EXPECT_EQ(UnderlinedWords(editor), QStringList{"zacne"});
    EXPECT_EQ(editor->toPlainText(), QString::fromUtf8("Začne šola,\nžena ne zacne"));
}

TEST_F(SpellingTest, UnderliningIsNoEditAndTheLanguageSwitchUnderlinesAgain) {
    setDestination(withTexts({"The house is hiša"}));
    selectRow(0);
    click("Button6"); // Delete: Modify disabled, the editor keeps the row's text
    // These two checks set the starting point: with Modify disabled and no undo steps, a change in
    // either later on can come only from the underlining.
    ASSERT_FALSE(enabled("Button5"));
    ASSERT_EQ(editor->document()->availableUndoSteps(), 0);
    // Created after the setup, so it counts only the signals sent by the language switches.
    QSignalSpy changed(editor, &QTextEdit::textChanged);

    choose("Spelling_en_US");
    EXPECT_EQ(UnderlinedWords(editor), QStringList{QString::fromUtf8("hiša")});
    choose("Spelling_sl_SI");
    // The same text turns over: the English words are now the unknown ones and "hiša" is right.
    // The old underline has to go as well.
    EXPECT_EQ(UnderlinedWords(editor), (QStringList{"The", "house", "is"}));
    choose("SpellingNone");
    EXPECT_TRUE(Underlined(editor).empty());
    // Gives delayed events a chance to arrive before the signals are counted.
    QApplication::processEvents();

    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(enabled("Button5"));
    EXPECT_EQ(editor->document()->availableUndoSteps(), 0);
    EXPECT_FALSE(editor->document()->isModified());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SpellingTest, TypingUnderlinesAsTheUserGoesAndIsAnEditAsAlways) {
    choose("Spelling_en_US");
    showActive();
    editor->setFocus();
    QTest::keyClicks(editor, "a tset");
    EXPECT_EQ(UnderlinedWords(editor), QStringList{"tset"});
    EXPECT_TRUE(enabled("Button5"));
    // Three backspaces cut "a tset" to "a t", and the typing below makes it "a test fine". The
    // underline must go once the word is right.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, "est fine");
    EXPECT_EQ(editor->toPlainText(), "a test fine");
    EXPECT_TRUE(Underlined(editor).empty());
}

TEST_F(SpellingTest, ASuggestionReplacesTheWordAsOneUndoableEdit) {
    choose("Spelling_en_US");
    setDestination(withTexts({"One|a tset here"}));
    selectRow(0);
    // Deleting the row leaves its text in the editor and Modify disabled, so a later enabling is
    // the work of the suggestion.
    click("Button6");
    ASSERT_FALSE(enabled("Button5"));
    // The count need not be zero here; the undo at the end has to return to just this number.
    const int steps = editor->document()->availableUndoSteps();

    // "One" and the line break fill 0 to 3 and "a " fills 4 and 5, so "tset" spans 6 to 9 and
    // position 7 is its 's'.
    QMenu* menu = contextMenuAt(7); // inside "tset" on the second line
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    int suggestions = 0;
    // Counts the suggestions at the top of the menu. The size is tested first, so a menu of
    // nothing but suggestions does not run past its end.
    while (suggestions < actions.size() &&
           actions[suggestions]->objectName() == "SpellingSuggestion")
        ++suggestions;
    ASSERT_GE(suggestions, 1);
    EXPECT_LE(suggestions, 6);
    // Ignore All, the separator and at least one usual item must follow the suggestions, which
    // makes the three indexes below valid.
    ASSERT_GE(actions.size(), suggestions + 3);
    EXPECT_EQ(actions[suggestions]->text(), "Ignore All");
    EXPECT_TRUE(actions[suggestions + 1]->isSeparator());
    // Then the editor's usual items.
    EXPECT_FALSE(actions[suggestions + 2]->objectName().startsWith("Spelling"));
    // Looked up by its text, since the place of "test" among the suggestions is up to the
    // dictionary.
    QAction* test = nullptr;
    for (int i = 0; i < suggestions; ++i)
        if (actions[i]->text() == "test") test = actions[i];
    ASSERT_NE(test, nullptr);

    // Triggered before the menu is closed, because a closed menu is deleted and its actions go
    // with it.
    test->trigger();
    menu->close();
    EXPECT_EQ(editor->toPlainText(), "One\na test here");
    EXPECT_TRUE(Underlined(editor).empty());
    EXPECT_TRUE(enabled("Button5")); // a change like any typing
    EXPECT_GT(editor->document()->availableUndoSteps(), steps);
    form->UndoButtonClick(); // one undo takes the whole replacement back
    EXPECT_EQ(editor->toPlainText(), "One\na tset here");
    EXPECT_EQ(editor->document()->availableUndoSteps(), steps);
}

TEST_F(SpellingTest, SlovenianSuggestionsAndAPlainMenuAwayFromMisspeltWords) {
    choose("Spelling_sl_SI");
    editor->setPlainText("Kdo zacne");
    // "zacne" starts at 4, so position 6 is its 'c'.
    QMenu* menu = contextMenuAt(6);
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* a : menu->actions())
        if (a->objectName() == "SpellingSuggestion") texts << a->text();
    EXPECT_THAT(texts, ::testing::Contains(QString::fromUtf8("začne")));
    menu->close();
    // Without this the next lookup by name could still find the first menu with its suggestions.
    QApplication::processEvents(); // the closed menu deletes itself

    menu = contextMenuAt(1); // "Kdo" is a word
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
        EXPECT_FALSE(a->objectName().startsWith("Spelling")) << a->text().toStdString();
    menu->close();
}

TEST_F(SpellingTest, IgnoreAllAcceptsTheWordForTheRestOfTheRun) {
    choose("Spelling_en_US");
    editor->setPlainText("tset and tset, wrte");
    // Created after the text is set, so it counts nothing but what Ignore All does.
    QSignalSpy changed(editor, &QTextEdit::textChanged);
    QMenu* menu = contextMenuAt(1);
    ASSERT_NE(menu, nullptr);
    QAction* ignore = menu->findChild<QAction*>("SpellingIgnoreAll");
    ASSERT_NE(ignore, nullptr);
    ignore->trigger();
    menu->close();
    // Both places of "tset" lose their underline at once, without new text being set, while the
    // other misspelling keeps its own.
    EXPECT_EQ(UnderlinedWords(editor), QStringList{"wrte"});
    EXPECT_EQ(changed.count(), 0);
    editor->setPlainText("another tset");
    EXPECT_TRUE(Underlined(editor).empty());

    // The pass passes over it too.
    setDestination(withTexts({"a tset", "wrte"}));
    form->FindMisspelling1Click();
    // Row 0 holds only the ignored word, so the search must go on to row 1.
    EXPECT_EQ(out->selectedRow(), 1);
}

TEST_F(SpellingTest, FindNextMisspellingWalksTheListLikeFindNext) {
    // The source list gets as many rows as the destination, so that the matching row can be
    // selected there too.
    setSource(withTexts({"one", "two", "three", "four", "five"}));
    setDestination(withTexts({"All good", "Fine|words", "A tset here", "Good", "Bad wrng"}));
    showActive();
    EXPECT_FALSE(action("FindMisspelling1")->isEnabled()); // None
    choose("Spelling_en_US");
    ASSERT_TRUE(action("FindMisspelling1")->isEnabled());

    pressF7(); // no row selected: from the first row
    EXPECT_EQ(out->selectedRow(), 2);
    EXPECT_EQ(in->selectedRow(), 2);
    EXPECT_EQ(form->panelText(0), "Misspelt word 'tset' in line 3.");
    EXPECT_EQ(form->panelText(1), "SLine=3");
    EXPECT_EQ(form->panelText(2), "DLine=3");
    EXPECT_EQ(find<QLineEdit>("zac")->text(), "30");
    EXPECT_EQ(editor->toPlainText(), "A tset here");
    // The word found is also selected in the editor, ready to be typed over.
    EXPECT_EQ(editor->textCursor().selectedText(), "tset");

    // Goes on from the selected row: "Good" in row 3 is passed and row 4 holds "wrng".
    pressF7();
    EXPECT_EQ(out->selectedRow(), 4);
    EXPECT_EQ(form->panelText(0), "Misspelt word 'wrng' in line 5.");
    EXPECT_EQ(editor->textCursor().selectedText(), "wrng");

    pressF7(); // past the last row: a box, and nothing changes
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MsgKind::Information);
    EXPECT_EQ(dialogs.messages[0].caption, "Information");
    EXPECT_EQ(dialogs.messages[0].text, kNoMore);
    EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::Ok);
    // A search that finds nothing keeps the last hit selected and its message in the panel.
    EXPECT_EQ(out->selectedRow(), 4);
    EXPECT_EQ(form->panelText(0), "Misspelt word 'wrng' in line 5.");
    // An override cursor set during the search has to be taken back on this path as well, or it
    // would stay on the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SpellingTest, F7WorksFromTheHelpWindow) {
    setDestination(withTexts({"fine", "a tset"}));
    choose("Spelling_en_US");
    showActive();
    action("SomeHelp1")->trigger();
    QApplication::setActiveWindow(windows.helpform);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.helpform));
    // The key goes to the help window, yet the row must change in the main one, so the shortcut
    // has to reach beyond its own window.
    QTest::keyClick(windows.helpform, Qt::Key_F7);
    EXPECT_EQ(out->selectedRow(), 1);
    EXPECT_EQ(form->panelText(0), "Misspelt word 'tset' in line 2.");
    windows.helpform->close();
}

TEST_F(SpellingTest, FindNextMisspellingInSlovenianRowsAndWithoutTheirText) {
    chooseCodePage("Windows-1250");
    setDestination({{"10", "20", "Za\xe8ne \x9aola"},
                    {"30", "40",
                     "\x9e"
                     "ena|ne zacne"}});
    choose("Spelling_sl_SI");
    // With the box unchecked the editor stays empty, so the word in the message can come only from
    // the row itself.
    find<QCheckBox>("ct")->setChecked(false); // the editor is not loaded
    form->FindMisspelling1Click();
    // Both words of row 0 are right once decoded as Windows-1250; read in another code page they
    // could stop the search there.
    EXPECT_EQ(out->selectedRow(), 1);
    EXPECT_EQ(form->panelText(0), "Misspelt word 'zacne' in line 2.");
    EXPECT_EQ(editor->toPlainText(), "");
}

TEST_F(SpellingTest, FindNextMisspellingIsDisabledWithoutLanguageOrRows) {
    QAction* item = action("FindMisspelling1");
    choose("Spelling_en_US");
    EXPECT_FALSE(item->isEnabled()); // empty list
    setDestination(withTexts({"tset"}));
    EXPECT_TRUE(item->isEnabled());
    choose("SpellingNone");
    EXPECT_FALSE(item->isEnabled());
    showActive();
    // The key must be as dead as the disabled item: no row is selected and no message box appears,
    // though "tset" is in the list.
    pressF7();
    EXPECT_EQ(out->selectedRow(), -1);
    EXPECT_TRUE(dialogs.messages.empty());
    choose("Spelling_en_US");
    selectRow(0);
    click("Button6"); // the last row goes
    // The language is still chosen, so it is the emptied list that disables the item, and it must
    // do so right after the deletion.
    EXPECT_FALSE(item->isEnabled());
}
