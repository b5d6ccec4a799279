#include "platform/error_report.h"

#include "document/errors.h"
#include "platform/byte_text.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QFile>

#include <functional>

namespace lintaro {

namespace {

// Puts the arguments in the places of %1 to %9, in one pass: an argument that holds "%2" is
// not filled in again, and a translation may put the places in another order.
QString Fill(const QString& format, const QStringList& args) {
    QString out;
    out.reserve(format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('%') && i + 1 < format.size() && format[i + 1] >= QLatin1Char('1') &&
            format[i + 1] <= QLatin1Char('9')) {
            const qsizetype n = format[i + 1].unicode() - '1';
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// The error's text in the user's language, each piece of it decoded as it is spelt.
QString Translated(const Error& e, const std::function<QString(const std::string&)>& decode) {
    const QString format = QCoreApplication::translate("Error", e.format());
    if (e.args().empty() && format == QString::fromUtf8(e.format()))
        return decode(e.wholeText()); // untranslated: the text as it came, bytes and all
    QStringList args;
    for (const std::string& arg : e.args())
        args.append(decode(arg));
    return Fill(format, args);
}

// A control character in quoted text is shown as its symbol (U+2400 for NUL...), so that the
// report shows every character and none of them cuts or bends the text.
QString WithVisibleControls(QString text) {
    for (QChar& c : text) {
        if (c.unicode() < 0x20)
            c = QChar(char16_t(0x2400 + c.unicode()));
        else if (c.unicode() == 0x7F)
            c = QChar(char16_t(0x2421));
    }
    return text;
}

} // namespace

QString ErrorReportText(const std::exception& e) {
    // The program's own errors are read whole (what() ends at a NUL byte); any other by what().
    const auto* error = dynamic_cast<const Error*>(&e);
    QString text;
    if (const auto* codePage = dynamic_cast<const CodePageError*>(&e))
        text = codePage->message();
    else if (error && dynamic_cast<const IoError*>(&e))
        text = Translated(*error, [](const std::string& s) {
            return QFile::decodeName(QByteArray::fromStdString(s));
        });
    else if (error && dynamic_cast<const ConversionError*>(&e))
        text = Translated(
            *error, [](const std::string& s) { return WithVisibleControls(BytesToQString(s)); });
    else if (error)
        text = Translated(*error, [](const std::string& s) { return QString::fromStdString(s); });
    else // another failure, such as a full list: its text translated where it was marked
        text = QCoreApplication::translate("Error", e.what());
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
    return text;
}

void ShowErrorReport(Dialogs& dialogs, QWidget* parent, const std::exception& e) {
    QString caption = QApplication::applicationName();
    if (caption.isEmpty()) caption = QStringLiteral("Lintaro");
    dialogs.errorReport(parent, caption, ErrorReportText(e));
}

} // namespace lintaro
