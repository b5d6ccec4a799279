// The session on disk through the window: what a restart gives back (lists, attributes, caption,
// selected row, fields), the start-up question and its three answers, sessions that hold nothing
// unsaved or belong to a running program, a folder that cannot be written or read; and the real
// window killed with SIGKILL at many points of a scripted session, started again and answered
// Yes (this binary started again with --session-scenario, see main.cpp).
#include "../core/saved_bytes.h"
#include "form_fixture.h"

#include "MyLintaro/session_keeper.h"
#include "platform/session_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using lintaro::MsgAnswer;
using lintaro::SavedBytes;
using lintaro::SessionKeeper;
using lintaro::SessionStore;

namespace {

// A subtitle file of `rows` rows with the start texts 10, 20, ...
void WriteSubtitles(const QString& path, int rows) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    std::string line;
    for (int i = 0; i < rows; ++i) {
        line = "{" + std::to_string(10 * (i + 1)) + "}{" + std::to_string(10 * (i + 1) + 5) +
               "}Vrstica " + std::to_string(i) + "|\xE8rka\r\n";
        out << line;
    }
}

QStringList Folders(const QString& root) {
    return QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// Both lists as a restart must give them back: their bytes, code pages and files.
std::string ListsOf(TForm1* form) {
    std::string out;
    for (const lintaro::SubtitleModel* m : {form->inModel(), form->outModel()}) {
        out += SavedBytes(m->list());
        out += '\0' + m->codePage().toStdString() + '\0' + m->fileName().toStdString() + '\0';
    }
    return out;
}

void Click(TForm1* form, const char* name) {
    QTest::mouseClick(form->findChild<QPushButton*>(name), Qt::LeftButton);
}

void ClickRow(TForm1* form, int row) {
    auto* view = form->findChild<lintaro::SubtitleView*>("OutPrint");
    view->scrollRowIntoView(row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->model()->index(row, 1)).center());
}

void Type(TForm1* form, const char* field, const QString& text) {
    if (auto* line = form->findChild<QLineEdit*>(field))
        line->setText(text);
    else
        form->findChild<QTextEdit*>(field)->setPlainText(text);
}

// The scripted session: each step one command through the window's own controls.
struct Scripted {
    TForm1* form;
    lintaro::ScriptedDialogs& dialogs;
    QString dir;
    std::vector<std::function<void()>> steps() {
        auto trigger = [this](const char* name) { form->findChild<QAction*>(name)->trigger(); };
        return {
            [=, this] {
                dialogs.openAnswers.push_back(lintaro::FileChoice{dir + "/film.sub", 0});
                trigger("LoadfromFile1");
            },
            [=, this] { Click(form, "Button3"); }, // Apply to Dest.
            [=, this] {
                ClickRow(form, 2);
                Type(form, "Besedilo", QString::fromUtf8("Popravljeno \xC4\x8D"));
                Click(form, "Button5"); // Modify
            },
            [=, this] {
                Type(form, "zac", "15");
                Type(form, "konc", "18");
                Type(form, "Besedilo", "Dodano");
                Click(form, "Button4"); // Add
            },
            [=, this] {
                ClickRow(form, 0);
                Click(form, "Button6"); // Delete
            },
            [=, this] { trigger("mundo"); },
            [=, this] { trigger("mredo"); },
            [=, this] { trigger("mundo"); },
            [=, this] { Click(form, "Button1"); }, // Copy Dest to Src
            [=, this] {
                dialogs.saveAnswers.push_back(lintaro::FileChoice{dir + "/out.sub", 0});
                trigger("SavetoFile1");
            },
            [=, this] {
                ClickRow(form, 4);
                Type(form, "Besedilo", "Spet");
                Click(form, "Button5");
            },
            [=, this] {
                ClickRow(form, 1);
                Click(form, "Button6");
            },
            [=, this] { trigger("mundo"); },
            [=, this] { trigger("mundo"); },
            [=, this] { Click(form, "Button3"); },
            [=, this] {
                Type(form, "zac", "1");
                Type(form, "konc", "2");
                Type(form, "Besedilo", "Prva");
                Click(form, "Button4");
            },
        };
    }
};

} // namespace

