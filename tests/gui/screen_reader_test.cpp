// The main window as a screen reader's user meets it: every field named after its caption, panels
// that are panels, second keys for the Edit menu that a screen reader leaves alone, results spoken
// as they are written, a Tab into the destination list that keeps the typing, the ruler from the
// keyboard and the help text with a caret. Offscreen no client listens: the tests read Qt's
// accessible interfaces and the text the announcer last handed over.
#include "form_fixture.h"

#include "MyLintaro/keys_menu.h"
#include "about/about_form.h"
#include "help/help_form.h"
#include "platform/accessibility.h"
#include "tiskanje/print_form.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <QAbstractButton>
#include <QAccessibleActionInterface>

#include <map>
#include <set>

using lintaro::SubtitleView;
using lintaro::Thelpform;

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
QString nameOf(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QString("<none>");
}

} // namespace

class ScreenReaderTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        out = find<SubtitleView>("OutPrint");
        in = find<SubtitleView>("InPrint");
        editor = find<QTextEdit>("Besedilo");
        announcer = form->findChild<lintaro::Announcer*>("announcer");
        ASSERT_NE(announcer, nullptr);
    }
    void clickRow(SubtitleView* view, int row) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(row, 1)).center());
    }
    // What the screen reader is handed once the command is over.
    QString spoken() {
        QCoreApplication::processEvents();
        return announcer->spoken();
    }
    // Speaks something else, so that a text not spoken again is not taken for a new one.
    void hush() {
        announcer->announce("(hush)");
        spoken();
    }

    SubtitleView *in = nullptr, *out = nullptr;
    QTextEdit* editor = nullptr;
    lintaro::Announcer* announcer = nullptr;
};

TEST_F(ScreenReaderTest, EveryFieldIsNamedAfterTheCaptionBesideIt) {
    struct Case {
        const char* field;
        const char* caption;
    };
    const Case cases[] = {{"zac", "Start"},
                          {"konc", "End"},
                          {"Besedilo", "Text"},
                          {"secs", "Seconds"},
                          {"offsettext", "Frames"},
                          {"multiplytext", "Multiplier:"},
                          {"srcfr", "Source Framerate"},
                          {"dstfr", "Destination Framerate"}};
    std::set<QString> names;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(nameOf(find(c.field)), c.caption);
        names.insert(nameOf(find(c.field)));
    }
    EXPECT_EQ(names.size(), std::size(cases));
    // A framerate box keeps its name whatever it shows.
    find<QComboBox>("srcfr")->setEditText("25");
    EXPECT_EQ(nameOf(find("srcfr")), "Source Framerate");

    // The tool bar's buttons that show a picture are named after their hints; the linked ones
    // after their menu items.
    for (const char* button : {"CutButton", "CopyButton", "PasteButton", "UndoButton"})
        EXPECT_EQ(nameOf(find(button)), find(button)->toolTip()) << button;
    const std::pair<const char*, const char*> linked[] = {{"OpenButton", "Load from File..."},
                                                          {"SaveButton", "Save to File..."},
                                                          {"PrintButton", "Print Subtitles..."}};
    for (const auto& [button, caption] : linked)
        EXPECT_EQ(nameOf(find(button)), caption) << button;

    QWidget* banner = windows.aboutform->findChild<QWidget*>("PosojaNapis");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(nameOf(banner), "Lintaro banner");
    QWidget* listing = windows.PrintForm->findChild<QWidget*>("printtext");
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(nameOf(listing), "Listing to print");

    // The ruler's marker is a slider whose value is where the margin stands, in points.
    QAccessibleInterface* marker = accessible(find("RightInd"));
    EXPECT_EQ(marker->role(), QAccessible::Slider);
    EXPECT_EQ(marker->text(QAccessible::Name), "Right margin");
    ASSERT_NE(marker->valueInterface(), nullptr);
    EXPECT_EQ(marker->valueInterface()->currentValue().toInt(), 144);
    EXPECT_EQ(marker->text(QAccessible::Value), "144 points");
    EXPECT_EQ(marker->valueInterface()->minimumValue().toInt(), 0);

    // The spinners' arrows are named after their fields.
    for (const auto& [spinner, field] : {std::pair{"UpDown1", "Seconds"}, {"UpDown2", "Frames"}}) {
        QWidget* up = find(spinner)->findChild<QWidget*>("up");
        QWidget* down = find(spinner)->findChild<QWidget*>("down");
        ASSERT_TRUE(up && down);
        EXPECT_EQ(nameOf(up), QString("Increase %1").arg(field));
        EXPECT_EQ(nameOf(down), QString("Decrease %1").arg(field));
    }
}

