// Printing the listing through a real print system into virtual PDF printers, and what the
// pages then hold.
#include "form_fixture.h"
#include "print_system.h"

#include "tiskanje/print_form.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <cmath>

namespace {

using lintaro::SubtitleRow;

// A page's lines with the gaps (the tab among them) as single spaces, blank lines dropped.
QStringList Lines(const QString& page) {
    QStringList lines;
    for (QString l : page.split(QLatin1Char('\n'))) {
        // simplified() also turns the listing's tab into one space and cuts it at a line's end, so
        // "1 - 2:\tkept" is compared as "1 - 2: kept" and a row without its text as "100 - 250:".
        l = l.simplified();
        if (!l.isEmpty()) lines << l;
    }
    return lines;
}

// Each test fills the lists through the form fixture, clicks in the print window and then calls
// printed(), which waits for the queues before reading the jobs. Dialog answers have to be set
// before the click that uses them.
class PrintTest : public FormTest {
protected:
    void SetUp() override {
        const QString skip = PrintSystem::skipReason();
        if (!skip.isEmpty()) GTEST_SKIP() << "no private print system: " << skip.toStdString();
        // Fails instead of skipping: with CUPS_SERVER unset, CUPS clients turn to the machine's
        // own configured server, and the tests would print and delete queues there.
        ASSERT_FALSE(qgetenv("CUPS_SERVER").isEmpty())
            << "the print system fixture is not running (see tests/print/cups_fixture.sh)";
        // The tests compare exact job counts, such as one job after one click, so jobs of an
        // earlier test must not be counted in.
        PrintSystem::reset();
        FormTest::SetUp();
    }

    template <class T = QWidget> T* inPrint(const char* name) const {
        T* w = windows.PrintForm->findChild<T*>(name);
        // EXPECT, because ASSERT can't be used in a function that returns a value. A missing
        // widget is reported by name and null goes back to the caller.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The click is delivered synchronously, so whatever the button's handler does, printing
    // included, is over when this returns.
    void clickIn(const char* name) { QTest::mouseClick(inPrint(name), Qt::LeftButton); }
    QString listing() const { return inPrint<QPlainTextEdit>("printtext")->toPlainText(); }

    // The jobs printed, once the print system is done with them.
    std::vector<PrintedJob> printed() {
        // A timeout is recorded as a failure, yet the jobs are still returned, so the checks that
        // follow show how far printing got.
        EXPECT_TRUE(PrintSystem::waitIdle()) << "jobs still pending";
        return PrintSystem::jobs();
    }

    void expectError(const QString& text) {
        // Guards messages[0] below. A failed ASSERT leaves only this helper; the calling test goes
        // on.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages[0].errorReport);
        EXPECT_EQ(dialogs.messages[0].caption, "Lintaro");
        EXPECT_EQ(dialogs.messages[0].text, text);
        EXPECT_TRUE(windows.PrintForm->isVisible()) << "the window stays open";
    }
};

TEST_F(PrintTest, OneTitledJobPerPrintWithTheLinesOfTheFieldsShown) {
    // The bar separates the lines of a subtitle; the listing puts them on one line, so
    // "Hello|world" is expected as "Hello world".
    setSource(rows({{"100", "250", "Hello|world"}, {"300", "420", "Second|line|here"}}));
    windows.PrintForm->show();
    clickIn("Button1");
    // The boxes are toggles and keep their state between prints: the first job has times and text,
    // this click takes the text away, and the later pair brings it back and drops the times.
    clickIn("bes");
    clickIn("Button1");
    clickIn("bes");
    clickIn("zackonc");
    clickIn("Button1");
    EXPECT_TRUE(dialogs.messages.empty()) << "nothing is reported on success";
    EXPECT_TRUE(windows.PrintForm->isVisible());

    const std::vector<PrintedJob> jobs = printed();
    // An ASSERT, since the loop indexes expected[], which has three entries, by job number.
    ASSERT_EQ(jobs.size(), 3u);
    const QStringList expected[] = {
        {"100 - 250: Hello world", "300 - 420: Second line here"},
        {"100 - 250:", "300 - 420:"},
        {"Hello world", "Second line here"},
    };
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(jobs[i].title, "Lintaro Subtitle");
        EXPECT_EQ(jobs[i].printer, "lintaro-pdf") << "the system's default";
        ASSERT_FALSE(jobs[i].pdf.isEmpty());
        EXPECT_EQ(PrintSystem::pdfPageCount(jobs[i].pdf), 1);
        EXPECT_EQ(Lines(PrintSystem::pdfPageTexts(jobs[i].pdf).join("\n")), expected[i]);
    }
}

TEST_F(PrintTest, LongListingFillsPagesInOrderWithProgress) {
    constexpr int kRows = 3000;
    std::vector<SubtitleRow> many;
    for (int i = 0; i < kRows; ++i)
        many.push_back(
            {std::to_string(i * 10), std::to_string(i * 10 + 5), "Line|" + std::to_string(i)});
    setDestination(std::move(many));
    windows.PrintForm->show();
    clickIn("dst");

    // Progress shows while the pages print.
    int progressMaximum = 0, progressValue = 0;
    // The click on Button1 returns only after printing, so the dialog has to be watched from a
    // timer, which fires whenever the printing code lets events run.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Looked up anew on each tick, so no pointer is kept to a dialog that may be gone by the
        // next one.
        if (auto* p = windows.PrintForm->findChild<QProgressDialog*>("PrintProgress"))
            if (p->isVisible()) {
                progressMaximum = p->maximum();
                // Keeps the highest value seen, so a later drop to a lower value can't hide the
                // progress made.
                progressValue = std::max(progressValue, p->value());
            }
    });
    watch.start(20);
    clickIn("Button1");
    watch.stop();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_GT(progressMaximum, 0) << "no progress was shown";
    EXPECT_GT(progressValue, 0);

    const std::vector<PrintedJob> jobs = printed();
    ASSERT_EQ(jobs.size(), 1u);
    const QStringList pages = PrintSystem::pdfPageTexts(jobs[0].pdf);
    const int pageCount = PrintSystem::pdfPageCount(jobs[0].pdf);
    ASSERT_EQ(pages.size(), pageCount);
    // Every page but the last is full; together they hold every line once, in order.
    const int perPage = Lines(pages[0]).size();
    ASSERT_GT(perPage, 10);
    // Division rounded up. With 55 lines a page, (3000 + 54) / 55 gives 55 pages: 54 full ones
    // with 2970 lines and a last one with 30.
    EXPECT_EQ(pageCount, (kRows + perPage - 1) / perPage);
    QStringList all;
    for (const QString& page : pages)
        all << Lines(page);
    ASSERT_EQ(all.size(), kRows);
    for (int i = 0; i < kRows; i += 97)
        EXPECT_EQ(all[i], QString("%1 - %2: Line %3").arg(i * 10).arg(i * 10 + 5).arg(i));
    // Row 2999 is no multiple of 97, so the loop misses it.
    EXPECT_EQ(all.back(), QString("%1 - %2: Line %3").arg(29990).arg(29995).arg(2999));
}