// The child's side. "work DIR": the window with its session kept runs the scripted session on
// DIR/film.sub (DIR/big.sub and only Load and Apply with "work-big"), printing each step's number
// once it is done, and writes DIR/state-N after each step when LINTARO_SESSION_STATES is set;
// then it waits to be killed. "restore FILE": start-up with the question answered Yes, and the
// lists written to FILE ("none" when nothing was restored).
int RunSessionScenario(int argc, char** argv) {
    if (argc < 4) return 2;
    QLocale::setDefault(QLocale::c());
    const std::string mode = argv[2];
    const QString path = QString::fromLocal8Bit(argv[3]);
    lintaro::ScriptedDialogs dialogs;
    const lintaro::AppWindows windows = lintaro::CreateWindows(dialogs);
    TForm1* form = windows.Form1;
    form->show();
    if (mode == "restore") {
        dialogs.answers.push_back(MsgAnswer::Yes);
        const bool restored = lintaro::StartSession(*form, dialogs);
        std::ofstream out(path.toStdString(), std::ios::binary);
        out << (restored ? ListsOf(form) : std::string("none"));
        out.close();
        delete form;
        return 0;
    }
    lintaro::StartSession(*form, dialogs);
    const bool states = qEnvironmentVariableIsSet("LINTARO_SESSION_STATES");
    Scripted script{form, dialogs, path};
    std::vector<std::function<void()>> steps = script.steps();
    if (mode == "work-big") {
        steps.resize(2);
        steps[0] = [&] {
            dialogs.openAnswers.push_back(lintaro::FileChoice{path + "/big.sub", 0});
            form->findChild<QAction*>("LoadfromFile1")->trigger();
        };
    }
    for (std::size_t k = 0; k < steps.size(); ++k) {
        steps[k]();
        QCoreApplication::processEvents();
        if (states) {
            std::ofstream out((path + "/state-" + QString::number(k)).toStdString(),
                              std::ios::binary);
            out << ListsOf(form);
        }
        std::printf("%zu\n", k);
        std::fflush(stdout);
        QTest::qWait(40); // the killer's moment between steps; the event loop runs meanwhile
    }
    std::printf("done\n");
    std::fflush(stdout);
    for (;;)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

class SessionTest : public FormTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(state.isValid());
        qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
        root = lintaro::SessionsFolder();
        FormTest::SetUp();
        showActive();
        WriteSubtitles(state.path() + "/film.sub", 30);
    }
    void TearDown() override {
        FormTest::TearDown();
        qunsetenv("XDG_STATE_HOME");
    }
    // A second window, as the next start of the program makes it.
    TForm1* nextStart() {
        next = lintaro::CreateWindows(nextDialogs);
        next.Form1->show();
        return next.Form1;
    }
    void keep() { form->keepSession(SessionStore::create(root)); }
    void load() {
        dialogs.openAnswers.push_back(lintaro::FileChoice{state.path() + "/film.sub", 0});
        action("LoadfromFile1")->trigger();
    }

    QTemporaryDir state;
    QString root;
    lintaro::ScriptedDialogs nextDialogs;
    lintaro::AppWindows next{};
};

TEST_F(SessionTest, YesGivesBackTheListsTheFieldsAndTheRowAsTheyWere) {
    keep();
    load();
    Click(form, "Button3");
    ClickRow(form, 3);
    Type(form, "Besedilo", QString::fromUtf8("Prevod \xC4\x8D|"));
    Click(form, "Button5");
    ClickRow(form, 5);
    // Typed after the last command: kept once the typing rests.
    Type(form, "zac", "777");
    Type(form, "Besedilo",
         QString::fromUtf8("napol vpisano\n\xC2\xA0"
                           "druga"));
    Type(form, "secs", "2,5");
    const std::string lists = ListsOf(form);
    const QString caption = form->windowTitle();
    QTest::qWait(SessionKeeper::kFieldsDelayMs + 300);
    const QString folder = form->sessionKeeper()->store().folder();
    delete form; // its lists are not saved: the session stays
    form = nullptr;
    ASSERT_TRUE(QDir(folder).exists());

    TForm1* again = nextStart();
    nextDialogs.answers.push_back(MsgAnswer::Yes);
    ASSERT_TRUE(lintaro::StartSession(*again, nextDialogs, root));
    ASSERT_EQ(nextDialogs.messages.size(), 1u);
    const auto& question = nextDialogs.messages[0];
    EXPECT_EQ(question.buttons, lintaro::MsgButtons::YesNoCancel);
    EXPECT_TRUE(question.text.contains(state.path() + "/film.sub")) << question.text.toStdString();
    EXPECT_TRUE(question.text.contains("30 destination rows")) << question.text.toStdString();
    EXPECT_EQ(ListsOf(again), lists);
    EXPECT_EQ(again->windowTitle(), caption);
    EXPECT_EQ(again->findChild<lintaro::SubtitleView*>("OutPrint")->selectedRow(), 5);
    EXPECT_EQ(again->findChild<QLineEdit*>("zac")->text(), "777");
    EXPECT_EQ(again->findChild<QLineEdit*>("secs")->text(), "2,5");
    EXPECT_EQ(again->findChild<QTextEdit*>("Besedilo")
                  ->document()
                  ->toRawText()
                  .replace(QChar::ParagraphSeparator, u'\n'),
              QString::fromUtf8("napol vpisano\n\xC2\xA0"
                                "druga"));
    EXPECT_FALSE(again->findChild<QAction*>("mundo")->isEnabled());
    EXPECT_TRUE(again->findChild<QPushButton*>("Button1")->isEnabled()); // as after Apply
    EXPECT_TRUE(again->findChild<QPushButton*>("Button3")->isEnabled()); // the source loaded
    // The restored session goes on in its own folder, and still counts as unsaved.
    EXPECT_EQ(again->sessionKeeper()->store().folder(), folder);
    EXPECT_TRUE(again->sessionKeeper()->unsaved());
    EXPECT_EQ(Folders(root), QStringList{QDir(folder).dirName()});
    // Go on working, end, and the next start gives back that too.
    ClickRow(again, 0);
    Click(again, "Button6");
    const std::string later = ListsOf(again);
    delete again;
    next = {};
    lintaro::ScriptedDialogs third;
    const lintaro::AppWindows windows3 = lintaro::CreateWindows(third);
    third.answers.push_back(MsgAnswer::Yes);
    ASSERT_TRUE(lintaro::StartSession(*windows3.Form1, third, root));
    EXPECT_EQ(ListsOf(windows3.Form1), later);
    delete windows3.Form1;
}

