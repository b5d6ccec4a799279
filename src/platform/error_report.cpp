#include "platform/error_report.h"

#include "document/errors.h"
#include "platform/byte_text.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QFile>

namespace lintaro {

QString ErrorReportText(const std::exception& e) {
    QString text;
    if (const auto* codePage = dynamic_cast<const CodePageError*>(&e))
        text = codePage->message();
    else if (dynamic_cast<const IoError*>(&e))
        text = QFile::decodeName(e.what());
    else if (dynamic_cast<const ConversionError*>(&e))
        text = BytesToQString(e.what());
    else
        text = QString::fromUtf8(e.what());
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
    return text;
}

void ShowErrorReport(Dialogs& dialogs, QWidget* parent, const std::exception& e) {
    QString caption = QApplication::applicationName();
    if (caption.isEmpty()) caption = QStringLiteral("Lintaro");
    dialogs.errorReport(parent, caption, ErrorReportText(e));
}

} // namespace lintaro
