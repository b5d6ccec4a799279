#pragma once
// The progress of a run over many rows, shown once the run has lasted a second and then brought
// up to date ten times a second; it costs a clock reading every 1024 rows. The dialog is
// application-modal; a run that can stop has a Cancel button, which Escape presses too.
#include <QElapsedTimer>
#include <QString>

#include <cstddef>
#include <memory>

class QProgressDialog;
class QWidget;

namespace lintaro {

class RowProgress {
public:
    RowProgress(QWidget* parent, const QString& label, std::size_t rows, const QString& name,
                bool cancellable = false);
    ~RowProgress();
    RowProgress(const RowProgress&) = delete;
    RowProgress& operator=(const RowProgress&) = delete;

    // The run has reached row `row` of `rows`.
    void at(std::size_t row) {
        if ((row & 1023) == 0) report(row);
    }
    // Whether the dialog is showing (for tests).
    bool shown() const { return dialog_ != nullptr; }
    // Whether the user stopped the run (Cancel, Escape or the close box).
    bool canceled() const { return canceled_; }
    // When the dialog first shows, and how often it is brought up to date, in milliseconds
    // (tests show it at once).
    static void setTimes(int showAfter, int interval);

private:
    void report(std::size_t row);

    QWidget* parent_;
    QString label_;
    std::size_t rows_;
    QString name_;
    QElapsedTimer clock_;
    qint64 lastShown_ = 0;
    std::unique_ptr<QProgressDialog> dialog_;
    bool cancellable_;
    bool canceled_ = false;
};

} // namespace lintaro