TEST_F(SessionTest, NothingIsOfferedAfterASaveOrWithoutAChange) {
    keep();
    load();
    Click(form, "Button3");
    save(state.path() + "/out.sub");
    delete form;
    form = nullptr;
    EXPECT_TRUE(Folders(root).isEmpty());
    // A window that only loaded leaves nothing either.
    TForm1* second = nextStart();
    second->keepSession(SessionStore::create(root));
    nextDialogs.openAnswers.push_back(lintaro::FileChoice{state.path() + "/film.sub", 0});
    second->findChild<QAction*>("LoadfromFile1")->trigger();
    delete second;
    next = {};
    EXPECT_TRUE(Folders(root).isEmpty());
    lintaro::ScriptedDialogs third;
    const lintaro::AppWindows windows3 = lintaro::CreateWindows(third);
    EXPECT_FALSE(lintaro::StartSession(*windows3.Form1, third, root));
    EXPECT_TRUE(third.messages.empty());
    delete windows3.Form1;
}

TEST_F(SessionTest, NoDiscardsCancelKeepsForLaterAndARunningProgramsSessionIsNeverOffered) {
    // Two sessions left unsaved, the second the newer.
    for (const char* text : {"older", "newer"}) {
        TForm1* w = nextStart();
        w->keepSession(SessionStore::create(root));
        nextDialogs.openAnswers.push_back(lintaro::FileChoice{state.path() + "/film.sub", 0});
        w->findChild<QAction*>("LoadfromFile1")->trigger();
        Click(w, "Button3");
        ClickRow(w, 0);
        Type(w, "Besedilo", text);
        Click(w, "Button5");
        delete w;
        next = {};
        QTest::qWait(20);
    }
    ASSERT_EQ(Folders(root).size(), 2);
    // This window's own session runs: never offered.
    keep();
    load();
    Click(form, "Button3");

    lintaro::ScriptedDialogs asked;
    asked.answers = {MsgAnswer::No, MsgAnswer::Cancel};
    const lintaro::AppWindows w = lintaro::CreateWindows(asked);
    EXPECT_FALSE(lintaro::StartSession(*w.Form1, asked, root));
    ASSERT_EQ(asked.messages.size(), 2u);
    // Newest first: No removed it; Cancel kept the older one, and nothing else was asked.
    lintaro::ScriptedDialogs yes;
    yes.answers = {MsgAnswer::Yes};
    const lintaro::AppWindows w2 = lintaro::CreateWindows(yes);
    ASSERT_TRUE(lintaro::StartSession(*w2.Form1, yes, root));
    EXPECT_EQ(yes.messages.size(), 1u);
    EXPECT_EQ(w2.Form1->outModel()->at(0).text, "older");
    delete w.Form1;
    delete w2.Form1;
}

