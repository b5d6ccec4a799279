#pragma once
// A spinner attached to a free-text edit field: it steps the number in the field within its
// range and writes plain decimal digits back. The field stays free text; its Up and Down keys
// step the spinner.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace lintaro {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QLineEdit* associate, int min, int max, int increment, QWidget* parent);

    void stepBy(int steps); // +1 up, -1 down

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* associate_;
    QToolButton* up_;
    QToolButton* down_;
    int min_, max_, increment_, position_;
};

} // namespace lintaro
