// Load, Save and Open Input File in Notepad, driven through the menu, the tool bar and the
// scripted dialogs; files are written to a temporary folder.
#include "../core/test_files.h"
#include "form_fixture.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using lintaro::FileChoice;
using lintaro::MsgAnswer;
using lintaro::MsgButtons;
using lintaro::MsgKind;
using lintaro::SubtitleRow;

namespace {

QString fixture(const char* name) {
    // The macro must expand to a string literal, because it is joined with "/files/" at compile
    // time.
    return QString(LINTARO_FIXTURES "/files/") + name;
}

// Replaces whatever the file held. The ASSERT macros leave this helper and not the calling test:
// after a failure the test is marked as failed but runs on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The tests compare the whole message, so its spelling and its \r line breaks have to match the
// form's text exactly. The line number counts from 1.
QString parseErrorText(int line, const QString& lineText) {
    return "This is either not a Subtitle file or corrupted Subtitle file. File cannot be opened. "
           "Sorry.\r\rError occured in line: " +
           QString::number(line) + "\rLine text: " + lineText +
           "\r\rShuld I open the file in Notepad so you will be able to fix, save and reopen it?";
}

QString extensionQuestion(const QString& name) {
    return "Filename does not have default MicroDVD subtitle extension (.sub) or has no "
           "extension.\rShuld I add '.sub' as extension to filename ('" +
           name + "' -> '" + name + ".sub')?";
}

const QString kNoSourceQuestion =
    "There is no Source Subtitle File opened. Shuld I let you open it?";

// The loading time varies, so the status is matched by a pattern: "4 lines of Subtitle file:
// /x/a.sub successfully loaded in 0:00:01 seconds." fits for 4 and /x/a.sub. The name is escaped
// because the dots in a path would otherwise match any character.
QRegularExpression loadedStatus(int lines, const QString& name) {
    return QRegularExpression("^" + QString::number(lines) +
                              " lines of Subtitle file: " + QRegularExpression::escape(name) +
                              " successfully loaded in \\d+:\\d\\d:\\d\\d seconds\\.$");
}

QString savedStatus(int lines, const QString& name) {
    return QString::number(lines) + " lines were successfully saved to file: " + name + ".";
}

// Lowers the largest file this process may write, so that a write fails for root as well.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so an object of this class should live no longer than
    // the one write it is meant to break.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write return an error instead, so this has to come before the limit is lowered.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // The soft limit alone is lowered. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The reverse order of the constructor: the limit goes back up while the signal is still
        // ignored, then the old handler returns.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A regular file whose reading fails part-way: its first 4096 bytes read as usual, and the next
// read fails with an I/O error. It lies on a small file system on a loop device that is cut short
// after the file's first block. Needs root and the usual tools (mke2fs, debugfs, losetup, mount);
// ready() tells whether it worked and why not.
class FileThatFailsAfter {
public:
    // Builds the file inside an ext2 image, mounts it read-only through a loop device and then
    // cuts the image short. On failure the object still exists and whyNot() holds the reason, so
    // the caller must ask ready() before it uses name().
    explicit FileThatFailsAfter(const std::string& firstBlock) {
        const std::string dir = folder_.path().string();
        const std::filesystem::path src = folder_ / "src";
        std::filesystem::create_directory(src);
        std::filesystem::create_directory(folder_ / "mnt");
        std::string bytes = firstBlock;
        // Three blocks of 4096 bytes, 12288 in all. The text passed in has to be shorter than one
        // block; the rest is filled with x and has no line end, so the last line runs across the
        // border where reading fails.
        bytes.resize(3 * 4096, 'x'); // the last line goes on past the first block
        lintaro::test::WriteBytes(src / "in.sub", bytes);
        // The order matters: the image is mounted while whole, then truncated just behind the
        // file's first block, and losetup -c makes the device take over the new size. If that
        // block were number 50, the image would keep 51 * 4096 = 208896 bytes. With set -e the
        // first failing command ends the script, and the output of all of them goes to the log.
        const std::string script = "set -e; cd '" + dir +
                                   "'; exec >log 2>&1\n"
                                   "mke2fs -q -t ext2 -b 4096 -d src image 1M\n"
                                   "first=$(debugfs -R 'blocks /in.sub' image | awk '{print $1}')\n"
                                   "losetup -f --show image > device\n"
                                   "mount -o ro \"$(cat device)\" mnt\n"
                                   "truncate -s $(( (first + 1) * 4096 )) image\n"
                                   "losetup -c \"$(cat device)\"\n";
        lintaro::test::WriteBytes(folder_ / "make.sh", script);
        // Loop devices and mounts need root, so the script is not even started for another user.
        if (::geteuid() != 0) {
            why_ = "it needs root";
        } else if (std::system(("sh '" + dir + "/make.sh'").c_str()) != 0) {
            // The script's log, with the message of the command that failed, becomes the reason
            // shown when the test is skipped.
            why_ = lintaro::test::ReadBytes(folder_ / "log");
        }
        device_ = lintaro::test::ReadBytes(folder_ / "device");
        // losetup ends its output with a newline, which would otherwise become part of the quoted
        // device name in the destructor's command.
        while (!device_.empty() && device_.back() == '\n')
            device_.pop_back();
    }
    ~FileThatFailsAfter() {
        const std::string dir = folder_.path().string();
        // Unmounted first, since a device cannot be fully released while a file system on it is
        // mounted. Errors are dropped, because the constructor may have stopped before the mount.
        // The folder is a member and is destroyed after this body, so the mount point still exists
        // here.
        std::system(("umount '" + dir + "/mnt' 2>/dev/null").c_str());
        if (!device_.empty()) std::system(("losetup -d '" + device_ + "' 2>/dev/null").c_str());
    }
    // A copy would unmount and detach the same device a second time.
    FileThatFailsAfter(const FileThatFailsAfter&) = delete;
    FileThatFailsAfter& operator=(const FileThatFailsAfter&) = delete;