TEST_F(ScreenReaderTest, LayoutPanelsArePanelsAndLinesSeparators) {
    for (const char* panel : {"Panel4", "applybackpanel", "applypanel", "OptionsPanel",
                              "TipkePanel", "Panel6", "Panel1", "Ruler"})
        EXPECT_EQ(accessible(find(panel))->role(), QAccessible::Pane) << panel;
    for (QWidget* window :
         {static_cast<QWidget*>(windows.helpform), static_cast<QWidget*>(windows.aboutform)}) {
        QWidget* panel = window->findChild<QWidget*>("Panel2");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(accessible(panel)->role(), QAccessible::Pane)
            << window->objectName().toStdString();
    }
    EXPECT_EQ(accessible(find("ToolButton5"))->role(), QAccessible::Separator);
    // The group boxes stay groupings.
    EXPECT_EQ(accessible(find("GroupBox1"))->role(), QAccessible::Grouping);
}

TEST_F(ScreenReaderTest, SecondKeysRunTheEditCommandsAndReachNoControl) {
    EXPECT_EQ(KeysText(action("mmod")), "Shift+Ins, Ctrl+Return");
    EXPECT_EQ(KeysText(action("madd")), "Ctrl+Ins, Ctrl+Shift+Return");
    EXPECT_EQ(KeysText(action("mdel")), "Ctrl+Del, Ctrl+Shift+Del");
    EXPECT_EQ(action("mmod")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Insert));

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::vector<std::string> texts; // the destination texts afterwards
        int selected;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::ControlModifier, {"a", "typed", "c"}, 2},
        {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, {"a", "typed", "c"}, 2},
        {Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, {"a", "typed", "b", "c"}, 2},
        {Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier, {"a", "c"}, 1},
    };
    showActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString());
        setDestination(withTexts({"a", "b", "c"}));
        clickRow(out, 1);
        editor->setFocus();
        editor->selectAll();
        QTest::keyClicks(editor, "typed");
        QTest::keyClick(editor, c.key, c.mods);
        std::vector<std::string> texts;
        for (const auto& row : destination())
            texts.push_back(row.text);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(out->selectedRow(), c.selected);
        // The key reached no control: the editor holds no new line.
        EXPECT_FALSE(editor->toPlainText().contains('\n'));
    }
}

TEST_F(ScreenReaderTest, StatusMessagesAndMovedRowsAreSpokenAsWritten) {
    showActive();
    setSource(withTexts({"one", "two", "three"}));
    form->Button3Click(); // Apply writes its message into panel 0
    EXPECT_FALSE(form->panelText(0).isEmpty());
    EXPECT_EQ(spoken(), form->panelText(0));

    // Modify from the editor selects the next row: the reader hears it, not the list's focus.
    clickRow(out, 0);
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, "uno");
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(spoken(), "Modified destination row 1. Destination row 2: 20, 25, two");
    // Add changes no selection and writes no message: the reader hears where the row went.
    find<QLineEdit>("zac")->setText("15");
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(spoken(), "Added as destination row 2.");
    // Delete of the last row leaves none selected, and says so.
    clickRow(out, 3);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(spoken().toStdString(), "Deleted destination row 4. The edit fields still hold the "
                                      "deleted row. No destination row is selected.");
    // Texts given during one command are spoken together, in their order.
    announcer->announce("first.");
    announcer->announce("second.");
    EXPECT_EQ(spoken(), "first. second.");
}

TEST_F(ScreenReaderTest, AListWithoutASelectedRowSaysSo) {
    setDestination(withTexts({"a", "b"}));
    showActive();
    QAccessibleInterface* table = accessible(out);
    EXPECT_EQ(table->text(QAccessible::Description), "No row selected");
    // With a row selected it reads that whole row: a screen reader entering the list hears
    // more than the cell it lands on.
    clickRow(out, 1);
    EXPECT_EQ(table->text(QAccessible::Description), "Row 2 selected: 20, 25, b");
    in->setFocus();
    out->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(table->text(QAccessible::Description), "Row 2 selected: 20, 25, b");
}

