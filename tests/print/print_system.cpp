/*
 * Drives a private CUPS daemon by running command line tools and reading the files it leaves in
 * one folder. The environment has to be prepared first, because the tools inherit it and find the
 * daemon through CUPS_SERVER. A test then calls reset, prints, waits until idle and asks for the
 * jobs, which are matched from the page log to PDF files by job id. The baseline shared by reset
 * and jobs hides earlier work.
 */
#include "print_system.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

int PrintSystem::baseline = 0;

QString PrintSystem::dir() {
    return QStringLiteral(LINTARO_CUPS_DIR);
}

QString PrintSystem::skipReason() {
    QFile skip(dir() + "/skip");
    if (!skip.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(skip.readAll()).trimmed();
}

void PrintSystem::prepareEnvironment() {
    QFile server(dir() + "/server");
    if (server.open(QIODevice::ReadOnly)) qputenv("CUPS_SERVER", server.readAll().trimmed());
    // Nothing of the user's own printer choices may leak in.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QDir().mkpath(dir() + "/home");
    qputenv("HOME", QFile::encodeName(dir() + "/home"));
}

CommandResult PrintSystem::tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool finished = p.waitForFinished(120000);
    CommandResult r;
    r.output = QString::fromUtf8(p.readAll());
    // A program that can't start or runs past two minutes counts as failed, just like a crash or a
    // nonzero exit code.
    r.ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return r;
}

CommandResult PrintSystem::run(const QStringList& args) {
    return tool("bash", QStringList{QStringLiteral(LINTARO_CUPS_FIXTURE)} + args);
}

void PrintSystem::reset() {
    // Waiting comes first so that a job still printing can't add a file or a log line after the
    // cleanup.
    waitIdle();
    if (!tool("lpstat", {"-p", "lintaro-pdf"}).ok) run({"queue", dir(), "lintaro-pdf"});
    tool("lpadmin", {"-d", "lintaro-pdf"});
    tool("cupsenable", {"lintaro-pdf"});
    tool("cupsaccept", {"lintaro-pdf"});
    QDir out(dir() + "/out");
    for (const QString& f : out.entryList(QDir::Files))
        out.remove(f);
    // Jobs of earlier tests stay in the log; only later ones count.
    baseline = 0;
    // With the baseline at zero this returns every logged job. If the highest id is 7, only jobs
    // from 8 on count afterwards.
    const std::vector<PrintedJob> earlier = jobs();
    if (!earlier.empty()) baseline = earlier.back().id;
}

bool PrintSystem::waitIdle(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const CommandResult r = tool("lpstat", {"-o"});
        // A failed lpstat may also print nothing, so empty output alone does not mean idle.
        if (r.ok && r.output.trimmed().isEmpty()) return true;
        QThread::msleep(100);
    }
    return false;
}

std::vector<PrintedJob> PrintSystem::jobs() {
    // "printer user job [time] total pages billing host title media sides", one line a job.
    static const QRegularExpression line(
        QStringLiteral(R"(^(\S+) \S+ (\d+) \[[^\]]*\] total \S+ \S+ \S+ (.*) \S+ \S+$)"));
    std::vector<PrintedJob> found;
    QFile log(dir() + "/log/page_log");
    if (log.open(QIODevice::ReadOnly))
        for (const QByteArray& l : log.readAll().split('\n')) {
            // The title may contain spaces; the two words after it are split off from the end.
            // "lintaro-pdf ann 12 [time] total 3 - localhost My film A4 one-sided" gives id 12 and
            // title "My film".
            const auto m = line.match(QString::fromUtf8(l));
            if (!m.hasMatch() || m.captured(2).toInt() <= baseline) continue;
            PrintedJob job{m.captured(2).toInt(), m.captured(1), m.captured(3), {}};
            const QStringList pdfs =
                QDir(dir() + "/out").entryList({QStringLiteral("job_%1-*.pdf").arg(job.id)});
            if (!pdfs.isEmpty()) job.pdf = dir() + "/out/" + pdfs.first();
            found.push_back(job);
        }
    // Jobs may finish out of order, and reset relies on the last element having the highest id.
    std::sort(found.begin(), found.end(),
              [](const PrintedJob& a, const PrintedJob& b) { return a.id < b.id; });
    return found;
}

int PrintSystem::pdfPageCount(const QString& pdf) {
    const CommandResult r = tool("pdfinfo", {pdf});
    const auto m = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(r.output);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList PrintSystem::pdfPageTexts(const QString& pdf) {
    QStringList pages = tool("pdftotext", {"-layout", pdf, "-"}).output.split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so splitting leaves an empty tail. Only that one
    // is dropped, which keeps a blank last page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}