    bool ready() const { return why_.empty(); }
    const std::string& whyNot() const { return why_; }
    // The path leads into the mounted image, so it can be read just as long as this object lives.
    QString name() const { return QString::fromStdString((folder_ / "mnt" / "in.sub").string()); }

private:
    lintaro::test::ScratchDir folder_;
    std::string device_, why_;
};

QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

// Drives the form through its menu, buttons and scripted dialogs. A test queues the answers first,
// runs a command, then checks the recorded requests and messages together with the lists, status
// and caption. A file dialog that finds no queued answer counts as cancelled.
class FilesTest : public FormTest {
protected:
    void SetUp() override {
        // The base class comes first: the tests reach the form through it. A failed ASSERT in
        // SetUp makes GoogleTest skip the test body, so no test runs without its folder.
        FormTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
    }

    QString path(const QString& leaf) const { return tmp.filePath(leaf); }

    void notepad() { action("OpenInputFileinNotepad1")->trigger(); }

    // Lists, caption, status and Apply as a command that fails or is cancelled must leave them.
    struct Snapshot {
        std::vector<SubtitleRow> source, destination;
        QString caption, status;
        bool applyEnabled;
        // The defaulted comparison covers every field, so a field added to the snapshot is
        // compared without further work, provided snapshot() fills it in the same order.
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    Snapshot snapshot() const {
        return {source(), destination(), form->windowTitle(), form->panelText(0),
                find<QPushButton>("Button3")->isEnabled()};
    }
    // The lists differ in length and content, two source rows and one destination row, so a list
    // that was cleared or swapped shows up. Some tests rely on these counts.
    void fillLists() {
        setSource(rows({{"1", "2", "src one"}, {"3", "4", "src two"}}));
        setDestination(rows({{"5", "6", "dest"}}));
    }

