// The platform layer: the scripted and the Qt dialogs, the lossless byte text and the editor
// launcher.
#include "platform/app_identity.h"
#include "platform/busy_cursor.h"
#include "platform/byte_text.h"
#include "platform/editor_launcher.h"
#include "platform/qt_dialogs.h"
#include "platform/scripted_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace lintaro {
namespace {

using ::testing::ElementsAre;

// The copy keeps the code units as they are, lone surrogates included, so an escaped byte such as
// U+DC9E is compared as that exact unit and not as a replacement character.
std::u16string U16(const QString& s) {
    return s.toStdU16String();
}
// The list form keeps order and length, so a comparison of two lists also fails on a missing,
// extra or moved entry.
std::vector<std::u16string> U16(const QStringList& list) {
    std::vector<std::u16string> out;
    for (const QString& s : list)
        out.push_back(s.toStdU16String());
    return out;
}

// ---------------------------------------------------------------------------------------------
// ScriptedDialogs

TEST(ScriptedDialogs, EmptyQueuesAnswerAsEscapeAndCancelTheDialogs) {
    // With no answers queued the result follows from the buttons: Ok alone gives Ok, YesNo gives
    // No, YesNoCancel gives Cancel. The choosers give an empty optional and the printer setup
    // gives false.
    ScriptedDialogs d;
    EXPECT_EQ(d.message(nullptr, MsgKind::Information, "i", MsgButtons::Ok), MsgAnswer::Ok);
    EXPECT_EQ(d.message(nullptr, MsgKind::Warning, "w", MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(d.message(nullptr, MsgKind::Error, "e", MsgButtons::YesNoCancel), MsgAnswer::Cancel);
    EXPECT_EQ(d.openFile(nullptr, {}), std::nullopt);
    EXPECT_EQ(d.saveFile(nullptr, {}), std::nullopt);
    EXPECT_FALSE(d.chooseFont(nullptr, {}).has_value());
    EXPECT_FALSE(d.printerSetup(nullptr, nullptr));
}

TEST(ScriptedDialogs, RecordsRequestsAndAnswersFromTheFront) {
    ScriptedDialogs d;
    // Two answers serve three boxes: q1 takes Yes, the error report takes nothing, and q2 takes
    // Cancel.
    d.answers = {MsgAnswer::Yes, MsgAnswer::Cancel};
    d.saveAnswers = {FileChoice{"/tmp/out.sub", 2}};
    d.printerAnswers = {true};
    std::vector<std::size_t> queuedWhileShowing;
    // The hook receives the very entry that was just appended to messages, which the address check
    // proves. The recording therefore has to come before the hook, and the hook before the answer
    // is popped.
    d.onMessage = [&](const RecordedMessage& m) {
        EXPECT_EQ(&m, &d.messages.back());
        queuedWhileShowing.push_back(d.answers.size());
    };

    EXPECT_EQ(d.message(nullptr, MsgKind::Confirmation, "q1", MsgButtons::YesNo), MsgAnswer::Yes);
    d.errorReport(nullptr, "Lintaro", "Disk full.");
    EXPECT_EQ(d.message(nullptr, MsgKind::Warning, "q2", MsgButtons::YesNoCancel),
              MsgAnswer::Cancel);

    ASSERT_EQ(d.messages.size(), 3u);
    EXPECT_EQ(d.messages[0].kind, MsgKind::Confirmation);
    EXPECT_EQ(d.messages[0].caption, "Confirm");
    EXPECT_EQ(d.messages[0].text, "q1");
    EXPECT_EQ(d.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_FALSE(d.messages[0].errorReport);
    EXPECT_EQ(d.messages[1].kind, MsgKind::Error);
    EXPECT_EQ(d.messages[1].caption, "Lintaro");
    EXPECT_EQ(d.messages[1].text, "Disk full.");
    EXPECT_EQ(d.messages[1].buttons, MsgButtons::Ok);
    EXPECT_TRUE(d.messages[1].errorReport);
    EXPECT_EQ(d.messages[2].caption, "Warning");
    // The hook ran before each answer was taken; the error report took none.
    EXPECT_THAT(queuedWhileShowing, ElementsAre(2u, 1u, 1u));

    // The request asks for filter 1 and the queued answer carries 2, so the checks below can tell
    // the recorded request from the returned choice.
    FileDialogRequest request{"Save MicroDVD Output", {"A (*.sub)", "B (*.txt)"}, "x.sub", 1};
    const auto saved = d.saveFile(nullptr, request);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->fileName, "/tmp/out.sub");
    EXPECT_EQ(saved->filterIndex, 2);
    ASSERT_EQ(d.saveRequests.size(), 1u);
    EXPECT_EQ(d.saveRequests[0].title, "Save MicroDVD Output");
    EXPECT_EQ(d.saveRequests[0].fileName, "x.sub");
    EXPECT_EQ(d.saveRequests[0].filterIndex, 1);

    QFont font("Courier New", 11);
    // No font answer is queued and the result is dropped; only the recorded request matters here.
    d.chooseFont(nullptr, {font, Qt::red});
    ASSERT_EQ(d.fontRequests.size(), 1u);
    EXPECT_EQ(d.fontRequests[0].color, QColor(Qt::red));
    EXPECT_TRUE(d.printerSetup(nullptr, nullptr));
    // The single queued true went to the first call, so this one finds the queue empty and gives
    // false. It still counts, which makes printerSetups 2.
    EXPECT_FALSE(d.printerSetup(nullptr, nullptr));
    EXPECT_EQ(d.printerSetups, 2);
    // The name holds a space and must be recorded as one entry.
    d.startEditor("/tmp/a b.sub");
    EXPECT_THAT(d.editorStarts, ElementsAre("/tmp/a b.sub"));
}

TEST(MsgCaption, NamesEachKind) {
    EXPECT_EQ(MsgCaption(MsgKind::Warning), "Warning");
    EXPECT_EQ(MsgCaption(MsgKind::Error), "Error");
    // The caption is the kind's name for the first three; only Confirmation differs, shown as
    // "Confirm".
    EXPECT_EQ(MsgCaption(MsgKind::Information), "Information");
    EXPECT_EQ(MsgCaption(MsgKind::Confirmation), "Confirm");
}

// ---------------------------------------------------------------------------------------------
// Byte text

struct ByteTextCase {
    // A std::string with its own length, so a NUL may stand in the middle, as in "a\0b".
    std::string bytes;
    // The expected UTF-16 units. A byte that is no part of well-formed UTF-8 shows as 0xDC00 plus
    // its value: 0x9E becomes U+DC9E and 0xFF becomes U+DCFF.
    std::u16string shown;
};

TEST(ByteText, ShowsUtf8AndEscapesEveryOtherByteLosslessly) {
    using namespace std::string_literals;
    // Literals are split where a letter such as 'a' follows a hex escape, since the compiler would
    // otherwise read it as a further hex digit. The three bytes that would encode a surrogate are
    // escaped one by one, so text decoded from valid UTF-8 can never look like an escape. A
    // truncated sequence also escapes byte by byte: E2 82 gives DCE2 DC82.
    const std::vector<ByteTextCase> cases = {
        {"", u""},
        {"{1}{25}Hello|world\r\n"s, u"{1}{25}Hello|world\r\n"},
        {"a\0b\rc\nd"s, u"a\0b\rc\nd"s},
        {"\xC4\x8D"
         "a\xC5\xA1"
         "a",
         u"\u010Da\u0161a"},                                   // čaša in UTF-8
        {"\xE2\x82\xAC", u"\u20AC"},                           // €
        {"\xF0\x9F\x98\x80", u"\U0001F600"},                   // outside the BMP
        {"\xED\x9F\xBF", u"\uD7FF"},                           // last before the surrogates
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},                   // last code point
        {"\xEF\x9D\xBF\xEF\xA0\x80", u"\U0000F77F\U0000F800"}, // private use, no escapes
        {"\x9E"
         "aba \xE8"
         "as",
         u"\xDC9E"
         u"aba \xDCE8"
         u"as"}, // žaba čas in Latin-2
        {"\xFF", u"\xDCFF"},
        {"\x80", u"\xDC80"}, // lone continuation byte
        {"\xC4", u"\xDCC4"}, // truncated at the end
        {"\xE2\x82", u"\xDCE2\xDC82"},
        {"\xE2\x82"
         "A",
         u"\xDCE2\xDC82"
         u"A"}, // truncated mid-text
        {"\xF0\x9F\x98", u"\xDCF0\xDC9F\xDC98"},
        {"\xC0\x80", u"\xDCC0\xDC80"}, // overlong NUL
        {"\xC1\xBF", u"\xDCC1\xDCBF"},
        {"\xE0\x80\xAF", u"\xDCE0\xDC80\xDCAF"},           // overlong '/'
        {"\xF0\x8F\xBF\xBF", u"\xDCF0\xDC8F\xDCBF\xDCBF"}, // overlong U+FFFF
        {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},           // surrogate D800
        {"\xED\xBF\xBF", u"\xDCED\xDCBF\xDCBF"},           // surrogate DFFF
        {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"}, // above U+10FFFF
        {"\xF5\x80\x80\x80", u"\xDCF5\xDC80\xDC80\xDC80"},
        {"\xEF\x9E\x80", u"\U0000F780"}, // U+F780..U+F7FF are characters like any other
        {"\xEF\x9F\xBF", u"\U0000F7FF"},
        {"\xEF\x9E\x80\xC4\x8D", u"\U0000F780\u010D"},
    };
    for (const auto& c : cases) {
        // PrintToString writes unprintable bytes as escapes, so a failing case can be read in the
        // test log.
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        const QString shown = BytesToQString(c.bytes);
        EXPECT_EQ(U16(shown), c.shown);
        // The way back is checked apart from the shown text, because a wrong display could still
        // convert back to the right bytes.
        EXPECT_EQ(QStringToBytes(shown), c.bytes);
    }
}

// Every string of up to four bytes over an alphabet of the bytes where UTF-8's rules change,
// every two-byte string, and random longer ones, come back unchanged.
TEST(ByteText, EveryByteStringRoundTrips) {
    // The length 22 is given because the first byte is NUL: built from the pointer alone the
    // string would be empty. It must be changed together with the list of bytes.
    const std::string edges("\x00\x41\x7F\x80\x8F\x90\x9E\x9F\xA0\xBF\xC0\xC1\xC2\xDF\xE0\xE2"
                            "\xED\xEF\xF0\xF4\xF5\xFF",
                            22);
    std::vector<std::string> inputs;
    for (int b0 = 0; b0 < 256; ++b0)
        for (int b1 = -1; b1 < 256; ++b1) {
            // b1 starts at -1, which stands for "no second byte". Each first byte thus gives one
            // string of length 1 and 256 of length 2, together 256 * 257 = 65,792 inputs.
            std::string s(1, char(b0));
            if (b1 >= 0) s += char(b1);
            inputs.push_back(s);
        }
    // With 22 edge bytes this adds 22^3 = 10,648 strings of three bytes and 22^4 = 234,256 of
    // four, so one more edge byte makes the test noticeably longer.
    for (char a : edges)
        for (char b : edges)
            for (char c : edges) {
                inputs.push_back({a, b, c});
                for (char d : edges)
                    inputs.push_back({a, b, c, d});
            }
    // The seed is fixed and the generator's sequence is set by the standard, so a failing input
    // comes up again on the next run.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 20000; ++i) {
        // Lengths run from 0 to 23, so the empty string is among the inputs. About half the bytes
        // come from the edges and the rest from the whole range, which mixes broken sequences with
        // other bytes.
        std::string s(rng() % 24, '\0');
        for (char& ch : s)
            ch = (rng() % 2) ? edges[rng() % edges.size()] : char(rng());
        inputs.push_back(s);
    }
    int failures = 0;
    for (const std::string& s : inputs) {
        // The increment stands behind the && and so runs only for a mismatch. All mismatches are
        // counted, but only the first five are printed, to keep a broad failure readable.
        if (QStringToBytes(BytesToQString(s)) != s && ++failures <= 5)
            ADD_FAILURE() << "does not round-trip: " << ::testing::PrintToString(s);
    }
    EXPECT_EQ(failures, 0);
}

TEST(ByteText, TypedTextIsWrittenAsUtf8) {
    EXPECT_EQ(QStringToBytes(QString::fromUtf8("Čas ž € \U0001F600")),
              "\xC4\x8C"
              "as \xC5\xBE \xE2\x82\xAC \xF0\x9F\x98\x80");
    // A lone surrogate has no UTF-8 form: it is refused, never replaced silently.
    EXPECT_THROW(QStringToBytes(QString(QChar(0xD800)) + u'x'), CodePageError);
    // U+DC7F lies one below U+DC80, the lowest escape. Bytes up to 0x7F are ASCII and show as
    // themselves, so no escape exists for them.
    EXPECT_THROW(QStringToBytes(QString(QChar(0xDC7F))), CodePageError); // stands for no byte
    // Private-use characters typed are characters like any other.
    EXPECT_EQ(QStringToBytes(QString::fromUtf16(u"\uF7C3\uF7A9")), "\xEF\x9F\x83\xEF\x9E\xA9");
}

// ---------------------------------------------------------------------------------------------
// Editor launcher

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    // The old value is saved before the new one is written. Only the pointer to the name is kept,
    // so the name must outlive the guard, as a string literal does. The same variable may be set
    // more than once.
    void set(const char* name, const QByteArray& value) {
        // qgetenv gives an empty array both for an unset and for an empty variable, so whether it
        // was set is kept separately.
        saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, value);
    }
    ~EnvGuard() {
        // Newest first matters when one variable was set twice. PATH is set in SetUp and again in
        // a test: undoing the second change first and the first one last ends at the value from
        // before the test.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> saved_;
};

// A scratch folder, made current for the test, with a bin folder for the recording editor and
// private XDG folders holding only the application entries a test writes. GIO reads the XDG
// folders once per process, so every launch runs in a fresh child process that inherits this
// environment (see main.cpp).
class LauncherTest : public ::testing::Test {
protected:
    // The folders must exist before the current folder and the variables point at them. An ASSERT
    // in this function or in the helpers below leaves only that function.
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        // "empty" stands in for the system-wide XDG folders. Left unset, those variables would
        // fall back to standard system paths, and applications installed on the machine would take
        // part in the test.
        for (const char* dir : {"bin", "empty", "data/applications", "config"})
            ASSERT_TRUE(QDir(tmp_.path()).mkpath(dir));
        oldCurrent_ = QDir::currentPath();
        QDir::setCurrent(tmp_.path());
        // The log's path reaches the recording editor through inheritance: test process, child
        // process, editor.
        env_.set("LINTARO_EDITOR_LOG", QFile::encodeName(log()));
        env_.set("XDG_DATA_HOME", QFile::encodeName(path("data")));
        env_.set("XDG_DATA_DIRS", QFile::encodeName(path("empty")));
        env_.set("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
        env_.set("XDG_CONFIG_DIRS", QFile::encodeName(path("empty")));
        // A shell, had one run, would find touch here and leave its files behind.
        env_.set("PATH", QFile::encodeName(path("bin")) + ":/usr/bin:/bin");
    }
    // This runs before the members are destroyed, so the process no longer stands in the scratch
    // folder when that folder is deleted.
    void TearDown() override { QDir::setCurrent(oldCurrent_); }

