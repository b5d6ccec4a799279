/*
 * Supplies the translated captions of the message boxes and turns line feeds in message texts into
 * carriage returns.
 */
#include "platform/dialogs.h"

namespace lintaro {

QString MsgCaption(MsgKind kind) {
    switch (kind) {
    case MsgKind::Warning:
        return Dialogs::tr("Warning");
    case MsgKind::Error:
        return Dialogs::tr("Error");
    case MsgKind::Information:
        return Dialogs::tr("Information");
    case MsgKind::Confirmation:
        return Dialogs::tr("Confirm");
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

QString CrLines(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

} // namespace lintaro