TEST_F(SessionTest, AFolderThatCannotBeWrittenStopsNothingAndSaysSoOnce) {
    // A file where the state folder should be: no folder can be made under it, not even by root.
    const QString blocked = state.path() + "/blocked";
    { std::ofstream(blocked.toStdString()) << "x"; }
    form->keepSession(SessionStore::create(blocked + "/lintaro/sessions"));
    // A file named on the command line loads before the first event: its message must not hide
    // the warning.
    load();
    QCoreApplication::processEvents();
    const QString said = form->panelText(0);
    EXPECT_TRUE(said.startsWith("Unsaved changes are not protected: ")) << said.toStdString();
    Click(form, "Button3");
    ClickRow(form, 1);
    Click(form, "Button6");
    EXPECT_EQ(form->outModel()->count(), 29u);
    EXPECT_TRUE(form->sessionKeeper()->store().failing());
}

TEST_F(SessionTest, ASessionThatCannotBeReadIsNamedAndLeftInPlace) {
    const QString folder = root + "/20260101-000000-1-abcd";
    ASSERT_TRUE(QDir().mkpath(folder));
    { std::ofstream(folder.toStdString() + "/session.log") << "not a session"; }
    EXPECT_FALSE(lintaro::StartSession(*form, dialogs, root));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, lintaro::MsgKind::Warning);
    EXPECT_TRUE(dialogs.messages[0].text.contains(folder))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + "/session.log"));
    // The window's own session is private to the user.
    const QString own = form->sessionKeeper()->store().folder();
    EXPECT_EQ(QFileInfo(own).permissions() & 0x0077, 0);
    EXPECT_EQ(QFileInfo(root).permissions() & 0x0077, 0);
    EXPECT_EQ(QFile::permissions(own + "/session.log") & 0x0077, 0);
}

// A session whose last command's record was cut short: the restart gives back the lists before
// that command, and the session goes on after the last whole record, so that what comes later
// is read back too.
TEST_F(SessionTest, ACutLastRecordGivesBackTheCommandBeforeAndTheSessionGoesOn) {
    keep();
    load();
    Click(form, "Button3");
    ClickRow(form, 2);
    Type(form, "Besedilo", "prvi");
    Click(form, "Button5");
    lintaro::SessionStore& store = form->sessionKeeper()->store();
    store.flush();
    const std::string before = ListsOf(form);
    const QString log = store.folder() + "/session.log";
    const qint64 from = QFileInfo(log).size();
    ClickRow(form, 4);
    Type(form, "Besedilo", "drugi");
    Click(form, "Button5");
    store.flush();
    delete form;
    form = nullptr;
    const QByteArray whole = ReadBytes(log);
    qint64 length = 0;
    for (int i = 0; i < 8; ++i)
        length |= qint64(static_cast<unsigned char>(whole[from + i])) << (8 * i);
    for (const qint64 cut : {from + 1, from + 13, from + 13 + length - 1}) {
        SCOPED_TRACE(cut);
        {
            QFile file(log);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(whole.left(cut));
        }
        lintaro::ScriptedDialogs yes;
        yes.answers = {MsgAnswer::Yes};
        lintaro::AppWindows w = lintaro::CreateWindows(yes);
        w.Form1->show();
        ASSERT_TRUE(lintaro::StartSession(*w.Form1, yes, root));
        EXPECT_EQ(ListsOf(w.Form1), before);
        ClickRow(w.Form1, 0);
        Click(w.Form1, "Button6");
        const std::string later = ListsOf(w.Form1);
        delete w.Form1;
        lintaro::ScriptedDialogs again;
        again.answers = {MsgAnswer::Yes};
        w = lintaro::CreateWindows(again);
        ASSERT_TRUE(lintaro::StartSession(*w.Form1, again, root));
        EXPECT_EQ(ListsOf(w.Form1), later);
        delete w.Form1;
    }
}

// ---- the real window killed ----

namespace {

struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
};

Child StartChild(const QStringList& args, const QString& state, bool states) {
    // Everything the child needs is made before the fork: after it, only system calls.
    const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    std::vector<QByteArray> bytes{program, "--session-scenario"};
    for (const QString& a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> env{"XDG_STATE_HOME=" + state.toLocal8Bit(),
                                "QT_QPA_PLATFORM=offscreen"};
    if (states) env.push_back("LINTARO_SESSION_STATES=1");
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        if (!entry.startsWith("XDG_STATE_HOME=") && !entry.startsWith("QT_QPA_PLATFORM=") &&
            !entry.startsWith("LINTARO_SESSION_STATES="))
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], 1);
        close(pipeFd[0]);
        close(pipeFd[1]);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(pipeFd[1]);
    return {pid, fdopen(pipeFd[0], "r")};
}