    QString path(const QString& name) const { return tmp_.filePath(name); }
    QString log() const { return path("editor.log"); }

    // Copies the one recording editor into the test's bin folder under the name a test wants found
    // on the PATH. The permissions are set explicitly so that the copy is executable whatever mode
    // the fixture has.
    void installRecorder(const QString& asName) {
        const QString target = path("bin/" + asName);
        ASSERT_TRUE(QFile::copy(LINTARO_FIXTURES "/platform/notepad", target));
        ASSERT_TRUE(
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void writeFile(const QString& name, const QByteArray& content) {
        // The parent folder is made first, since opening a file for writing creates no folders.
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Registers an application entry and makes it the default for plain text.
    void registerDefault(const QString& id, const QByteArray& entry) {
        // Only mimeapps.list is overwritten by a second call: the entry registered last becomes
        // the default, while earlier entries stay in the applications folder.
        writeFile("data/applications/" + id, entry);
        writeFile("config/mimeapps.list",
                  "[Default Applications]\ntext/plain=" + id.toUtf8() + "\n");
    }

    // StartTextEditor(name) in a child process; true when it started an editor.
    bool startInChild(const QString& name) {
        QProcess child;
        // Taken at the time of the call, so it includes the variables set by SetUp and by the test
        // itself.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The name travels in a variable and the command line carries just the flag, so a name
        // such as "-rf --help.sub" never stands among the child's own arguments.
        env.insert("LINTARO_START_EDITOR", name);
        env.remove("DISPLAY"); // no session bus is started for the launch
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--start-editor"});
        // False means a timeout after 30 seconds or a child that did not start. The child is
        // killed and waited for, and the added failure keeps a test that expects "no editor
        // started" from passing on this result.
        if (!child.waitForFinished(30000)) {
            child.kill();
            child.waitForFinished();
            ADD_FAILURE() << "the launch did not finish";
            return false;
        }
        // The exit code means something only after a normal exit, so a crash is reported on its
        // own.
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        return child.exitCode() == 0;
    }

    // The arguments the recording editor received, once it has written them; it runs detached,
    // so wait for it a while. The log is removed for the next launch.
    std::optional<QStringList> receivedArguments() {
        QDeadlineTimer deadline(10000);
        // The wait is for the ".done" file and not for the log itself, since the log may exist
        // while it is still being written.
        while (!QFile::exists(log() + ".done") && !deadline.hasExpired())
            QTest::qWait(20);
        QFile f(log());
        // No log after the wait means that no editor recorded anything; the caller sees an empty
        // optional, which differs from an editor started with no arguments.
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        const QByteArray all = f.readAll();
        f.close();
        // Both files go before the content is judged, so even a malformed log cannot be taken for
        // the result of the next launch.
        QFile::remove(log());
        QFile::remove(log() + ".done");
        // The log is a decimal count, a newline, then each argument ended by a NUL. Only the first
        // newline separates, as file names may hold newlines themselves. For
        // "2\n--new-window\0a.sub\0" the count is 2 and the rest splits into the two arguments and
        // an empty tail.
        const qsizetype eol = all.indexOf('\n');
        bool ok = false;
        const int count = all.left(eol).toInt(&ok);
        if (eol < 0 || !ok) return std::nullopt;
        QList<QByteArray> parts = all.mid(eol + 1).split('\0');
        // The empty tail after the last NUL is taken off first; anything in it means the last
        // argument was cut short. What is left must match the count.
        if (parts.takeLast() != "" || parts.size() != count) return std::nullopt;
        QStringList args;
        for (const QByteArray& p : parts)
            args << QFile::decodeName(p);
        return args;
    }

    // The file an argument names, seen from the scratch folder.
    QString resolved(const QString& argument) const {
        // Absolute arguments stay as they are and relative ones are joined to the scratch folder,
        // then cleaned. "./-rf --help.sub" and the full path thus both come out as the same file.
        return QDir::cleanPath(QDir(tmp_.path()).absoluteFilePath(argument));
    }

    // Nothing a shell would have run out of a name.
    void expectNoShellRan() const {
        // These are the files the touch commands inside kHostileNames would create in the current
        // folder. A new command there needs its file listed here.
        for (const char* name : {"x.sub", "y.sub", "z.sub"})
            EXPECT_FALSE(QFile::exists(path(name))) << "a shell ran part of the name: " << name;
    }

    // Declared before env_, so it is destroyed after it: the environment is put back while the
    // folder still exists.
    QTemporaryDir tmp_;
    EnvGuard env_;
    QString oldCurrent_;
};

// Names a shell would split, follow with other commands, expand, or read as an option.
const QStringList kHostileNames = {
    "a b \"c\";touch x.sub;'d'.sub", "$(touch y.sub) `touch z.sub` & | > <.sub",
    "two\nlines\\n %f %U.sub",
    "-rf --help.sub", // relative: the editor must not read it as options
};

TEST_F(LauncherTest, StartsNotepadFromThePathWithTheNameAsOneArgument) {
    installRecorder("notepad");
    for (const QString& name : kHostileNames) {
        SCOPED_TRACE(name.toStdString());
        // A name with a leading dash is passed relative, because its full path would begin with a
        // slash and could not be mistaken for an option.
        const QString given = name.startsWith('-') ? name : path(name);
        ASSERT_TRUE(startInChild(given));
        const auto args = receivedArguments();
        ASSERT_TRUE(args.has_value());
        ASSERT_EQ(args->size(), 1);
        // The launcher may spell the name in another way, for example with "./" in front, so the
        // file it names is compared and not the text.
        EXPECT_EQ(U16(resolved(args->front())), U16(path(name)));
        EXPECT_FALSE(args->front().startsWith('-'));
        expectNoShellRan();
    }
}

TEST_F(LauncherTest, WithoutNotepadStartsTheDesktopsDefaultEditor) {
    installRecorder("fake-editor");
    // %f stands for a single file, so the editor must receive two arguments: its own option and
    // the whole name. The second group has an Exec line too, which belongs to an extra action and
    // must not be the one that is run.
    registerDefault("fake-editor.desktop",
                    "[Desktop Entry]\nType=Application\nName=Fake\nMimeType=text/plain;\n"
                    "Exec=fake-editor --new-window %f\n"
                    "[Desktop Action Other]\nName=Other\nExec=other %f\n");
    for (const QString& name : kHostileNames) {
        SCOPED_TRACE(name.toStdString());
        const QString given = name.startsWith('-') ? name : path(name);
        ASSERT_TRUE(startInChild(given));
        const auto args = receivedArguments();
        ASSERT_TRUE(args.has_value());
        ASSERT_EQ(args->size(), 2);
        EXPECT_EQ(U16(args->at(0)), u"--new-window");
        EXPECT_EQ(U16(resolved(args->at(1))), U16(path(name)));
        EXPECT_FALSE(args->at(1).startsWith('-'));
        expectNoShellRan();
    }
}

TEST_F(LauncherTest, PassesOverTerminalEditorsForAnotherTheDesktopRecommends) {
    installRecorder("fake-vi");
    installRecorder("fake-editor");
    // Terminal=true is what rules this entry out, although it is the default for plain text and
    // its program is installed.
    registerDefault("term-vi.desktop", "[Desktop Entry]\nType=Application\nName=Vi\n"
                                       "MimeType=text/plain;\nExec=fake-vi %F\nTerminal=true\n");
    // Written without registerDefault, so mimeapps.list goes on naming the terminal editor as the
    // default.
    writeFile("data/applications/fake-editor.desktop",
              "[Desktop Entry]\nType=Application\nName=Fake\nMimeType=text/plain;\n"
              "Exec=fake-editor %F\n");
    // The index that installing an application updates, naming both for plain text.
    writeFile("data/applications/mimeinfo.cache",
              "[MIME Cache]\ntext/plain=term-vi.desktop;fake-editor.desktop;\n");
    ASSERT_TRUE(startInChild(path("a.sub")));
    const auto args = receivedArguments();
    ASSERT_TRUE(args.has_value());
    EXPECT_EQ(U16(*args), U16(QStringList{path("a.sub")}));
}

TEST_F(LauncherTest, FallsBackToAnInstalledEditorOnlyWhenTheDesktopHasNone) {
    // Narrows the PATH that SetUp made to the test's own bin folder, so an editor installed on the
    // machine cannot be found. The guard undoes both changes.
    env_.set("PATH", QFile::encodeName(path("bin")));
    // The desktop's only text editor runs in a terminal: started detached it would show nothing.
    installRecorder("fake-vi");
    registerDefault("term-vi.desktop", "[Desktop Entry]\nType=Application\nName=Vi\n"
                                       "MimeType=text/plain;\nExec=fake-vi %F\nTerminal=true\n");
    EXPECT_FALSE(startInChild(path("a.sub")));
    EXPECT_FALSE(QFile::exists(log())) << "nothing starts";

    // This editor has no application entry. Being on the PATH under this name is enough once the
    // desktop offers nothing usable.
    installRecorder("mousepad");
    ASSERT_TRUE(startInChild(path("a.sub")));
    auto args = receivedArguments();
    ASSERT_TRUE(args.has_value());
    EXPECT_EQ(U16(*args), U16(QStringList{path("a.sub")}));

    // A graphical default that GIO finds wins over the list.
    installRecorder("fake-editor");
    // Replaces the default while mousepad stays installed. The "-n" expected below comes from this
    // entry's Exec line, and mousepad was started without it, so the argument tells which route
    // was taken.
    registerDefault("fake-editor.desktop", "[Desktop Entry]\nType=Application\nName=Fake\n"
                                           "MimeType=text/plain;\nExec=fake-editor -n %f\n");
    ASSERT_TRUE(startInChild(path("a.sub")));
    args = receivedArguments();
    ASSERT_TRUE(args.has_value());
    EXPECT_EQ(U16(*args), U16(QStringList{"-n", path("a.sub")}));
}

// ---------------------------------------------------------------------------------------------
// Qt dialogs

// Runs act on the first modal dialog of type T that shows; gives up after some seconds.
template <typename T> void WhenShown(std::function<void(T*)> act) {
    // Call this before the call that opens the dialog: that call blocks, and the timer fires
    // inside the dialog's own event loop. The ten seconds count from here, not from when the
    // dialog opens.
    auto* timer = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(10000);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, act] {
        // The cast gives null while nothing modal is open and also while a modal window of another
        // type is on top, so polling goes on until a T is the active one.
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog && !deadline->hasExpired()) return;
        // Stopped before act runs, because act may open a further dialog with its own event loop,
        // in which this timer would fire again and run act a second time. It is deleted later
        // since its own signal is being handled.
        timer->stop();
        timer->deleteLater();
        if (dialog)
            act(dialog);
        else
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " showed";
    });
    timer->start(10);
}

// The text must match in full with its mnemonic, as in "&No". The result is null when there is no
// such button, and callers click it without a check.
QPushButton* ButtonNamed(QMessageBox* box, const QString& text) {
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text) return qobject_cast<QPushButton*>(b);
    return nullptr;
}

