#include "tiskanje/print_form.h"

#include <QScreen>

namespace lintaro {
namespace {

constexpr int kClientWidth = 682;
constexpr int kClientHeight = 450;

} // namespace

TPrintForm::TPrintForm(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("PrintForm"));
    setWindowTitle(QStringLiteral("Print Subtitles..."));
    setFixedSize(kClientWidth, kClientHeight);
}

void TPrintForm::showEvent(QShowEvent* event) {
    // Centred on the screen the first time; afterwards it opens where the user left it.
    if (!placed_) {
        placed_ = true;
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
}

} // namespace lintaro
