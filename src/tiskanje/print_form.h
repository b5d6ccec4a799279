#pragma once
// The print window: shows either subtitle list as a plain listing and prints it. Created hidden
// at start-up and shown modally; closing it only hides it.
#include <QDialog>

namespace lintaro {

class TPrintForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrintForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

} // namespace lintaro