QStringList ButtonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* b : box->buttons())
        texts << b->text();
    // The order of the buttons depends on the platform's style, so the texts are sorted and
    // expected lists must be sorted too; '&' comes before the letters.
    texts.sort();
    return texts;
}

enum class Act { Escape, CloseBox, Enter, ClickNo };

struct BoxCase {
    MsgKind kind;
    MsgButtons buttons;
    Act act;
    QMessageBox::Icon icon;
    QString caption;
    QStringList buttonTexts; // sorted
    // The button Enter presses, which is Yes wherever it is offered.
    QString defaultText;
    // The button that Escape and the close box stand for: Cancel where offered, else No, else OK.
    QString escapeText;
    MsgAnswer answer;
};

TEST(QtDialogs, MessageBoxesHaveTheirCaptionButtonsAndAnswers) {
    const QStringList ync{"&No", "&Yes", "Cancel"}, yn{"&No", "&Yes"}, ok{"OK"};
    const std::vector<BoxCase> cases = {
        {MsgKind::Warning, MsgButtons::YesNoCancel, Act::Escape, QMessageBox::Warning, "Warning",
         ync, "&Yes", "Cancel", MsgAnswer::Cancel},
        {MsgKind::Error, MsgButtons::YesNo, Act::Escape, QMessageBox::Critical, "Error", yn, "&Yes",
         "&No", MsgAnswer::No},
        {MsgKind::Information, MsgButtons::Ok, Act::Escape, QMessageBox::Information, "Information",
         ok, "OK", "OK", MsgAnswer::Ok},
        {MsgKind::Confirmation, MsgButtons::YesNoCancel, Act::CloseBox, QMessageBox::Question,
         "Confirm", ync, "&Yes", "Cancel", MsgAnswer::Cancel},
        {MsgKind::Confirmation, MsgButtons::YesNo, Act::CloseBox, QMessageBox::Question, "Confirm",
         yn, "&Yes", "&No", MsgAnswer::No},
        {MsgKind::Error, MsgButtons::YesNoCancel, Act::Enter, QMessageBox::Critical, "Error", ync,
         "&Yes", "Cancel", MsgAnswer::Yes},
        {MsgKind::Warning, MsgButtons::YesNoCancel, Act::ClickNo, QMessageBox::Warning, "Warning",
         ync, "&Yes", "Cancel", MsgAnswer::No},
    };
    QtDialogs dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString() + " " + c.buttonTexts.join(',').toStdString());
        // Runs inside the message call below, so the case it refers to is still alive.
        WhenShown<QMessageBox>([&c](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), c.caption);
            EXPECT_EQ(box->icon(), c.icon);
            // As plain text the box shows "<b>3</b>" letter by letter instead of in bold.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->text(), "Line 1\n\nLine <b>3</b>\nLine 4");
            EXPECT_EQ(ButtonTexts(box), c.buttonTexts);
            EXPECT_EQ(box->defaultButton() ? box->defaultButton()->text() : "", c.defaultText);
            EXPECT_EQ(box->escapeButton() ? box->escapeButton()->text() : "", c.escapeText);
            switch (c.act) {
            case Act::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Act::CloseBox:
                box->close();
                break;
            case Act::Enter:
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case Act::ClickNo:
                ButtonNamed(box, "&No")->click();
                break;
            }
            if (box->isVisible()) box->done(0); // never leave the test hanging
        });
        EXPECT_EQ(dialogs.message(nullptr, c.kind, "Line 1\r\rLine <b>3</b>\r\nLine 4", c.buttons),
                  c.answer);
    }

    // An error report takes its caption from the caller, not from the message kind, but still has
    // the error icon and a single OK button.
    WhenShown<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Lintaro");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(ButtonTexts(box), QStringList{"OK"});
        EXPECT_EQ(box->text(), "Cannot open\nthe file.");
        QTest::keyClick(box, Qt::Key_Escape);
        if (box->isVisible()) box->done(0);
    });
    dialogs.errorReport(nullptr, "Lintaro", "Cannot open\rthe file.");
}

