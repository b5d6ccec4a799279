#include "platform/row_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace lintaro {

namespace {
int showAfterMs = 1000;
int intervalMs = 100;
} // namespace

void RowProgress::setTimes(int showAfter, int interval) {
    showAfterMs = showAfter;
    intervalMs = interval;
}

RowProgress::RowProgress(QWidget* parent, const QString& label, std::size_t rows,
                         const QString& name, bool cancellable)
    : parent_(parent), label_(label), rows_(rows), name_(name), cancellable_(cancellable) {
    clock_.start();
}

RowProgress::~RowProgress() = default;

void RowProgress::report(std::size_t row) {
    const qint64 now = clock_.elapsed();
    // Drawing the dialog takes time of its own: ten times a second is enough to see it move.
    if (now - lastShown_ < intervalMs && dialog_) return;
    if (!dialog_) {
        if (now < showAfterMs) return;
        // What the user did so far reaches the window, which holds it off while a run that can
        // stop is going, before the dialog shuts the window off.
        if (cancellable_) QCoreApplication::processEvents();
        // The dialog's own Cancel button, in the user's language.
        dialog_ = std::make_unique<QProgressDialog>(parent_);
        dialog_->setLabelText(label_);
        dialog_->setRange(0, 1000);
        dialog_->setObjectName(name_);
        dialog_->setWindowModality(Qt::ApplicationModal);
        if (!cancellable_) dialog_->setCancelButton(nullptr);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        // Escape and the close box stop the run as Cancel does.
        QObject::connect(dialog_.get(), &QProgressDialog::canceled, [this] { canceled_ = true; });
        QObject::connect(dialog_.get(), &QDialog::rejected, [this] { canceled_ = true; });
        dialog_->show();
    }
    lastShown_ = now;
    dialog_->setValue(rows_ ? int(1000.0 * double(row) / double(rows_)) : 0);
}

} // namespace lintaro
