#pragma once
// The modeless find-and-replace dialog: a find text and a replace text, Find Next, Replace,
// Replace All and Cancel. Whole-word matching, case matching and the direction are shown but
// fixed: every search goes down, ignoring case, matching any part of a text. The dialog keeps its
// texts while it is hidden; closing it (Cancel, Escape, the close box) only hides it.
#include <QDialog>
#include <QFlags>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lintaro {

class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    // What the dialog was set to and which command its last button asked for.
    enum Option {
        frDown = 0x1,
        frFindNext = 0x8,
        frReplace = 0x10,
        frReplaceAll = 0x20,
    };
    Q_DECLARE_FLAGS(Options, Option)

    explicit FindReplaceDialog(QWidget* parent);

    QString findText() const;
    QString replaceText() const;
    Options options() const { return options_; }

    // Shows the dialog with the find text ready to type over, or brings it to the front and
    // activates it when it is already open.
    void execute();

signals:
    // Find Next was pressed (or Enter in a field).
    void find();
    // Replace or Replace All was pressed; options() tells which.
    void replace();

private:
    void press(Option command);

    Options options_ = frDown;
    QLineEdit *FindText = nullptr, *ReplaceText = nullptr;
    QPushButton *FindNextButton = nullptr, *ReplaceButton = nullptr, *ReplaceAllButton = nullptr,
                *CancelButton = nullptr;
    QCheckBox *WholeWordCheck = nullptr, *MatchCaseCheck = nullptr;
    QRadioButton *UpButton = nullptr, *DownButton = nullptr;
};

} // namespace lintaro

Q_DECLARE_OPERATORS_FOR_FLAGS(lintaro::FindReplaceDialog::Options)
