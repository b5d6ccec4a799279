#pragma once
// A spinner attached to a free-text edit field: it steps the number in the field within its
// range and writes plain decimal digits back. The field stays free text; its Up and Down keys
// step the spinner. A screen reader names its arrows after the field ("Increase Seconds") and
// hears the value after each step.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace lintaro {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QLineEdit* associate, int min, int max, int increment, QWidget* parent);

    void stepBy(int steps); // +1 up, -1 down

    // Names the arrows after the field's name as a screen reader hears it (its caption).
    void nameArrows();

signals:
    // After each step, with the number now in the field.
    void stepped(const QString& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* associate_;
    QToolButton* up_;
    QToolButton* down_;
    int min_, max_, increment_, position_;
};

} // namespace lintaro