    QTemporaryDir tmp;
    // The texts are raw bytes of the file, not Unicode. Starts and ends are text as well: "030"
    // and "+100" have to keep the zero and the sign, and a missing end is an empty string. A hex
    // escape takes in every hex digit that follows it, so mind the next letter when changing
    // these.
    const std::vector<SubtitleRow> kLatin2Rows = {{"1", "25", "Dobr\xfd den|p\xf8\xedteli"},
                                                  {"030", "60", "\xaelu\xbbou\xe8k\xfd k\xf9\xf2"},
                                                  {"70", "", "\xa9\xe8\xfe|{a}"},
                                                  {"+100", "150", " konec a b"}};
};

TEST_F(FilesTest, LoadFillsTheSourceListAndLeavesTheRestOfTheWindowAlone) {
    fillLists();
    // Selecting a destination row and running its click handler fills the edit fields and the line
    // panels, so that there is something the load could wrongly change.
    find<lintaro::SubtitleView>("OutPrint")->selectRow(0);
    form->OutPrintClick();
    const QString line1 = form->panelText(1), line2 = form->panelText(2);
    const QString start = find<QLineEdit>("zac")->text();
    ASSERT_EQ(start, "5");
    dialogs.messages.clear();

    const QString name = fixture("latin2.sub");
    // The answer is queued before the click, because the scripted dialog takes it while the
    // command runs.
    dialogs.openAnswers.push_back(FileChoice{name, 0});
    QTest::mouseClick(find("OpenButton"), Qt::LeftButton);

    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    const auto& request = dialogs.openRequests[0];
    EXPECT_EQ(request.title, "Open MicroDVD Subtitle File");
    ASSERT_EQ(request.filters.size(), 3);
    EXPECT_TRUE(request.filters[0].startsWith("MicroDVD Subtitle File (*.sub)"));
    EXPECT_TRUE(request.filters[1].startsWith("Text Documents (*.txt)"));
    EXPECT_TRUE(request.filters[2].startsWith("All Files (*"));
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.filterIndex, 0);

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(source(), kLatin2Rows);
    // The destination row "5" is gone, yet the start field must still show 5: a load clears the
    // lists and leaves the edit fields.
    EXPECT_TRUE(destination().empty());
    EXPECT_TRUE(form->panelText(0).contains(loadedStatus(4, name)))
        << form->panelText(0).toStdString();
    EXPECT_EQ(form->windowTitle(), "Lintaro [" + name + "]");
    EXPECT_TRUE(find<QPushButton>("Button3")->isEnabled());
    EXPECT_EQ(form->panelText(1), line1);
    EXPECT_EQ(form->panelText(2), line2);
    EXPECT_EQ(find<QLineEdit>("zac")->text(), start);
    EXPECT_EQ(find<lintaro::SubtitleView>("InPrint")->selectedRow(), -1);
    EXPECT_EQ(find<lintaro::SubtitleView>("OutPrint")->selectedRow(), -1);
    EXPECT_TRUE(dialogs.editorStarts.empty());
}

TEST_F(FilesTest, LoadingAnEmptyFileEmptiesBothListsAndReportsZeroLines) {
    fillLists();
    load(fixture("empty.sub"));
    EXPECT_TRUE(dialogs.messages.empty());
    // Zero rows count as a successful load: the old rows go and the status reports 0 lines, with
    // no error box.
    EXPECT_TRUE(source().empty());
    EXPECT_TRUE(destination().empty());
    EXPECT_TRUE(form->panelText(0).contains(loadedStatus(0, fixture("empty.sub"))))
        << form->panelText(0).toStdString();
}

TEST_F(FilesTest, ALineThatDoesNotParseEmptiesBothListsWhateverTheAnswer) {
    const QString name = fixture("bad_third_line.sub");
    for (MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}) {
        SCOPED_TRACE(int(answer));
        // Resets the recorded requests and messages as well as leftover answers, so each pass
        // counts from zero.
        dialogs = {};
        fillLists();
        // A marker caption, so that the check below proves the failed load set a new one.
        form->setWindowTitle("before");
        const QString status = form->panelText(0);
        dialogs.answers.push_back(answer);

        load(name);

        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].kind, MsgKind::Error);
        EXPECT_EQ(dialogs.messages[0].caption, "Error");
        EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_FALSE(dialogs.messages[0].errorReport);
        // The first two lines of the fixture parse, but their rows must not stay behind: both
        // lists are expected empty.
        EXPECT_EQ(dialogs.messages[0].text, parseErrorText(3, "{10} Hello"));
        EXPECT_TRUE(source().empty());
        EXPECT_TRUE(destination().empty());
        EXPECT_EQ(form->panelText(0), status);
        EXPECT_EQ(form->windowTitle(), "Lintaro [" + name + "]");
        // No source loaded: nothing to apply.
        EXPECT_FALSE(find<QPushButton>("Button3")->isEnabled());
        EXPECT_EQ(dialogs.editorStarts,
                  answer == MsgAnswer::Yes ? std::vector<QString>{name} : std::vector<QString>{});
    }
}

TEST_F(FilesTest, TheParseErrorShowsTheLineNumberAndAtMostHundredCharacters) {
    QString longAscii;
    for (int i = 0; i < 300; ++i)
        longAscii += QChar('a' + i % 26);
    // The first 150 characters take two bytes each in UTF-8. A limit of 100 bytes would show 50 of
    // them, so this case proves that characters are counted.
    const QString longCzech = QString("\u010d").repeated(150) + QString("x").repeated(150);
    struct Case {
        const char* what;
        QByteArray bytes;
        int line;
        QString shown;
    };
    const Case cases[] = {
        {"300 ASCII characters", "{1}{2}ok\r\n" + longAscii.toLatin1() + "\r\n", 2,
         longAscii.left(100)},
        {"300 characters of two bytes each", longCzech.toUtf8() + "\n{1}{2}ok\n", 1,
         QString("\u010d").repeated(100)},
        {"blank line after the last subtitle", ReadBytes(fixture("blank_after_last.sub")), 3, ""},
        {"a start brace only", "{1}{2}a\n{3}{4}b\n{5}{6}c\n{", 4, "{"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs = {};
        // Each case overwrites the same file, so no content of the previous one remains.
        writeBytes(path("bad.sub"), c.bytes);
        load(path("bad.sub"));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, parseErrorText(c.line, c.shown));
        EXPECT_TRUE(source().empty());
    }
}

TEST_F(FilesTest, CancellingTheLoadDialogChangesNothing) {
    load(fixture("latin2.sub"));
    // Puts other rows in the lists than the file holds, so a load that ran after the cancel would
    // be noticed.
    fillLists();
    const Snapshot before = snapshot();
    action("LoadfromFile1")->trigger();
    // Two requests: one from the load at the top, one from the cancelled command.
    EXPECT_EQ(dialogs.openRequests.size(), 2u);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(form->openDialogState().fileName, fixture("latin2.sub"));
}