// The next line the child prints ("" at its end).
std::string ReadLine(FILE* in) {
    char buf[64];
    if (!std::fgets(buf, sizeof buf, in)) return {};
    std::string s(buf);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

void Finish(Child& c, bool kill) {
    if (kill) ::kill(c.pid, SIGKILL);
    int status = 0;
    waitpid(c.pid, &status, 0); // reaped: its lock is stale from now on
    if (c.out) std::fclose(c.out);
}

std::string ReadAll(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Restore(const QString& state) {
    const QString out = state + "/restored";
    QFile::remove(out);
    Child c = StartChild({"restore", out}, state, false);
    Finish(c, false);
    return ReadAll(out);
}

} // namespace

TEST(SessionKillTest, KilledAnywhereTheNextStartGivesBackTheLastFinishedCommand) {
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    WriteSubtitles(state.path() + "/film.sub", 30);
    // A run to the end writes what the lists hold after each step.
    Child reference = StartChild({"work", state.path()}, state.path(), true);
    std::size_t steps = 0;
    for (std::string line; (line = ReadLine(reference.out)) != "done";) {
        ASSERT_FALSE(line.empty()) << "the scripted session ended early";
        steps = std::stoul(line) + 1;
    }
    Finish(reference, true);
    std::vector<std::string> states;
    for (std::size_t k = 0; k < steps; ++k)
        states.push_back(ReadAll(state.path() + "/state-" + QString::number(k)));
    // Saved after step 9, loaded at step 0: nothing to offer then.
    const auto clean = [](std::size_t k) { return k == 0 || k == 9; };
    ASSERT_EQ(Restore(state.path()), states.back());
    QDir(state.path() + "/lintaro").removeRecursively();

    std::mt19937 random(34);
    for (std::size_t k = 0; k < steps; ++k) {
        for (int delayUs : {0, int(random() % 80000)}) {
            SCOPED_TRACE(testing::Message()
                         << "killed after step " << k << " +" << delayUs << " us");
            Child c = StartChild({"work", state.path()}, state.path(), false);
            for (std::string line; (line = ReadLine(c.out)) != std::to_string(k);)
                ASSERT_FALSE(line.empty());
            usleep(useconds_t(delayUs));
            Finish(c, true);
            const std::string restored = Restore(state.path());
            // Step k had finished; with the child resting 40 ms after each step, step k + 1 may
            // have too. A whole list's snapshot is written off the window's thread: right after
            // such a step the one before may come back.
            bool matched = false;
            for (std::size_t j = k == 0 ? 0 : k - 1; j <= std::min(k + 1, steps - 1); ++j)
                matched = matched || restored == states[j] || (restored == "none" && clean(j));
            EXPECT_TRUE(matched) << restored.substr(0, 300);
            // Whatever was restored is gone; the next round starts from nothing.
            QDir(state.path() + "/lintaro").removeRecursively();
        }
    }
}

TEST(SessionKillTest, KilledDuringAnApplyOfAMillionRows) {
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    WriteSubtitles(state.path() + "/big.sub", 1000000);
    Child reference = StartChild({"work-big", state.path()}, state.path(), true);
    ASSERT_EQ(ReadLine(reference.out), "0");
    QElapsedTimer applying;
    applying.start();
    ASSERT_EQ(ReadLine(reference.out), "1");
    // How long the Apply takes here (the state written after it included): the kills below
    // fall before, during and after it.
    const qint64 applyUs = applying.nsecsElapsed() / 1000;
    while (ReadLine(reference.out) != "done") {
    }
    Finish(reference, true);
    const std::string applied = ReadAll(state.path() + "/state-1");
    // Both lists a million rows: twice the loaded source alone.
    ASSERT_GT(applied.size(), 2 * ReadAll(state.path() + "/state-0").size() - 100);
    QDir(state.path() + "/lintaro").removeRecursively();
    std::mt19937 random(1);
    int restoredRounds = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        Child c = StartChild({"work-big", state.path()}, state.path(), false);
        ASSERT_EQ(ReadLine(c.out), "0"); // loaded; Apply runs now
        usleep(useconds_t(round == 5 ? 3 * applyUs : random() % (2 * applyUs)));
        Finish(c, true);
        // Either nothing (the Apply had not reached the file, and the Load alone is no change)
        // or both lists whole.
        const std::string restored = Restore(state.path());
        EXPECT_TRUE(restored == "none" || restored == applied) << restored.substr(0, 100);
        restoredRounds += restored == applied;
        QDir(state.path() + "/lintaro").removeRecursively();
    }
    // At least the kill well after the Apply found it in the session.
    EXPECT_GE(restoredRounds, 1);
}