// Presses the dialog's accepting button, as Enter would (QFileDialog hides accept()).
void Accept(QDialog* dialog) {
    // Called through QDialog, where accept() is public and virtual, so QFileDialog's override runs
    // with its own checks, and may ask a question before it returns.
    dialog->accept();
}

// Each test gets a fresh folder in which only "old.sub" exists; other names passed to request()
// are files that are not there.
class QtFileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        QFile existing(path("old.sub"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    }
    QString path(const QString& name) const { return tmp_.filePath(name); }
    // The filter counts from 0: 1 selects "Text Documents (*.txt)".
    FileDialogRequest request(const QString& title, const QString& name, int filter) const {
        return {title,
                {"MicroDVD Subtitle File (*.sub)", "Text Documents (*.txt)", "All Files (*.*)"},
                path(name),
                filter};
    }

    QTemporaryDir tmp_;
    QtDialogs dialogs_;
};

TEST_F(QtFileDialogsTest, OpenReturnsATypedMissingNameAndTheFilter) {
    // The name's file does not exist, and the dialog must still return it instead of insisting on
    // an existing file.
    const auto r = request("Open MicroDVD Subtitle File", "missing.txt", 1);
    WhenShown<QFileDialog>([&](QFileDialog* fd) {
        EXPECT_EQ(fd->windowTitle(), r.title);
        EXPECT_EQ(fd->acceptMode(), QFileDialog::AcceptOpen);
        // The tests drive Qt's own widgets, which a native dialog would not offer.
        EXPECT_TRUE(fd->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(fd->nameFilters(), r.filters);
        EXPECT_EQ(fd->selectedNameFilter(), r.filters[1]);
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(QDir(fd->directory()).canonicalPath(), QDir(tmp_.path()).canonicalPath());
        EXPECT_EQ(fd->selectedFiles().value(0), path("missing.txt"));
        Accept(fd);
        // If the dialog refused the name it is closed here, so the call below returns empty and
        // the test fails instead of waiting.
        if (fd->isVisible()) fd->reject();
    });
    const auto choice = dialogs_.openFile(nullptr, r);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->fileName, path("missing.txt"));
    EXPECT_EQ(choice->filterIndex, 1);

    WhenShown<QFileDialog>([](QFileDialog* fd) { fd->reject(); });
    EXPECT_EQ(dialogs_.openFile(nullptr, r), std::nullopt);
}