TEST_F(FilesTest, CancellingTheFirstLoadDialogLeavesApplyDisabled) {
    // Nothing has been loaded yet, so this snapshot also records Apply as disabled.
    const Snapshot atStart = snapshot();
    action("LoadfromFile1")->trigger();
    EXPECT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(snapshot(), atStart);
    EXPECT_FALSE(find<QPushButton>("Button3")->isEnabled());
}

TEST_F(FilesTest, FileDialogsReopenWithTheirLastNameAndFilter) {
    // Filter index 2 differs from the initial 0, which makes a forgotten index visible in the
    // later requests.
    load(fixture("latin2.sub"), 2);
    action("LoadfromFile1")->trigger(); // cancelled
    action("LoadfromFile1")->trigger(); // cancelled again: the name is kept
    ASSERT_EQ(dialogs.openRequests.size(), 3u);
    for (int i : {1, 2}) {
        EXPECT_EQ(dialogs.openRequests[i].fileName, fixture("latin2.sub"));
        EXPECT_EQ(dialogs.openRequests[i].filterIndex, 2);
    }

    // Open and Save keep separate states: although the open dialog already holds a name and filter
    // 2, the first save request must come with an empty name and filter 0.
    save(path("out.sub"), 1);
    QTest::mouseClick(find("SaveButton"), Qt::LeftButton); // cancelled
    ASSERT_EQ(dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(dialogs.saveRequests[0].title, "Save MicroDVD Output");
    EXPECT_EQ(dialogs.saveRequests[0].filters, dialogs.openRequests[0].filters);
    EXPECT_EQ(dialogs.saveRequests[0].fileName, "");
    EXPECT_EQ(dialogs.saveRequests[0].filterIndex, 0);
    EXPECT_EQ(dialogs.saveRequests[1].fileName, path("out.sub"));
    EXPECT_EQ(dialogs.saveRequests[1].filterIndex, 1);
}

TEST_F(FilesTest, LoadApplySaveGivesBackTheBytesInNormalisedForm) {
    struct Case {
        const char* input;
        const char* expected;
        int lines;
    };
    for (auto [input, expected, lines] :
         {Case{"latin2.sub", "latin2.expected.sub", 4}, Case{"utf8.sub", "utf8.expected.sub", 3}}) {
        SCOPED_TRACE(input);
        dialogs = {};
        load(fixture(input));
        // Stops here if the load failed, since the steps after it would merely save wrong or
        // missing rows.
        ASSERT_TRUE(form->panelText(0).contains(loadedStatus(lines, fixture(input))));
        // Save writes the destination list, so Apply has to bring the loaded rows over first.
        click("Button3");
        ASSERT_EQ(form->outModel()->count(), std::size_t(lines));

        // The name ends in .sub, for instance latin2.sub.out.sub, and so raises no question about
        // the extension.
        const QString out = path(QString(input) + ".out.sub");
        save(out);
        EXPECT_EQ(ReadBytes(out), ReadBytes(fixture(expected)));
        EXPECT_EQ(form->panelText(0), savedStatus(lines, out));
        EXPECT_EQ(form->windowTitle(), "Lintaro [" + fixture(input) + "] -> [" + out + "]");
        EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
    }
}

TEST_F(FilesTest, SavingUnderASubNameAsksNothing) {
    setDestination(rows({{"100", "", "Hi"}, {"200", "250", "there|you"}}));
    // The extension is matched without regard to case, so all three spellings are accepted as they
    // are.
    for (const char* leaf : {"a.sub", "b.SUB", "c.Sub"}) {
        SCOPED_TRACE(leaf);
        save(path(leaf));
        EXPECT_TRUE(dialogs.messages.empty());
        // Every row ends with CR LF, the last one too, and an empty end is written as a pair of
        // empty braces.
        EXPECT_EQ(ReadBytes(path(leaf)), "{100}{}Hi\r\n{200}{250}there|you\r\n");
        EXPECT_EQ(form->panelText(0), savedStatus(2, path(leaf)));
        // Nothing was ever loaded: the input name is empty.
        EXPECT_EQ(form->windowTitle(), "Lintaro [] -> [" + path(leaf) + "]");
    }
}

TEST_F(FilesTest, SavingUnderAnotherNameAsksAboutTheExtension) {
    struct Case {
        MsgAnswer answer;
        const char* written; // nullptr: nothing written
    };
    for (auto [answer, written] : {Case{MsgAnswer::Yes, "a.txt.sub"}, Case{MsgAnswer::No, "a.txt"},
                                   Case{MsgAnswer::Cancel, nullptr}}) {
        SCOPED_TRACE(int(answer));
        // A fresh folder for each answer, because the complete list of its files is compared
        // below.
        QTemporaryDir dir;
        dialogs = {};
        setDestination(rows({{"1", "2", "x"}}));
        // An older a.txt.sub is replaced at once after Yes, without a further question.
        writeBytes(dir.filePath("a.txt.sub"), "old");
        form->setWindowTitle("before");
        const QString status = form->panelText(0);
        const QString name = dir.filePath("a.txt");
        dialogs.answers.push_back(answer);

        save(name);

        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].kind, MsgKind::Warning);
        EXPECT_EQ(dialogs.messages[0].caption, "Warning");
        EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(dialogs.messages[0].text, extensionQuestion(name));
        // After Yes and after Cancel the folder holds the same single name. What tells them apart
        // is the content: the new row after Yes, "old" after Cancel.
        const QStringList expectedFiles =
            answer == MsgAnswer::No ? QStringList{"a.txt", "a.txt.sub"} : QStringList{"a.txt.sub"};
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expectedFiles);
        if (written) {
            const QString target = dir.filePath(written);
            EXPECT_EQ(ReadBytes(target), "{1}{2}x\r\n");
            EXPECT_EQ(form->panelText(0), savedStatus(1, target));
            EXPECT_EQ(form->windowTitle(), "Lintaro [] -> [" + target + "]");
            // The save dialog remembers the name really written, so after Yes it holds a.txt.sub
            // and not the a.txt that was chosen.
            EXPECT_EQ(form->saveDialogState().fileName, target);
        } else {
            EXPECT_EQ(ReadBytes(dir.filePath("a.txt.sub")), "old");
            EXPECT_EQ(form->panelText(0), status);
            EXPECT_EQ(form->windowTitle(), "before");
            // Cancel at the question still leaves the chosen name in the dialog state, although
            // nothing was written.
            EXPECT_EQ(form->saveDialogState().fileName, name);
        }
    }
}