TEST_F(PrintTest, EmptyListingPrintsOneBlankPage) {
    windows.PrintForm->show();
    ASSERT_EQ(listing(), "");
    clickIn("Button1");
    EXPECT_TRUE(dialogs.messages.empty());
    const std::vector<PrintedJob> jobs = printed();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Lintaro Subtitle");
    EXPECT_EQ(PrintSystem::pdfPageCount(jobs[0].pdf), 1);
    EXPECT_TRUE(Lines(PrintSystem::pdfPageTexts(jobs[0].pdf).join("\n")).isEmpty());
}

TEST_F(PrintTest, PrinterChosenInSetupServesTheLaterJobs) {
    setSource(rows({{"1", "2", "to the other printer"}}));
    windows.PrintForm->show();
    // One entry for each opening of the setup dialog: the first is accepted with lintaro-other,
    // the second cancelled. The cancelled one names lintaro-pdf, so a choice taken over despite
    // the cancel would show in the second job.
    dialogs.printerAnswers = {true, false};
    dialogs.printerChoices = {"lintaro-other", "lintaro-pdf"};
    clickIn("Button3");
    clickIn("Button1");
    clickIn("Button3"); // cancelled: the choice stays
    clickIn("Button1");
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(dialogs.printerSetupNames.size(), 2u);
    EXPECT_EQ(dialogs.printerSetupNames[0], "lintaro-pdf") << "opens on the default";
    EXPECT_EQ(dialogs.printerSetupNames[1], "lintaro-other") << "opens on the chosen one";

    const std::vector<PrintedJob> jobs = printed();
    ASSERT_EQ(jobs.size(), 2u);
    for (const PrintedJob& job : jobs) {
        EXPECT_EQ(job.printer, "lintaro-other");
        EXPECT_EQ(Lines(PrintSystem::pdfPageTexts(job.pdf).join("\n")),
                  QStringList{"1 - 2: to the other printer"});
    }
}