TEST_F(QtFileDialogsTest, SaveAsksBeforeCreatingAFileAndNoGoesBackToTheDialog) {
    // The name has no extension while the chosen filter is *.sub, so an added suffix would show in
    // the result.
    const auto r = request("Save MicroDVD Output", "new", 0);
    bool stayedAfterNo = false;
    WhenShown<QFileDialog>([&](QFileDialog* fd) {
        EXPECT_EQ(fd->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(fd->defaultSuffix(), "");
        EXPECT_EQ(fd->selectedNameFilter(), r.filters[0]);
        // Set up before Accept(fd), which blocks inside the question's event loop: a handler set
        // up after it would come too late.
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), r.title);
            EXPECT_EQ(box->text(), QDir::toNativeSeparators(path("new")) +
                                       "\nThis file does not exist.\nDo you want to create it?");
            EXPECT_EQ(ButtonTexts(box), (QStringList{"&No", "&Yes"}));
            QTest::keyClick(box, Qt::Key_Escape);
        });
        Accept(fd);
        // The first answer was No through Escape, so the file dialog must still be open. The
        // second Accept asks again and is answered with Yes.
        stayedAfterNo = fd->isVisible();
        WhenShown<QMessageBox>([](QMessageBox* box) { ButtonNamed(box, "&Yes")->click(); });
        Accept(fd);
        if (fd->isVisible()) fd->reject();
    });
    const auto choice = dialogs_.saveFile(nullptr, r);
    EXPECT_TRUE(stayedAfterNo);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->fileName, path("new")); // no extension added
    EXPECT_EQ(choice->filterIndex, 0);
}