TEST_F(FilesTest, CancellingTheSaveDialogWritesNothing) {
    setDestination(rows({{"1", "2", "x"}}));
    form->setWindowTitle("before");
    const QString status = form->panelText(0);
    action("SavetoFile1")->trigger();
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty());
    // Hidden entries are listed too, so a temporary file left behind would be found.
    EXPECT_TRUE(QDir(tmp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(form->panelText(0), status);
    EXPECT_EQ(form->windowTitle(), "before");
}

TEST_F(FilesTest, SavingAnEmptyListWritesZeroBytes) {
    // The older content proves that the file is emptied and not just left alone because there are
    // no rows to write.
    writeBytes(path("empty.sub"), "something older");
    save(path("empty.sub"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(QFile::exists(path("empty.sub")));
    EXPECT_EQ(ReadBytes(path("empty.sub")), QByteArray());
    EXPECT_EQ(form->panelText(0), savedStatus(0, path("empty.sub")));
}

TEST_F(FilesTest, ALoadThatCannotOpenItsFileLeavesTheListsAndShowsTheErrorReport) {
    ASSERT_TRUE(QDir(tmp.path()).mkdir("folder.sub"));
    // A FIFO without a writer: refused at once, instead of waiting for good.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.sub")).constData(), 0644), 0);
    lintaro::test::FifoUnblocker unblocker(QFile::encodeName(path("pipe.sub")).toStdString());
    for (const QString& name : {path("missing.sub"), path("folder.sub"), path("pipe.sub")}) {
        SCOPED_TRACE(name.toStdString());
        dialogs = {};
        fillLists();
        const QString status = form->panelText(0);
        Snapshot whileReported{};
        // Takes the snapshot while the report is on screen, which shows what the command had
        // changed before it failed; a second one after the command shows whether anything changes
        // later.
        dialogs.onMessage = [&](const lintaro::RecordedMessage&) { whileReported = snapshot(); };

        load(name);

        ASSERT_EQ(dialogs.messages.size(), 1u);
        const auto& report = dialogs.messages[0];
        EXPECT_TRUE(report.errorReport);
        EXPECT_EQ(report.caption, "Lintaro");
        EXPECT_EQ(report.buttons, MsgButtons::Ok);
        EXPECT_TRUE(report.text.contains(name)) << report.text.toStdString();
        EXPECT_TRUE(report.text.endsWith('.')) << report.text.toStdString();
        // The FIFO is refused with the program's own wording, which can be compared in full. For
        // the other two names the test asks just for the file name and a closing dot.
        if (name.endsWith("pipe.sub")) {
            EXPECT_EQ(report.text, "Cannot open file \"" + name + "\". It is not a regular file.");
        }
        // The caption and Apply were set before the file was opened; the lists stay.
        EXPECT_EQ(whileReported.caption, "Lintaro [" + name + "]");
        EXPECT_TRUE(whileReported.applyEnabled);
        // The two source rows from fillLists are still there: a file that cannot be opened must
        // not cost the user the loaded subtitles.
        EXPECT_EQ(whileReported.source.size(), 2u);
        EXPECT_EQ(snapshot(), whileReported);
        EXPECT_EQ(form->panelText(0), status);
        EXPECT_EQ(form->openDialogState().fileName, name);
    }
}

TEST_F(FilesTest, AReadThatFailsAfterTheOpenEmptiesTheDestinationWithoutAStatusMessage) {
    // The process's own memory opens for reading, and reading its first page fails.
    const QString name = "/proc/self/mem";
    fillLists();
    const QString status = form->panelText(0);
    load(name);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].errorReport);
    EXPECT_TRUE(dialogs.messages[0].text.contains(name)) << dialogs.messages[0].text.toStdString();
    // Unlike a failed open, a failed read comes after both lists were cleared. No line was read,
    // so the source stays empty, and the status keeps its old text because the load did not
    // succeed.
    EXPECT_TRUE(source().empty());
    EXPECT_TRUE(destination().empty());
    EXPECT_EQ(form->panelText(0), status);
    EXPECT_EQ(form->windowTitle(), "Lintaro [" + name + "]");
}

TEST_F(FilesTest, AReadThatFailsAfterSomeRowsKeepsThemInTheSourceList) {
    // Two whole lines, then the start of a third whose end cannot be read.
    FileThatFailsAfter file("{1}{2}one\r\n{3}{4}two\r\n{5}{6}thr");
    // GTEST_SKIP leaves the test at once. The file object is still destroyed, which undoes
    // whatever part of the setup had worked.
    if (!file.ready()) GTEST_SKIP() << "no file whose reading fails part-way: " << file.whyNot();
    fillLists();
    const QString status = form->panelText(0);
    load(file.name());

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].errorReport);
    EXPECT_EQ(dialogs.messages[0].text,
              "Read error on file \"" + file.name() + "\". Input/output error.");
    // The two whole lines become rows. The third, "{5}{6}thr" and the x that follow it, never
    // reached its end and must not appear as a shortened row.
    EXPECT_EQ(source(), rows({{"1", "2", "one"}, {"3", "4", "two"}}));
    EXPECT_TRUE(destination().empty());
    EXPECT_EQ(form->panelText(0), status);
    EXPECT_EQ(form->windowTitle(), "Lintaro [" + file.name() + "]");
}

