// Work that cannot be lost and states that tell the truth: Load as a step of the history, a
// destination that fails to load, Undo and Redo beside the text fields' own typing, commands that
// change nothing, Apply new LB stopped half-way, the edit fields across code pages, each list's
// own code page, a file name in bytes that are no UTF-8, and the commands' enabled states.
#include "../core/saved_bytes.h"
#include "form_fixture.h"

#include "lists/subtitle_view.h"
#include "platform/byte_text.h"
#include "platform/command_line.h"
#include "platform/row_progress.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace lintaro {
namespace {

QString fixture(const char* name) {
    return QString(LINTARO_FIXTURES "/") + name;
}

std::u16string U16(const QString& s) {
    return s.toStdU16String();
}

class NothingLostTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        out = find<SubtitleView>("OutPrint");
        editor = find<QTextEdit>("Besedilo");
        zac = find<QLineEdit>("zac");
        showActive();
    }
    void apply() {
        if (form->outModel()->count() > 0) dialogs.answers.push_back(MsgAnswer::Yes);
        click("Button3");
    }
    void clickRow(int row) {
        QTest::mouseClick(out->viewport(), Qt::LeftButton, Qt::NoModifier,
                          out->visualRect(out->model()->index(row, 1)).center());
    }
    QString cell(SubtitleModel* model, int row) const {
        return model->data(model->index(row, 2), Qt::DisplayRole).toString();
    }
    // The Edit menu's item as it reads when the menu opens.
    QAction* editItem(const char* name) {
        emit find<QMenu>("Edit1")->aboutToShow();
        return action(name);
    }
    void undo() { action("mundo")->trigger(); }
    void redo() { action("mredo")->trigger(); }
    bool enabled(const char* button) { return find<QPushButton>(button)->isEnabled(); }
    QString file(const char* name, const char* bytes) {
        const QString path = tmp.filePath(name);
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        return path;
    }

    // What a Load or Load Destination may change.
    struct Lists {
        std::vector<SubtitleRow> src, dst;
        QString srcPage, dstPage, title, saveFile;
        int selected;
        friend bool operator==(const Lists&, const Lists&) = default;
    };
    Lists lists() const {
        return {source(),
                destination(),
                form->inModel()->codePage(),
                form->outModel()->codePage(),
                form->windowTitle(),
                form->saveDialogState().fileName,
                out->selectedRow()};
    }

    QTemporaryDir tmp;
    SubtitleView* out = nullptr;
    QTextEdit* editor = nullptr;
    QLineEdit* zac = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Load is one step

TEST_F(NothingLostTest, UndoOfLoadGivesBackBothListsTheirCodePagesCaptionAndSelection) {
    const QString original = fixture("codepage/fr_windows1252.sub");
    const QString translation = fixture("codepage/sl_windows1250.sub");
    load(original);
    loadDestination(translation);
    clickRow(1);
    const Lists before = lists();
    ASSERT_EQ(before.srcPage, "Windows-1252");
    ASSERT_EQ(before.dstPage, "Windows-1250");

    const QString other = fixture("codepage/pl_iso88592.sub");
    load(other); // no question, as always
    EXPECT_TRUE(dialogs.messages.empty());
    const Lists loaded = lists();
    EXPECT_TRUE(loaded.dst.empty());
    EXPECT_EQ(loaded.title, "Lintaro [" + other + "]");
    EXPECT_EQ(editItem("mundo")->text(), "&Undo Load");

    undo();
    EXPECT_EQ(lists(), before);
    EXPECT_EQ(U16(cell(form->outModel(), 1)), u"Čakal sem te pred šolo|vso noč.");
    EXPECT_EQ(CurrentCodePage(), "Windows-1250");
    EXPECT_EQ(form->openDialogState().fileName, original);
    EXPECT_EQ(form->panelText(0), QString("Undone: Load (%1 rows).").arg(before.src.size()));
    EXPECT_EQ(editItem("mredo")->text(), "&Redo Load");
    // The steps before the Load are still there.
    EXPECT_EQ(editItem("mundo")->text(), "&Undo Load Destination");

    redo();
    EXPECT_EQ(lists(), loaded);
    EXPECT_EQ(form->openDialogState().fileName, other);
}