TEST_F(QtFileDialogsTest, SaveOverAnExistingFileAsksOnlyAboutReplacingIt) {
    const auto r = request("Save MicroDVD Output", "old.sub", 2);
    QString question;
    WhenShown<QFileDialog>([&](QFileDialog* fd) {
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            // Without a Yes button the box is rejected, so that the test can go on to its checks.
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->reject();
        });
        Accept(fd);
        if (fd->isVisible()) fd->reject();
    });
    const auto choice = dialogs_.saveFile(nullptr, r);
    EXPECT_THAT(question.toStdString(), ::testing::HasSubstr("already exists"));
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->fileName, path("old.sub"));
    EXPECT_EQ(choice->filterIndex, 2);
}

TEST_F(QtFileDialogsTest, AfterTheDialogTheWindowHasTheKeyboardAgain) {
    QWidget window;
    window.resize(200, 100);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    second->move(0, 40);
    QWidget other;
    window.show();
    QApplication::setActiveWindow(&window);
    // The window must really be active before focus is set, as the application's focus widget
    // belongs to the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    second->setFocus();
    first->setFocus();
    second->setFocus();
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        // As a window manager may leave it: another window is active as the dialog goes.
        WhenShown<QFileDialog>([&](QFileDialog* fd) {
            // The other window is activated while the dialog call has not yet returned, so it is
            // that call which has to bring the first window back.
            fd->reject();
            other.show();
            other.activateWindow();
        });
        const auto r = request("Dialog", "old.sub", 0);
        if (save)
            (void)dialogs_.saveFile(&window, r);
        else
            (void)dialogs_.openFile(&window, r);
        // Activation goes through the window system and may arrive late, so up to two seconds are
        // allowed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 2000));
        EXPECT_EQ(QApplication::focusWidget(), second);
        other.hide();
    }
}

