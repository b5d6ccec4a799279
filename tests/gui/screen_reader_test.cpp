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
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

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

    // The ruler's marker is a slider whose value is the indent it stands for.
    QAccessibleInterface* marker = accessible(find("RightInd"));
    EXPECT_EQ(marker->role(), QAccessible::Slider);
    EXPECT_EQ(marker->text(QAccessible::Name), "Right margin");
    ASSERT_NE(marker->valueInterface(), nullptr);
    EXPECT_EQ(marker->valueInterface()->currentValue().toInt(), 176);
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
    EXPECT_EQ(spoken(), "Destination row 2: 20, 25, two");
    // Add changes no selection and writes no message: the reader hears where the row went.
    find<QLineEdit>("zac")->setText("15");
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(spoken(), "Added as destination row 2.");
    // Delete of the last row leaves none selected, and says so.
    clickRow(out, 3);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(spoken(), "No destination row is selected.");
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
    clickRow(out, 1);
    EXPECT_EQ(table->text(QAccessible::Description), "");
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
        EXPECT_EQ(accessible(marker)->valueInterface()->currentValue().toInt(), c.indent);
    }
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
