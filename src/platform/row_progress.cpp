#include "platform/row_progress.h"

#include <QProgressDialog>

namespace lintaro {

RowProgress::RowProgress(QWidget* parent, const QString& label, std::size_t rows,
                         const QString& name)
    : parent_(parent), label_(label), rows_(rows), name_(name) {
    clock_.start();
}

RowProgress::~RowProgress() = default;

void RowProgress::report(std::size_t row) {
    const qint64 now = clock_.elapsed();
    // Drawing the dialog takes time of its own: ten times a second is enough to see it move.
    if (now - lastShown_ < 100) return;
    lastShown_ = now;
    if (!dialog_) {
        if (now < 1000) return;
        dialog_ = std::make_unique<QProgressDialog>(label_, QString(), 0, 1000, parent_);
        dialog_->setObjectName(name_);
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setCancelButton(nullptr);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->show();
    }
    dialog_->setValue(rows_ ? int(1000.0 * double(row) / double(rows_)) : 0);
}

} // namespace lintaro