TEST(KeepNoUserSettings, QtsDialogsWriteNothingIntoTheUsersConfiguration) {
    const QString kept = lintaro::KeepNoUserSettings();
    EXPECT_EQ(lintaro::KeepNoUserSettings(), kept); // once
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    ASSERT_NE(kept, config);
    const auto contents = [&] {
        QFile file(config + "/QtProject.conf");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };
    const QByteArray before = contents();
    {
        // The inner scope ends the dialog's life before the checks, since Qt's file dialog stores
        // its state in its destructor.
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDirectory(QDir::tempPath());
    } // it writes what it keeps as it goes
    // Not even the place the settings are diverted to comes into being.
    EXPECT_FALSE(QFileInfo::exists(kept));
    EXPECT_EQ(contents(), before);
    QSettings settings(QSettings::UserScope, "QtProject");
    EXPECT_FALSE(settings.contains("FileDialog/lastVisited"));
}

// The parts of the font dialog: Qt's font dialog embedded, the colour list, OK and Cancel.
struct FontDialogParts {
    QFontDialog* fonts = nullptr;
    QComboBox* colors = nullptr;
    QLineEdit* sample = nullptr;
    QDialogButtonBox* buttons = nullptr;
};
FontDialogParts PartsOf(QDialog* dialog) {
    FontDialogParts p;
    p.fonts = dialog->findChild<QFontDialog*>();
    // Looked up by name because Qt's font dialog has a combo box of its own. Parts that are not
    // found stay null, so tests assert them before use.
    p.colors = dialog->findChild<QComboBox*>("colorBox");
    // This is Qt's internal object name for the sample field, so it depends on Qt and not on this
    // program.
    if (p.fonts) p.sample = p.fonts->findChild<QLineEdit*>("qt_fontDialog_sampleEdit");
    // Direct children only: the embedded font dialog contains a button box too, and a deep search
    // could return that one.
    const auto boxes = dialog->findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly);
    if (!boxes.isEmpty()) p.buttons = boxes.first();
    return p;
}

QStringList ItemTexts(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

TEST(QtDialogs, ABoxInTheMiddleOfABusyCommandShowsTheNormalCursor) {
    auto shape = [] {
        // -1 stands for "no override cursor", which differs from any real shape.
        const QCursor* c = QGuiApplication::overrideCursor();
        return c ? int(c->shape()) : -1;
    };
    QtDialogs dialogs;
    {
        const BusyCursor busy;
        EXPECT_EQ(shape(), int(Qt::WaitCursor));
        // Starts at -2, a value shape() cannot return, so a handler that never ran fails the
        // check.
        int whileAsking = -2;
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            whileAsking = shape();
            QTest::keyClick(box, Qt::Key_Return);
        });
        dialogs.message(nullptr, MsgKind::Warning, "?", MsgButtons::YesNo);
        EXPECT_EQ(whileAsking, int(Qt::ArrowCursor));
        EXPECT_EQ(shape(), int(Qt::WaitCursor)) << "busy again after the answer";
    }
    // The scope's end removed the busy cursor, and the box left none of its own behind.
    EXPECT_EQ(shape(), -1);
    // Outside a busy command a box leaves the cursor alone.
    int whileAsking = -2;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        whileAsking = shape();
        QTest::keyClick(box, Qt::Key_Return);
    });
    dialogs.message(nullptr, MsgKind::Warning, "?", MsgButtons::Ok);
    EXPECT_EQ(whileAsking, -1);
}

