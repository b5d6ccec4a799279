#include "platform/print_jobs.h"

#include <QCoreApplication>

#include <cups/cups.h>

#include <algorithm>

namespace lintaro {

namespace {

// Jobs of every queue, completed ones included.
struct JobList {
    JobList(const char* printer, int mine)
        : count(cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer, mine, CUPS_WHICHJOBS_ALL)) {}
    ~JobList() {
        if (count > 0) cupsFreeJobs(count, jobs);
    }
    JobList(const JobList&) = delete;
    JobList& operator=(const JobList&) = delete;

    cups_job_t* jobs = nullptr;
    int count;
};

} // namespace

int LastPrintJobId() {
    const JobList list(nullptr, 0);
    int last = 0;
    for (int i = 0; i < list.count; ++i)
        last = std::max(last, list.jobs[i].id);
    return last;
}

QString PrintJobProblem(const QString& printer, int afterId, const QString& title) {
    // The answer to the hand-over is still the last one this thread has seen.
    const ipp_status_t handOver = cupsLastError();
    const QString handOverText = QString::fromUtf8(cupsLastErrorString());
    if (handOver > IPP_STATUS_OK_EVENTS_COMPLETE)
        return QCoreApplication::translate("Error", "The printer did not accept the print job: %1")
            .arg(handOverText);

    // A printer instance ("office/duplex") prints on its queue ("office").
    const QByteArray name = printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray titleBytes = title.toLocal8Bit();
    const JobList list(name.constData(), 1);
    for (int i = 0; i < list.count; ++i) {
        const cups_job_t& job = list.jobs[i];
        if (job.id > afterId && titleBytes == job.title &&
            (job.state == IPP_JSTATE_ABORTED || job.state == IPP_JSTATE_CANCELED))
            return QCoreApplication::translate("Error", "The print job was stopped by the printer");
    }
    // The queue took the job. A server that keeps no job history may already have forgotten it,
    // so a job missing from the list is no failure.
    return {};
}

} // namespace lintaro