TEST_F(FilesTest, ALoadWithoutReadAccessShowsTheErrorReportAndKeepsTheLists) {
    lintaro::test::ScratchDir dir;
    // The body below runs without privileges and has to create its files in this folder.
    dir.openToEveryone();
    // Permission bits do not stop root, so the checks would prove nothing if they ran with its
    // rights.
    lintaro::test::RunUnprivileged([&] {
        const auto unreadable = dir / "unreadable.sub";
        lintaro::test::WriteBytes(unreadable, "{1}{2}x\r\n");
        // Mode 0200 lets the owner write but not read, so the open itself is refused.
        ASSERT_EQ(::chmod(unreadable.c_str(), 0200), 0);
        const auto closed = dir / "closed";
        std::filesystem::create_directory(closed);
        lintaro::test::WriteBytes(closed / "in.sub", "{1}{2}x\r\n");
        // Here the file is readable but its folder may not be searched, so the path cannot be
        // reached. The mode is set last, because afterwards nothing could be created inside.
        ASSERT_EQ(::chmod(closed.c_str(), 0), 0);

        for (const QString& name : {qPath(unreadable), qPath(closed / "in.sub")}) {
            SCOPED_TRACE(name.toStdString());
            dialogs = {};
            fillLists();
            const QString status = form->panelText(0);
            load(name);
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_TRUE(dialogs.messages[0].errorReport);
            EXPECT_EQ(dialogs.messages[0].text,
                      "Cannot open file \"" + name + "\". Permission denied.");
            EXPECT_EQ(source().size(), 2u);
            EXPECT_EQ(destination().size(), 1u);
            EXPECT_EQ(form->panelText(0), status);
        }
    });
}

TEST_F(FilesTest, ASaveThatPermissionsForbidShowsTheErrorReportAndChangesNothing) {
    lintaro::test::ScratchDir dir;
    dir.openToEveryone();
    lintaro::test::RunUnprivileged([&] {
        // A read-only file in a writable folder, and a read-only folder with a writable file.
        const auto open = dir / "open", fixed = dir / "fixed";
        for (const auto& folder : {open, fixed}) {
            std::filesystem::create_directory(folder);
            lintaro::test::WriteBytes(folder / "out.sub", "old");
        }
        // The folder would allow replacing the file by a new one of the same name. The save must
        // still respect the read-only mode of the file and refuse.
        ASSERT_EQ(::chmod((open / "out.sub").c_str(), 0444), 0);
        // Mode 0555 forbids new entries in the folder, so no temporary file can be made there. The
        // existing out.sub can be saved only by writing into it directly, and the third case
        // expects that to work.
        ASSERT_EQ(::chmod(fixed.c_str(), 0555), 0);
        setDestination(rows({{"1", "2", "new"}}));

        struct Case {
            const char* what;
            std::filesystem::path file;
            const char* error; // nullptr: saved
        };
        for (const Case& c :
             {Case{"a read-only file", open / "out.sub", "Cannot write file"},
              Case{"a new file in a read-only folder", fixed / "new.sub", "Cannot create file"},
              Case{"a writable file in a read-only folder", fixed / "out.sub", nullptr}}) {
            SCOPED_TRACE(c.what);
            dialogs = {};
            form->setWindowTitle("before");
            const QString status = form->panelText(0);
            const QString name = qPath(c.file);
            save(name);
            if (c.error) {
                ASSERT_EQ(dialogs.messages.size(), 1u);
                EXPECT_TRUE(dialogs.messages[0].errorReport);
                // The parentheses are needed: without them the first + would join two plain C
                // strings, which does not compile.
                EXPECT_EQ(dialogs.messages[0].text,
                          c.error + (" \"" + name + "\". Permission denied."));
                EXPECT_EQ(form->panelText(0), status);
                EXPECT_EQ(form->windowTitle(), "before");
            } else {
                EXPECT_TRUE(dialogs.messages.empty()) << messageTexts().join('\n').toStdString();
                EXPECT_EQ(form->panelText(0), savedStatus(1, name));
            }
        }
        EXPECT_EQ(ReadBytes(qPath(open / "out.sub")), "old");
        EXPECT_EQ(ReadBytes(qPath(fixed / "out.sub")), "{1}{2}new\r\n");
        // Nothing new in either folder.
        for (const auto& folder : {open, fixed})
            EXPECT_EQ(QDir(qPath(folder))
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{"out.sub"});
    });
}