TEST_F(ScreenReaderTest, ATabIntoTheDestinationListKeepsTheTyping) {
    setSource(withTexts({"one", "two"}));
    setDestination(withTexts({"a", "b"}));
    showActive();
    struct Case {
        const char* from;
        Qt::KeyboardModifiers mods;
    };
    for (const Case& c : {Case{"InPrint", Qt::NoModifier}, Case{"offsettext", Qt::ShiftModifier}}) {
        SCOPED_TRACE(c.from);
        clickRow(out, 0);
        editor->setPlainText("typed, not stored");
        QWidget* from = find(c.from);
        from->setFocus();
        QTest::keyPress(from, Qt::Key_Tab, c.mods);
        ASSERT_TRUE(out->hasFocus());
        QTest::keyRelease(out, Qt::Key_Tab, c.mods);
        if (c.mods) QTest::keyRelease(out, Qt::Key_Shift);
        EXPECT_EQ(editor->toPlainText(), "typed, not stored");
        // Any key pressed in the list reloads, as before.
        QTest::keyClick(out, Qt::Key_Down);
        EXPECT_EQ(editor->toPlainText(), "b");
    }
}

TEST_F(ScreenReaderTest, TheRulerMarkerMovesFromTheKeyboardAsWhenDragged) {
    showActive();
    QAction* item = action("RulerMargin1");
    QWidget* marker = find("RightInd");
    EXPECT_FALSE(item->isEnabled()); // the marker is hidden
    click("newline");
    ASSERT_TRUE(item->isEnabled());
    editor->setFocus();
    item->trigger();
    ASSERT_TRUE(marker->hasFocus());

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int left;
        int indent;
    };
    // As a press on the marker's middle, a drag and a release: the grab offset is 5.
    for (const Case& c :
         {Case{Qt::Key_Left, Qt::NoModifier, 201, 181},
          Case{Qt::Key_Left, Qt::ShiftModifier, 191, 188},
          Case{Qt::Key_Home, Qt::NoModifier, 10, 324}, Case{Qt::Key_Left, Qt::NoModifier, 10, 324},
          Case{Qt::Key_End, Qt::NoModifier, 455, -10},
          Case{Qt::Key_PageUp, Qt::NoModifier, 445, -2}}) {
        QTest::keyClick(marker, c.key, c.mods);
        EXPECT_EQ(marker->x(), c.left);
        EXPECT_EQ(form->rightIndent(), c.indent);
        // The value grows to the right, from 0 at the left end, as the indent shrinks.
        EXPECT_EQ(accessible(marker)->valueInterface()->currentValue().toInt(), 324 - c.indent);
    }
    EXPECT_EQ(accessible(marker)->valueInterface()->maximumValue().toInt(), 334);
    QTest::keyClick(marker, Qt::Key_Escape);
    EXPECT_TRUE(editor->hasFocus());
    click("newline");
    EXPECT_FALSE(item->isEnabled());
}

TEST_F(ScreenReaderTest, TheHelpTextHasACaret) {
    form->SomeHelp1Click();
    auto* text = windows.helpform->findChild<QPlainTextEdit*>("Besedilo");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_TRUE(text->isReadOnly());
    text->setFocus();
    text->moveCursor(QTextCursor::Start);
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_GT(text->textCursor().position(), 0);           // the caret went down a line
    EXPECT_EQ(text->toPlainText(), Thelpform::HelpText()); // and changed nothing
    EXPECT_TRUE(Thelpform::HelpText().contains("Ctrl+Return - quick Modify"));
}

TEST_F(ScreenReaderTest, TheEditMenuNamesEveryKeyOfAnItem) {
    QMenu* edit = find<QMenu>("Edit1");
    QAccessibleInterface* menu = accessible(edit);
    ASSERT_NE(menu, nullptr);
    std::map<QString, QString> keys; // name -> accelerator
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        if (item && item->role() == QAccessible::MenuItem)
            keys[item->text(QAccessible::Name)] = item->text(QAccessible::Accelerator);
    }
    EXPECT_EQ(keys["Modify current line"], "Shift+Ins, Ctrl+Return");
    EXPECT_EQ(keys["Add current line"], "Ctrl+Ins, Ctrl+Shift+Return");
    EXPECT_EQ(keys["Delete current line"], "Ctrl+Del, Ctrl+Shift+Del");
    EXPECT_EQ(keys["Redo"], "Ctrl+Y, Ctrl+Shift+Z");
    EXPECT_EQ(keys["Undo"], "Ctrl+Z");
    // The item does what the menu's does, and says when it cannot.
    QAccessibleInterface* modify = accessible(action("mmod"));
    ASSERT_NE(modify->actionInterface(), nullptr);
    EXPECT_EQ(
        modify->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{"Shift+Ins, Ctrl+Return"});
    form->Edit1Click();
    EXPECT_TRUE(modify->state().disabled);
    // The menu shows the first key first.
    EXPECT_EQ(action("mmod")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
}

