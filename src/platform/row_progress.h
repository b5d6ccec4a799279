#pragma once
// The progress of a run over many rows, shown once the run has lasted a second and then brought
// up to date ten times a second; it costs a clock reading every 1024 rows. The dialog is
// application-modal and has no Cancel.
#include <QElapsedTimer>
#include <QString>

#include <cstddef>
#include <memory>

class QProgressDialog;
class QWidget;

namespace lintaro {

class RowProgress {
public:
    RowProgress(QWidget* parent, const QString& label, std::size_t rows, const QString& name);
    ~RowProgress();
    RowProgress(const RowProgress&) = delete;
    RowProgress& operator=(const RowProgress&) = delete;

    // The run has reached row `row` of `rows`.
    void at(std::size_t row) {
        if ((row & 1023) == 0) report(row);
    }
    // Whether the dialog is showing (for tests).
    bool shown() const { return dialog_ != nullptr; }

private:
    void report(std::size_t row);

    QWidget* parent_;
    QString label_;
    std::size_t rows_;
    QString name_;
    QElapsedTimer clock_;
    qint64 lastShown_ = 0;
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace lintaro
