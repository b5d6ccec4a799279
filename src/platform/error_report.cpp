#include "platform/error_report.h"

#include "document/errors.h"
#include "platform/byte_text.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QFile>

namespace lintaro {

namespace {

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
    // The whole text of one of the program's errors, what() of any other.
    const auto* error = dynamic_cast<const Error*>(&e);
    const std::string whole = error ? error->wholeText() : std::string(e.what());
    QString text;
    if (const auto* codePage = dynamic_cast<const CodePageError*>(&e))
        text = codePage->message();
    else if (dynamic_cast<const IoError*>(&e))
        text = QFile::decodeName(whole.c_str());
    else if (dynamic_cast<const ConversionError*>(&e))
        text = WithVisibleControls(BytesToQString(whole));
    else
        text = QString::fromUtf8(whole);
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
    return text;
}

void ShowErrorReport(Dialogs& dialogs, QWidget* parent, const std::exception& e) {
    QString caption = QApplication::applicationName();
    if (caption.isEmpty()) caption = QStringLiteral("Lintaro");
    dialogs.errorReport(parent, caption, ErrorReportText(e));
}

} // namespace lintaro
