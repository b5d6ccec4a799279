#pragma once
// What the print system knows about jobs, asked of CUPS itself: Qt's print support hands a job
// to CUPS and drops the answer, so a job the queue refused would otherwise pass unnoticed.
#include <QString>

namespace lintaro {

// The highest job id the print server has given so far (0 when it has none or cannot be
// asked). Call it right before a job is handed over.
int LastPrintJobId();

// After a job titled title was handed to printer: an empty text when the queue took it, otherwise
// why not: the server's own error text for a job it refused, or that the job above afterId was
// stopped.
QString PrintJobProblem(const QString& printer, int afterId, const QString& title);

} // namespace lintaro