TEST_F(PrintTest, NoPrinterInstalledIsReportedAndNothingPrints) {
    // Both queues have to go: with one left, the system could still offer a printer.
    for (const char* queue : {"lintaro-pdf", "lintaro-other"})
        PrintSystem::tool("lpadmin", {"-x", queue});
    setSource(rows({{"1", "2", "kept"}}));
    windows.PrintForm->show();
    clickIn("Button1");
    expectError("There is no default printer currently selected.");
    EXPECT_EQ(listing(), "1 - 2:\tkept");
    EXPECT_TRUE(printed().empty());
    PrintSystem::run({"queue", PrintSystem::dir(), "lintaro-other"});
}

TEST_F(PrintTest, ChosenQueueDeletedIsReported) {
    // A queue of this test's own, so that deleting it leaves the default printer in place and a
    // silent fallback to it would show up as a job.
    ASSERT_TRUE(PrintSystem::run({"queue", PrintSystem::dir(), "lintaro-gone"}).ok);
    setSource(rows({{"1", "2", "kept"}}));
    windows.PrintForm->show();
    dialogs.printerAnswers = {true};
    dialogs.printerChoices = {"lintaro-gone"};
    clickIn("Button3");
    // Deleted after the choice and before the print, so the window holds the name of a printer
    // that no longer exists.
    ASSERT_TRUE(PrintSystem::tool("lpadmin", {"-x", "lintaro-gone"}).ok);
    clickIn("Button1");
    expectError("Printer selected is not valid.");
    EXPECT_EQ(listing(), "1 - 2:\tkept");
    EXPECT_TRUE(printed().empty()) << "nor on the default printer";
}

TEST_F(PrintTest, QueueRefusingTheJobIsReportedNotTakenForSuccess) {
    // The queue still exists and stays the default, so the error can come only when the job is
    // handed over, not when the printer is looked up.
    ASSERT_TRUE(PrintSystem::tool("cupsreject", {"lintaro-pdf"}).ok);
    setSource(rows({{"1", "2", "kept"}}));
    windows.PrintForm->show();
    clickIn("Button1");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].errorReport);
    // Only the beginning is compared, so expectError(), which wants the whole text, doesn't fit
    // here.
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("The printer did not accept the print job"))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(windows.PrintForm->isVisible());
    EXPECT_TRUE(printed().empty());
    // The refusal is a state of the queue on the server and would outlast this test.
    PrintSystem::tool("cupsaccept", {"lintaro-pdf"});
}

} // namespace

// The job as the program hands it over (a paused queue keeps it): each page draws its own lines
// and nothing of the page before, so search and copy in the PDF find every line once.
TEST_F(PrintTest, TheJobDrawsEachLineOnce) {
    constexpr int kRows = 400;
    std::vector<SubtitleRow> many;
    for (int i = 0; i < kRows; ++i)
        many.push_back({std::to_string(i), std::to_string(i + 1), "Row|" + std::to_string(i)});
    setDestination(std::move(many));
    // Disabling stops the printing but not the accepting of jobs, unlike cupsreject above, so the
    // click still succeeds and the document waits in the spool.
    ASSERT_TRUE(PrintSystem::tool("cupsdisable", {"lintaro-pdf"}).ok);
    windows.PrintForm->show();
    clickIn("dst");
    clickIn("Button1");
    EXPECT_TRUE(dialogs.messages.empty());

    // The newest document in the spool is this job's.
    QFileInfoList spooled =
        QDir(PrintSystem::dir() + "/spool").entryInfoList({"d*-001"}, QDir::Files, QDir::Time);
    // CUPS names a job's first document d, the job number, then -001. QDir::Time sorts the newest
    // first, hence index 0.
    ASSERT_FALSE(spooled.isEmpty());
    // With -raw the text comes in the order it was drawn, so lines drawn again on a later page
    // would add to the count. The file is read before the cancel, which may remove it.
    const CommandResult text = PrintSystem::tool("pdftotext", {"-raw", spooled[0].filePath(), "-"});
    // Cancelled before the queue is enabled, or the held job would print after all. The result of
    // pdftotext is checked only afterwards, so a failure there doesn't leave the queue disabled.
    PrintSystem::tool("cancel", {"-a", "lintaro-pdf"});
    PrintSystem::tool("cupsenable", {"lintaro-pdf"});
    ASSERT_TRUE(text.ok) << text.output.toStdString();
    const QStringList lines = Lines(text.output);
    EXPECT_EQ(lines.size(), kRows);
    // The count above is only an EXPECT, so the loop also stops at the lines there are. The first
    // arg() fills both %1 places: row 37 reads "37 - 38: Row 37".
    for (int i = 0; i < kRows && i < lines.size(); i += 37)
        EXPECT_EQ(lines[i], QString("%1 - %2: Row %1").arg(i).arg(i + 1));
}
