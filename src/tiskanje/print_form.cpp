#include "tiskanje/print_form.h"

namespace lintaro {

TPrintForm::TPrintForm(QWidget* parent)
    : SecondaryWindow(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint,
                      "PrintForm", QStringLiteral("Print Subtitles..."), QSize(682, 450)) {}

} // namespace lintaro
