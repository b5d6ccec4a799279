#pragma once
// The program's command line: lintaro [--help | --version] [--] [SOURCE [DESTINATION]].
#include <QString>
#include <QStringList>

#include <string_view>

namespace lintaro {

struct CommandLine {
    enum class Kind { Run, Help, Version, Error };
    Kind kind = Kind::Run;
    // Run: the source file, then the destination file; none, one or both.
    QStringList files;
    // Error: the option that is not known; empty when there are too many files.
    QString unknownOption;
};

// Reads the arguments after the program's name. An argument beginning with "-" (but "-" alone)
// is an option until "--"; after it every argument is a file name. Never throws.
CommandLine ParseCommandLine(const QStringList& arguments);

// What is wrong with a command line of the kind Error, in one line, in the user's language once
// the translations are installed; empty for any other kind.
QString CommandLineError(const CommandLine& line);

// File names of the command line as whole paths, relative ones taken from the current folder; the
// rest of each name (".." included) is kept as it was given.
QStringList AbsoluteFileNames(const QStringList& files);

// A command-line argument's bytes as a file name the program opens again as the same bytes,
// whatever they are (bytes that are no UTF-8 are kept as they came).
QString ArgumentToFileName(std::string_view bytes);

// The texts printed for --help, --version and after an error (the usage line), each ending with
// a line end; translated where the user's language has a translation.
QString CommandLineHelp();
QString CommandLineVersion();
QString CommandLineUsage();

} // namespace lintaro