TEST(QtDialogs, FontDialogStartsAtTheFontAndKeepsTheColour) {
    QtDialogs dialogs;
    const QString family = QApplication::font().family();
    // Qt's darkBlue is 0x000080, the list's "Navy", so both the preselected name and the sample's
    // colour can be checked.
    const FontChoice initial{QFont(family, 13), QColor(Qt::darkBlue)};
    // The order counts: the list is compared as a whole, and the keyboard step further down relies
    // on Lime following Red.
    const QStringList standard{"Black", "Maroon",  "Green",  "Olive", "Navy", "Purple",
                               "Teal",  "Gray",    "Silver", "Red",   "Lime", "Yellow",
                               "Blue",  "Fuchsia", "Aqua",   "White"};

    // Untouched, it gives back the colour it started with and a font of the same face, also
    // for a regular face that its family does not call "Normal", a bold one, and a family that
    // is not installed.
    QFont bold(family, 13);
    bold.setBold(true);
    std::vector<QFont> starts{initial.font, bold, QFont("MS Sans Serif", 8)};
    // Added only where it is installed; its regular face is called "Book".
    if (QFontDatabase::hasFamily("DejaVu Sans")) starts.emplace_back("DejaVu Sans", 10);
    for (const QFont& start : starts) {
        SCOPED_TRACE(start.toString().toStdString());
        WhenShown<QDialog>([&](QDialog* d) {
            const FontDialogParts p = PartsOf(d);
            ASSERT_TRUE(p.fonts && p.colors && p.buttons);
            EXPECT_TRUE(p.fonts->isVisibleTo(d));
            EXPECT_EQ(p.fonts->currentFont().pointSize(), start.pointSize());
            EXPECT_EQ(ItemTexts(p.colors), standard);
            EXPECT_EQ(p.colors->currentText(), "Navy");
            ASSERT_TRUE(p.sample);
            EXPECT_EQ(p.sample->palette().color(QPalette::Text), QColor(0x000080));
            p.buttons->button(QDialogButtonBox::Ok)->click();
            if (d->isVisible()) d->reject();
        });
        const auto chosen = dialogs.chooseFont(nullptr, {start, initial.color});
        ASSERT_TRUE(chosen.has_value());
        // QFontInfo describes the font actually used. For a family that is not installed that is a
        // substitute, so the requested and the returned font are compared by what they resolve to,
        // not by name.
        const QFontInfo before(start);
        const QFontInfo after(chosen->font);
        EXPECT_EQ(U16(after.family()), U16(before.family()));
        EXPECT_EQ(U16(after.styleName()), U16(before.styleName()));
        EXPECT_EQ(after.bold(), before.bold());
        EXPECT_EQ(after.italic(), before.italic());
        EXPECT_EQ(chosen->font.pointSize(), start.pointSize());
        EXPECT_EQ(chosen->color, initial.color);
    }

    // A font and a colour chosen in the dialog come back; the sample shows the colour.
    WhenShown<QDialog>([&](QDialog* d) {
        const FontDialogParts p = PartsOf(d);
        ASSERT_TRUE(p.fonts && p.colors && p.sample && p.buttons);
        p.fonts->setCurrentFont(QFont(family, 17));
        p.colors->setCurrentIndex(p.colors->findText("Red"));
        EXPECT_EQ(p.sample->palette().color(QPalette::Text), QColor(Qt::red));
        // One step down from Red reaches Lime, so the result expected below is 0x00FF00 and not
        // red.
        QTest::keyClick(p.colors, Qt::Key_Down); // and on to the next with the keyboard
        EXPECT_EQ(p.colors->currentText(), "Lime");
        p.buttons->button(QDialogButtonBox::Ok)->click();
        if (d->isVisible()) d->reject();
    });
    auto chosen = dialogs.chooseFont(nullptr, initial);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->font.pointSize(), 17);
    EXPECT_EQ(chosen->color, QColor(0x00FF00));

    // A colour outside the list is offered as "Custom" and comes back exactly.
    const FontChoice odd{QFont(family, 9), QColor(0x12, 0x34, 0x56)};
    WhenShown<QDialog>([&](QDialog* d) {
        const FontDialogParts p = PartsOf(d);
        ASSERT_TRUE(p.colors && p.buttons);
        EXPECT_EQ(ItemTexts(p.colors), QStringList(standard) << "Custom");
        EXPECT_EQ(p.colors->currentText(), "Custom");
        p.buttons->button(QDialogButtonBox::Ok)->click();
        if (d->isVisible()) d->reject();
    });
    chosen = dialogs.chooseFont(nullptr, odd);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->color, odd.color);

    // Cancel, and Escape wherever the focus is, give nothing even after a change.
    for (const bool escapeInside : {false, true}) {
        SCOPED_TRACE(escapeInside ? "Escape in the font lists" : "Cancel");
        WhenShown<QDialog>([&](QDialog* d) {
            const FontDialogParts p = PartsOf(d);
            ASSERT_TRUE(p.fonts && p.colors && p.buttons);
            p.colors->setCurrentIndex(p.colors->findText("Red"));
            // The embedded font dialog is a QDialog itself and would handle Escape on its own. The
            // key sent to it must close the whole dialog, not just that inner part.
            if (escapeInside)
                QTest::keyClick(p.fonts, Qt::Key_Escape);
            else
                p.buttons->button(QDialogButtonBox::Cancel)->click();
            if (d->isVisible()) {
                // A dialog that stayed open is reported and then closed, so that chooseFont
                // returns and the test goes on.
                ADD_FAILURE() << "the dialog stayed open";
                d->done(QDialog::Accepted);
            }
        });
        EXPECT_FALSE(dialogs.chooseFont(nullptr, initial).has_value());
    }
}

} // namespace
} // namespace lintaro
