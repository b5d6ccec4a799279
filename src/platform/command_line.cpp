/*
 * Turns the program's arguments into a request to run, show help, show the version or report an
 * error, and builds the texts for them. ParseCommandLine sorts the arguments into files and
 * options, and CommandLineError words a failure from what the parse left in its result. The other
 * functions make file names absolute and decode raw argument bytes; no state is kept between
 * calls.
 */
#include "platform/command_line.h"

#include "platform/byte_text.h"

#include <QCoreApplication>
#include <QDir>

namespace lintaro {

// Help and version do not end the loop, so the last one given wins, yet an unknown option further
// on still turns the result into an error.
CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine result;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options && argument.startsWith(u'-') && argument.size() > 1) {
            if (argument == QLatin1String("--help")) {
                result.kind = CommandLine::Kind::Help;
            } else if (argument == QLatin1String("--version")) {
                result.kind = CommandLine::Kind::Version;
            } else {
                result.kind = CommandLine::Kind::Error;
                result.unknownOption = argument;
                return result;
            }
        } else {
            result.files.append(argument);
        }
    }
    // A third file overrides even Help or Version; unknownOption stays empty here, which is how
    // CommandLineError tells this case apart.
    if (result.files.size() > 2) result.kind = CommandLine::Kind::Error;
    return result;
}

QString CommandLineError(const CommandLine& line) {
    if (line.kind != CommandLine::Kind::Error) return {};
    if (!line.unknownOption.isEmpty())
        return QCoreApplication::translate("CommandLine", "lintaro: unknown option '%1'")
            .arg(line.unknownOption);
    // Index 2 is the first name too many: for the files a b c d the message quotes c. value()
    // gives an empty string, not a failure, on a shorter list.
    return QCoreApplication::translate(
               "CommandLine", "lintaro: too many files: '%1' (at most a source and a destination)")
        .arg(line.files.value(2));
}

QStringList AbsoluteFileNames(const QStringList& files) {
    // As the file dialogs give names: whole paths from the root, the name itself unchanged.
    const QDir current = QDir::current();
    QStringList absolute;
    // absoluteFilePath does not resolve "..": ../a.sub in /home/u becomes /home/u/../a.sub.
    for (const QString& file : files)
        absolute << (QDir::isAbsolutePath(file) ? file : current.absoluteFilePath(file));
    return absolute;
}

QString ArgumentToFileName(std::string_view bytes) {
    // A name that is valid UTF-8 reads as Qt reads names; any other byte is kept as itself.
    return BytesToQString(bytes, QStringLiteral("UTF-8"));
}

QString CommandLineUsage() {
    return QCoreApplication::translate(
               "CommandLine", "Usage: lintaro [--help | --version] [--] [SOURCE [DESTINATION]]") +
           u'\n';
}

QString CommandLineHelp() {
    return CommandLineUsage() + u'\n' +
           QCoreApplication::translate(
               "CommandLine",
               "Opens the MicroDVD subtitle file SOURCE in the source list and the file "
               "DESTINATION,\nits translation, in the destination list, each in its own code "
               "page.\n\n"
               "  --help     show this help and exit\n"
               "  --version  show the version and exit\n"
               "  --         take every argument after it as a file name\n");
}

QString CommandLineVersion() {
    return QStringLiteral("Lintaro " LINTARO_VERSION "\n");
}

} // namespace lintaro