TEST_F(FilesTest, ASaveThatFailsShowsTheErrorReportAndKeepsTheOldFile) {
    ASSERT_TRUE(QDir(tmp.path()).mkdir("folder.sub"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.sub")).constData(), 0644), 0);
    writeBytes(path("old.sub"), "{1}{2}old\r\n");
    // Each row takes 33 bytes in the file, "{100}{200}", 21 characters of text and CR LF, so 5000
    // rows need 165000 bytes. The limit of 16384 is reached within row 497, in the middle of the
    // writing.
    std::vector<SubtitleRow> many(5000, SubtitleRow{"100", "200", "a line of some length"});
    setDestination(many);

    struct Case {
        const char* what;
        QString name;
        rlim_t sizeLimit; // 0: none
    };
    for (const Case& c : {Case{"a folder", path("folder.sub"), 0},
                          Case{"in a missing folder", path("nowhere/x.sub"), 0},
                          Case{"a FIFO, which is not replaced", path("pipe.sub"), 0},
                          Case{"a write that fails part-way", path("old.sub"), 16384}}) {
        SCOPED_TRACE(c.what);
        dialogs = {};
        form->setWindowTitle("before");
        const QString status = form->panelText(0);
        dialogs.saveAnswers.push_back(FileChoice{c.name, 0});
        {
            // The optional limits the file size for the one case that asks for it. The braces end
            // it right after the command, so the checks and later cases run without a limit.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit) limit.emplace(c.sizeLimit);
            action("SavetoFile1")->trigger();
        }
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages[0].errorReport);
        EXPECT_EQ(dialogs.messages[0].caption, "Lintaro");
        EXPECT_TRUE(dialogs.messages[0].text.contains(c.name))
            << dialogs.messages[0].text.toStdString();
        EXPECT_EQ(form->panelText(0), status);
        EXPECT_EQ(form->windowTitle(), "before");
    }
    EXPECT_TRUE(QFileInfo(path("folder.sub")).isDir());
    // The missing folder must not be created on the way.
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
    // The old content has survived whole, even though the failed write had got some 16 KB out.
    EXPECT_EQ(ReadBytes(path("old.sub")), "{1}{2}old\r\n");
    // Saving through a replacement file would have turned the FIFO into a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(QFile::encodeName(path("pipe.sub")).toStdString()));
    // No half-written file is left beside the old one.
    EXPECT_EQ(QDir(tmp.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"folder.sub", "old.sub", "pipe.sub"}));
}

TEST_F(FilesTest, NotepadBeforeAnyLoadAsksUntilAFileIsChosen) {
    // Yes, cancel the Load dialog: asked again; Yes, choose a file: the editor starts on it.
    dialogs.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    // std::nullopt stands for a cancelled dialog. The first Yes meets it and leads back to the
    // question; the second Yes gets the file.
    dialogs.openAnswers = {std::nullopt, FileChoice{fixture("latin2.sub"), 0}};
    notepad();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const auto& m : dialogs.messages) {
        EXPECT_EQ(m.kind, MsgKind::Warning);
        EXPECT_EQ(m.caption, "Warning");
        EXPECT_EQ(m.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(m.text, kNoSourceQuestion);
    }
    EXPECT_EQ(dialogs.openRequests.size(), 2u);
    EXPECT_EQ(source().size(), 4u);
    EXPECT_EQ(dialogs.editorStarts, std::vector<QString>{fixture("latin2.sub")});

    // Once a file is held, no question.
    dialogs.messages.clear();
    // No answers are left in the queues, and none are needed: the held name alone is enough to
    // start the editor.
    notepad();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.editorStarts.size(), 2u);
}