TEST_F(ScreenReaderTest, DeleteModifyAndUndoSayWhatTheyDid) {
    setDestination(withTexts({"a", "b", "c"}));
    showActive();
    // Delete: the next row is selected, but the fields keep the deleted one.
    clickRow(out, 1);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(spoken().toStdString(),
              "Deleted destination row 2. The edit fields still hold the deleted row. Selected, "
              "not loaded: destination row 2: 30, 35, c");
    EXPECT_EQ(editor->toPlainText(), "b");
    // Undo reads the row it selected, which it loaded.
    out->setFocus();
    QTest::keyClick(out, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(spoken().toStdString(), "Undone: Delete (line 2). Destination row 2: 20, 25, b");
    // In the list the key's release loads the row that Delete selects.
    QTest::keyClick(out, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(spoken().toStdString(), "Deleted destination row 2. Destination row 2: 30, 35, c");
    EXPECT_EQ(editor->toPlainText(), "c");
    QTest::keyClick(out, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(spoken().toStdString(), "Undone: Delete (line 2). Destination row 2: 20, 25, b");
    // Modify that moves the row says where it went; the row after it is loaded.
    clickRow(out, 0);
    find<QLineEdit>("zac")->setText("25");
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(spoken().toStdString(), "Modified destination row 2. Destination row 1: 20, 25, b");
}

TEST_F(ScreenReaderTest, RefusalsAreSpoken) {
    setDestination(withTexts({"a", "b"}));
    showActive();
    struct Case {
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* said;
    };
    const Case cases[] = {
        {"OutPrint", Qt::Key_Z, Qt::ControlModifier, "Nothing to undo."},
        {"OutPrint", Qt::Key_Y, Qt::ControlModifier, "Nothing to redo."},
        {"InPrint", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Nothing to redo."},
        {"Besedilo", Qt::Key_Delete, Qt::ControlModifier,
         "Delete is not available now: choose a destination row first."},
        {"OutPrint", Qt::Key_Insert, Qt::ShiftModifier,
         "Modify is not available now: choose a destination row first."},
        {"zac", Qt::Key_Return, Qt::ControlModifier,
         "Modify is not available now: choose a destination row first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        hush();
        QWidget* target = find(c.focus);
        target->setFocus();
        QTest::keyClick(target, c.key, c.mods);
        EXPECT_EQ(spoken(), c.said);
    }
    EXPECT_EQ(destination().size(), 2u);
    // Modify that finds nothing to store says why.
    clickRow(out, 0);
    find<QLineEdit>("zac")->clear();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(spoken().toStdString(), "Nothing to modify: the Start field is empty.");
    EXPECT_EQ(destination().size(), 2u);
    // Hiding and showing the options say so.
    click("Button7");
    EXPECT_EQ(spoken(), "Options hidden.");
    click("Button7");
    EXPECT_EQ(spoken(), "Options shown.");
}

TEST_F(ScreenReaderTest, EachStepOfASpinnerSpeaksTheValue) {
    showActive();
    auto* frames = find<QLineEdit>("offsettext");
    frames->setFocus();
    QTest::keyClick(frames, Qt::Key_Up);
    EXPECT_EQ(spoken(), "10");
    QTest::mouseClick(find("UpDown2")->findChild<QWidget*>("up"), Qt::LeftButton);
    EXPECT_EQ(spoken(), "20");
    // At the end of the range the step changes nothing and says where it stands.
    frames->setText("0");
    QTest::keyClick(frames, Qt::Key_Down);
    EXPECT_EQ(spoken(), "0");
}

TEST_F(ScreenReaderTest, TwoKeysReachTheTextAndTheDestinationList) {
    setDestination(withTexts({"a", "b"}));
    showActive();
    clickRow(out, 0);
    editor->setPlainText("typed");
    // Ctrl goes down where the focus is, the letter moves the focus, and the rest goes up there.
    const auto press = [](Qt::Key letter) {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(QApplication::focusWidget(), letter, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), letter, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
    };
    for (const char* from : {"InPrint", "offsettext", "srcfr", "Button7", "zac", "OutPrint"}) {
        SCOPED_TRACE(from);
        find(from)->setFocus();
        press(Qt::Key_T);
        EXPECT_TRUE(editor->hasFocus());
        press(Qt::Key_L);
        EXPECT_TRUE(out->hasFocus());
    }
    // Nothing was typed or reloaded on the way.
    EXPECT_EQ(editor->toPlainText().toStdString(), "typed");
    // No other key of the window is either of them.
    const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_T),
                                 QKeySequence(Qt::CTRL | Qt::Key_L)};
    for (QAction* a : form->findChildren<QAction*>())
        for (const QKeySequence& key : keys)
            EXPECT_FALSE(a->shortcuts().contains(key)) << a->objectName().toStdString();
    EXPECT_EQ(form->findChildren<QShortcut*>().size(), 2);
}
