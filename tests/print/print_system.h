#pragma once
// The tests' view of their private print system: its folder, the tools that drive it, and the
// pages its PDF printers received.
#include <QString>
#include <QStringList>

#include <vector>

struct CommandResult {
    bool ok = false;
    QString output; // standard output and error
};

// A job the print system completed, from its page log, with the PDF it printed into.
struct PrintedJob {
    int id = 0;
    QString printer;
    QString title;
    QString pdf; // empty when no file was written
};

class PrintSystem {
public:
    static QString dir();
    // Why the print system could not run here, or empty.
    static QString skipReason();
    // Points Qt and the CUPS tools at the private daemon; call before the application exists.
    static void prepareEnvironment();

    // The fixture script with these arguments; a tool with its arguments.
    static CommandResult run(const QStringList& args);
    static CommandResult tool(const QString& program, const QStringList& args);

    // Makes sure the PDF queue exists, is the default and accepts jobs; forgets earlier output.
    static void reset();
    // Waits until no job is pending or printing; false on timeout.
    static bool waitIdle(int timeoutMs = 60000);
    // The jobs completed since reset(), in the order of their ids.
    static std::vector<PrintedJob> jobs();

    static int pdfPageCount(const QString& pdf);
    // The text of each page, in order.
    static QStringList pdfPageTexts(const QString& pdf);

private:
    static int baseline; // the last job before reset()
};