TEST_F(FilesTest, NotepadQuestionAnsweredNoOrCancelDoesNothing) {
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Cancel}) {
        SCOPED_TRACE(int(answer));
        dialogs = {};
        dialogs.answers.push_back(answer);
        notepad();
        EXPECT_EQ(messageTexts(), QStringList{kNoSourceQuestion});
        // No and Cancel must both stop before the load dialog opens.
        EXPECT_TRUE(dialogs.openRequests.empty());
        EXPECT_TRUE(dialogs.editorStarts.empty());
    }
}

TEST_F(FilesTest, NotepadStartsOnAFileThatFailedToLoad) {
    // A file that does not parse: No to the error box, then Notepad opens it without asking.
    load(fixture("bad_third_line.sub"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.editorStarts.empty());
    notepad();
    // Still the one message from the load: the name counts as held although its content did not
    // parse, so no question about a missing source appears.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.editorStarts, std::vector<QString>{fixture("bad_third_line.sub")});
}

TEST_F(FilesTest, NotepadDoesNotStartWhenTheLoadItRunsCannotOpenTheFile) {
    dialogs.answers = {MsgAnswer::Yes};
    dialogs.openAnswers = {FileChoice{path("missing.sub"), 0}};
    notepad();
    // The question comes first, the error report of the failed open second.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].errorReport);
    EXPECT_TRUE(dialogs.editorStarts.empty());
    // The chosen name is held all the same: the next time the editor starts on it.
    notepad();
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.editorStarts, std::vector<QString>{path("missing.sub")});
}

// The cursor the whole program shows at this moment: the wait cursor while a command works,
// none of its own otherwise.
static std::optional<Qt::CursorShape> OverrideCursor() {
    // Qt returns a null pointer while no override cursor is set; this becomes an empty optional,
    // so "none" can be compared like a shape.
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

TEST_F(FilesTest, TheLongCommandsShowTheWaitCursorWhileTheyWorkAndNotWhileTheyAsk) {
    // Each event is stored with the cursor shown at that moment, in order of arrival. Comparing
    // the whole list checks the cursor as well as the sequence and number of events.
    std::vector<std::pair<std::string, std::optional<Qt::CursorShape>>> seen;
    // A model reset happens in the middle of a command, when a list is replaced or cleared, which
    // makes it a point where the cursor can be observed.
    QObject::connect(form->inModel(), &QAbstractItemModel::modelReset, form, [&] {
        seen.push_back({"source list filled", OverrideCursor()});
    });
    QObject::connect(form->outModel(), &QAbstractItemModel::modelReset, form, [&] {
        seen.push_back({"destination list filled", OverrideCursor()});
    });
    dialogs.onMessage = [&](const lintaro::RecordedMessage& m) {
        seen.push_back({m.errorReport ? "error report" : "question", OverrideCursor()});
    };
    const auto wait = std::optional(Qt::WaitCursor);
    const std::optional<Qt::CursorShape> none;
    using Seen = decltype(seen);
    struct Step {
        const char* command;
        std::function<void()> run;
        Seen expected;
    };
    // The steps share one form and build on each other: Apply needs the rows from Load, Copy needs
    // the destination filled by Apply, and the bad file needs both lists filled to show them being
    // cleared. Keep the order when adding a step.
    const std::vector<Step> steps = {
        {"Load", [&] { load(fixture("utf8.sub")); }, Seen{{"source list filled", wait}}},
        {"Apply", [&] { click("Button3"); }, Seen{{"destination list filled", wait}}},
        {"Copy Dest to Src",
         [&] {
             // The question is expected without the wait cursor, and the list is filled under it:
             // the command becomes busy after the answer, not before.
             dialogs.answers.push_back(MsgAnswer::Yes);
             click("Button1");
         },
         Seen{{"question", none}, {"source list filled", wait}}},
        // A question in the middle of a command: the real message box shows the arrow over the
        // wait cursor; here the command is seen busy.
        {"Load of a bad file", [&] { load(fixture("bad_third_line.sub")); },
         // both lists are cleared before the file is read
         Seen{{"source list filled", wait}, {"destination list filled", wait}, {"question", wait}}},
        // A failing command gives the cursor back before its error report.
        {"Save into a folder",
         [&] {
             // A folder in the place of the file makes the save fail in a way that does not depend
             // on permissions.
             ASSERT_TRUE(QDir(tmp.path()).mkdir("folder.sub"));
             save(path("folder.sub"));
         },
         Seen{{"error report", none}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        // Just the events are cleared between steps. Resetting the dialogs as other tests do would
        // also drop the callback that records the messages.
        seen.clear();
        step.run();
        EXPECT_EQ(seen, step.expected);
        // Qt keeps override cursors on a stack, so a command that sets one more than it restores
        // leaves the wait cursor behind and is caught here, also on the paths that fail.
        EXPECT_EQ(OverrideCursor(), none) << "the cursor came back";
    }
}