// A Load whose file does not parse empties both lists as before, as one step Undo takes back;
// the first Load undone gives the window of the start back.
TEST_F(NothingLostTest, ALoadThatDoesNotParseIsAStepToo) {
    const QString original = fixture("codepage/fr_windows1252.sub");
    load(original);
    apply();
    clickRow(2);
    const Lists before = lists();

    const QString bad = fixture("files/bad_third_line.sub");
    dialogs.answers.push_back(MsgAnswer::No);
    load(bad);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(source().empty());
    EXPECT_TRUE(destination().empty());
    EXPECT_EQ(form->windowTitle(), "Lintaro [" + bad + "]");
    EXPECT_EQ(editItem("mundo")->text(), "&Undo Load");

    undo();
    EXPECT_EQ(lists(), before);
    undo(); // Apply
    undo(); // the first Load
    EXPECT_TRUE(source().empty());
    EXPECT_EQ(form->windowTitle(), "Lintaro - Advanced Subtitle Editor");
    EXPECT_FALSE(enabled("Button3"));
    EXPECT_FALSE(editItem("mundo")->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// A destination that fails to load

TEST_F(NothingLostTest, AFailedLoadDestinationChangesNothingAndSaysWhy) {
    load(fixture("codepage/fr_windows1252.sub"));
    loadDestination(fixture("codepage/sl_windows1250.sub"));
    clickRow(3);
    struct Case {
        const char* name;
        QString file;
        QString says;
    } cases[] = {
        {"missing", tmp.filePath("missing.sub"), tmp.filePath("missing.sub")},
        {"does not parse", fixture("files/bad_third_line.sub"),
         "Error occured in line: 3\rLine text: {10} Hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        const Lists before = lists();
        const QString status = form->panelText(0);
        const std::size_t steps = form->listHistory().size();
        loadDestination(c.file);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages[0].text.contains(c.says))
            << dialogs.messages[0].text.toStdString();
        EXPECT_EQ(lists(), before);
        EXPECT_EQ(form->panelText(0), status);
        EXPECT_EQ(form->listHistory().size(), steps);
        EXPECT_TRUE(enabled("Button6"));
    }
}

// ---------------------------------------------------------------------------------------------
// Undo and Redo beside the fields' own typing

TEST_F(NothingLostTest, TheMenusUndoAndRedoTakeTheFocusedFieldsTypingFirst) {
    setSource(withTexts({"alpha", "beta", "gamma"}));
    setDestination(withTexts({"alpha", "beta", "gamma"}));
    clickRow(2);
    click("Button6");
    const std::string deleted = SavedBytes(form->outModel()->list());
    auto* offset = find<QLineEdit>("offsettext");
    offset->setFocus();
    QTest::keyClicks(offset, "12");
    ASSERT_EQ(offset->text(), "012");

    // The menu by mouse: the field's typing goes first, the items say no step.
    EXPECT_EQ(editItem("mundo")->text(), "&Undo");
    undo();
    const QString undone = offset->text();
    EXPECT_NE(undone, "012");
    EXPECT_EQ(SavedBytes(form->outModel()->list()), deleted);
    EXPECT_EQ(editItem("mredo")->text(), "&Redo");
    redo();
    EXPECT_EQ(offset->text(), "012");
    while (offset->isUndoAvailable())
        undo();
    EXPECT_EQ(offset->text(), "0");
    EXPECT_EQ(SavedBytes(form->outModel()->list()), deleted);
    EXPECT_EQ(editItem("mundo")->text(), "&Undo Delete");
    undo(); // nothing of its own left: the lists' step
    EXPECT_NE(SavedBytes(form->outModel()->list()), deleted);

    // Ctrl+Y redoes the field's own typing first, as Ctrl+Shift+Z does.
    for (const Qt::KeyboardModifiers redoKey :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        offset->setFocus();
        const std::string list = SavedBytes(form->outModel()->list());
        QTest::keyClick(offset, Qt::Key_7);
        const QString typed = offset->text();
        QTest::keyClick(offset, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_NE(offset->text(), typed);
        QTest::keyClick(offset, redoKey == Qt::ControlModifier ? Qt::Key_Y : Qt::Key_Z, redoKey);
        EXPECT_EQ(offset->text(), typed);
        EXPECT_EQ(SavedBytes(form->outModel()->list()), list);
    }
}

// ---------------------------------------------------------------------------------------------
// Commands that change nothing

TEST_F(NothingLostTest, ACommandThatChangesNothingIsNoStepAndKeepsTheRedoSide) {
    struct Case {
        const char* name;
        std::vector<SubtitleRow> rows;
        int row;           // the row stored back
        int selectedAfter; // the row Modify moves on to
    } cases[] = {
        {"a row in the middle", withTexts({"alpha", "beta|two", "gamma"}), 1, 2},
        {"the last row", withTexts({"alpha", "beta", "gamma|two"}), 2, -1},
        {"the only row", withTexts({"alpha|two"}), 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setDestination(c.rows);
        form->listHistory().clear();
        // A step to redo: Add, undone.
        zac->setText("1000");
        editor->setPlainText("added");
        click("Button4");
        undo();
        ASSERT_TRUE(action("mredo")->isEnabled());
        const std::string before = SavedBytes(form->outModel()->list());

        clickRow(c.row);
        QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier); // Modify, as stored
        EXPECT_EQ(SavedBytes(form->outModel()->list()), before);
        EXPECT_EQ(out->selectedRow(), c.selectedAfter);
        EXPECT_EQ(form->listHistory().undoCount(), 0u);
        EXPECT_EQ(editItem("mredo")->text(), "&Redo Add");
    }
    // Replace All that writes each match as it was.
    setDestination(withTexts({"alpha", "beta"}));
    clickRow(0);
    click("Button8");
    auto* dialog = find<QDialog>("zamenjaj");
    dialog->findChild<QLineEdit*>("FindText")->setText("a");
    dialog->findChild<QLineEdit*>("ReplaceText")->setText("a");
    QTest::mouseClick(dialog->findChild<QPushButton*>("ReplaceAllButton"), Qt::LeftButton);
    EXPECT_EQ(form->listHistory().undoCount(), 0u);
    EXPECT_EQ(editItem("mredo")->text(), "&Redo Add");
}

// ---------------------------------------------------------------------------------------------
// Apply new LB runs alone

class ApplyAloneTest : public NothingLostTest {
protected:
    void SetUp() override {
        NothingLostTest::SetUp();
        RowProgress::setTimes(0, 0); // the progress window at once, and events at each look
        std::vector<SubtitleRow> rows;
        for (int i = 0; i < 5000; ++i)
            rows.push_back({std::to_string(10 * i), std::to_string(10 * i + 5), "one|two"});
        setSource(rows);
        setDestination(rows);
        find<QCheckBox>("discardlb")->setChecked(true);
    }
    void TearDown() override {
        RowProgress::setTimes(1000, 100);
        NothingLostTest::TearDown();
    }
    // Presses Apply new LB and, once its progress window shows, runs `meanwhile` in it.
    void applyNewLineBreaks(const std::function<void(QWidget*)>& meanwhile) {
        bool ran = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (ran || !modal || modal->objectName() != "ApplyProgress") return;
            ran = true;
            meanwhile(modal);
        });
        poll.start(0);
        click("Button2");
        EXPECT_TRUE(ran);
    }
};

TEST_F(ApplyAloneTest, EscapeOrCancelStopsItAndLeavesTheDestinationAsItWas) {
    const std::string before = SavedBytes(form->outModel()->list());
    for (const char* how : {"Escape", "Cancel"}) {
        SCOPED_TRACE(how);
        applyNewLineBreaks([&](QWidget* progress) {
            QTest::keyClick(progress, Qt::Key_Z, Qt::ControlModifier); // waits for the run
            if (std::string(how) == "Escape")
                QTest::keyClick(progress, Qt::Key_Escape);
            else
                QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        });
        QCoreApplication::processEvents();
        EXPECT_EQ(SavedBytes(form->outModel()->list()), before);
        EXPECT_EQ(form->listHistory().size(), 0u);
        EXPECT_EQ(form->panelText(0),
                  "Apply new LB was stopped: the destination list is as it was.");
    }
}

// A key pressed while it runs reaches no command then; Ctrl+Z waits and takes it back after.
TEST_F(ApplyAloneTest, TheWindowTakesNoInputAndUndoWaitsForTheEnd) {
    const std::string before = SavedBytes(form->outModel()->list());
    clickRow(0);
    applyNewLineBreaks([&](QWidget* progress) {
        QTest::keyClick(editor, Qt::Key_Delete, Qt::ControlModifier); // Delete's key
        QTest::mouseClick(find("Button6"), Qt::LeftButton);
        QTest::keyClick(progress, Qt::Key_Z, Qt::ControlModifier);
    });
    EXPECT_EQ(form->outModel()->count(), 5000u);
    EXPECT_NE(SavedBytes(form->outModel()->list()), before);
    QCoreApplication::processEvents();
    EXPECT_EQ(SavedBytes(form->outModel()->list()), before);
    EXPECT_EQ(form->panelText(0), "Undone: Apply new LB (5,000 rows).");
    EXPECT_EQ(editItem("mredo")->text(), "&Redo Apply new LB");
    EXPECT_EQ(form->listHistory().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Code pages

// What the edit fields hold stays as typed, whatever code page the destination takes.
TEST_F(NothingLostTest, TheEditFieldsKeepTheirLetters) {
    load(fixture("codepage/sl_windows1250.sub"));
    apply();
    clickRow(1);
    const QString typed = QString::fromUtf8("Čisto drugače");
    editor->setPlainText(typed);
    zac->setText(QString::fromUtf8("č"));
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a code page chosen", [&] { chooseCodePage("Windows-1252"); }},
        {"Load Destination", [&] { loadDestination(fixture("codepage/ru_windows1251.sub")); }},
        {"Apply", [&] { apply(); }},
        {"Automatic", [&] { action("EncodingAutomatic")->trigger(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        EXPECT_EQ(editor->toPlainText(), typed);
        EXPECT_EQ(zac->text(), QString::fromUtf8("č"));
    }
}

TEST_F(NothingLostTest, EachListHasItsOwnCodePage) {
    auto* menu = find<QMenu>("SourceCharacterEncoding1");
    EXPECT_EQ(menu->title(), "Source Character Encoding");
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 2 + OfferedCodePages().size());
    EXPECT_EQ(items[0], action("SourceEncodingAutomatic"));
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_EQ(action("SourceEncodingWindows1250")->text(), "Windows-1250");

    load(fixture("codepage/sl_windows1250.sub"));
    apply();
    const QString letters = QString::fromStdU16String(u"Čakal sem te pred šolo|vso noč.");
    EXPECT_EQ(items[0]->text(), "Automatic: Windows-1250");
    // The destination's page: the source shows its own letters still.
    chooseCodePage("Windows-1251");
    EXPECT_EQ(cell(form->inModel(), 1), letters);
    EXPECT_EQ(U16(cell(form->outModel(), 1)), u"Иakal sem te pred љolo|vso noи.");
    action("EncodingAutomatic")->trigger();
    EXPECT_EQ(cell(form->outModel(), 1), letters);
    // The source's page: the destination keeps its own.
    action("SourceEncodingWindows1251")->trigger();
    EXPECT_EQ(U16(cell(form->inModel(), 1)), u"Иakal sem te pred љolo|vso noи.");
    EXPECT_EQ(cell(form->outModel(), 1), letters);
    EXPECT_EQ(CurrentCodePage(), "Windows-1250");
    // A chosen page holds for the next source file; Automatic shows each file in its own.
    load(fixture("codepage/pl_iso88592.sub"));
    EXPECT_EQ(form->inModel()->codePage(), "Windows-1251");
    action("SourceEncodingAutomatic")->trigger();
    EXPECT_EQ(form->inModel()->codePage(), "ISO-8859-2");
    EXPECT_EQ(U16(cell(form->inModel(), 6)), u"Zażółć gęślą jaźń.|Zapytaj ojca, on wie.");
}

// ---------------------------------------------------------------------------------------------
// A file name that is no UTF-8

TEST_F(NothingLostTest, ADestinationNamedInBytesThatAreNoUtf8IsSavedBackToItself) {
    const std::string bytes = QFile::encodeName(tmp.path()).toStdString() + "/prevod\xE8\xFF.sub";
    // The dialog gives the proposed name back as it was given, or as its file list spells it.
    for (const char16_t shown : {u'\0', u'\uFFFD'}) {
        SCOPED_TRACE(int(shown));
        { std::ofstream(bytes, std::ios::binary) << "{1}{2}one\r\n{3}{4}two\r\n"; }
        const QString name = ArgumentToFileName(bytes);
        form->openFiles({fixture("codepage/ascii.sub"), name});
        ASSERT_EQ(destination().size(), 2u);
        clickRow(0);
        click("Button6");
        // The dialog proposes the file and the user keeps it: it comes back as the dialog
        // showed it.
        QString asShown = name;
        for (QChar& c : asShown)
            if (shown && c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) c = QChar(shown);
        save(asShown);
        EXPECT_EQ(dialogs.saveRequests.back().fileName, name);
        std::ifstream in(bytes, std::ios::binary);
        const std::string saved((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(saved, "{3}{4}two\r\n");
        // No second file beside it (Qt lists no name that is no UTF-8: the bytes are counted).
        const auto files = std::distance(
            std::filesystem::directory_iterator(QFile::encodeName(tmp.path()).toStdString()),
            std::filesystem::directory_iterator());
        EXPECT_EQ(files, 1);
        EXPECT_EQ(form->windowTitle(),
                  "Lintaro [" + fixture("codepage/ascii.sub") + "] -> [" + name + "]");
    }
    std::filesystem::remove(bytes); // the scratch folder cannot remove what Qt cannot name
}

// ---------------------------------------------------------------------------------------------
// Enabled states

TEST_F(NothingLostTest, CommandsAreEnabledAsTheStateTheyLeaveAllows) {
    struct Enabled {
        bool apply, copy, modify, remove;
        bool operator==(const Enabled&) const = default;
    };
    const auto now = [&] {
        return Enabled{enabled("Button3"), enabled("Button1"), enabled("Button5"),
                       enabled("Button6")};
    };
    const QString original = fixture("codepage/fr_windows1252.sub");
    const QString translation = fixture("codepage/sl_windows1250.sub");

    // No source yet: nothing to copy back to.
    loadDestination(translation);
    EXPECT_EQ(now(), (Enabled{false, false, false, false}));
    load(original);
    apply();
    clickRow(2);
    EXPECT_EQ(now(), (Enabled{true, true, true, true}));
    // New rows, none selected.
    loadDestination(translation);
    EXPECT_EQ(now(), (Enabled{true, true, false, false}));
    undo();
    EXPECT_EQ(out->selectedRow(), 2);
    EXPECT_EQ(now(), (Enabled{true, true, true, true}));
    redo();
    EXPECT_EQ(now(), (Enabled{true, true, false, false}));

    // A Load that does not parse: no source to apply.
    dialogs.answers.push_back(MsgAnswer::No);
    load(fixture("files/bad_third_line.sub"));
    EXPECT_EQ(now(), (Enabled{false, false, false, false}));
    undo();
    EXPECT_EQ(now(), (Enabled{true, true, false, false}));
    redo();
    EXPECT_EQ(now(), (Enabled{false, false, false, false}));
    // An empty destination has nothing to copy back.
    undo();
    undo(); // Load Destination
    undo(); // Apply
    EXPECT_TRUE(destination().empty());
    EXPECT_EQ(now(), (Enabled{true, false, false, false}));
}

} // namespace
} // namespace lintaro
