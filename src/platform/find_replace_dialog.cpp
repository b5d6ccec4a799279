/*
 * Builds the find-and-replace window and reports its button presses by signal; it does no
 * searching itself. The constructor creates and connects the widgets, and execute() shows them.
 * The three command buttons go through press(), which records the command in options_ and then
 * emits find() or replace(), so a receiver reads the texts and options() back from the dialog.
 */
#include "platform/find_replace_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace lintaro {

namespace {

// Returns the same pointer with its own type, so that a widget can be created, named and stored in
// one expression.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

FindReplaceDialog::FindReplaceDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("zamenjaj");
    setWindowTitle(tr("Replace"));
    setModal(false);

    FindText = named(new QLineEdit(this), "FindText");
    ReplaceText = named(new QLineEdit(this), "ReplaceText");
    // QLineEdit holds 32767 characters by default; the largest int keeps longer pasted text from
    // being cut.
    for (QLineEdit* field : {FindText, ReplaceText}) {
        field->setMaxLength(std::numeric_limits<int>::max());
        field->setMinimumWidth(180);
    }
    auto* findLabel = named(new QLabel(tr("Fi&nd what:"), this), "FindLabel");
    auto* replaceLabel = named(new QLabel(tr("Re&place with:"), this), "ReplaceLabel");
    // With a buddy set, the label's mnemonic (Alt+N and Alt+P in the untranslated texts) moves the
    // focus to its field.
    findLabel->setBuddy(FindText);
    replaceLabel->setBuddy(ReplaceText);

    FindNextButton = named(new QPushButton(tr("&Find Next"), this), "FindNextButton");
    ReplaceButton = named(new QPushButton(tr("&Replace"), this), "ReplaceButton");
    ReplaceAllButton = named(new QPushButton(tr("Replace &All"), this), "ReplaceAllButton");
    CancelButton = named(new QPushButton(tr("Cancel"), this), "CancelButton");
    // Enter runs Find Next unless the focus is on another button.
    FindNextButton->setDefault(true);

    // The choices the program does not offer: shown, off and disabled; the direction is down.
    WholeWordCheck = named(new QCheckBox(tr("Match &whole word only"), this), "WholeWordCheck");
    MatchCaseCheck = named(new QCheckBox(tr("Match &case"), this), "MatchCaseCheck");
    auto* direction = named(new QGroupBox(tr("Direction"), this), "DirectionGroup");
    // Sharing the group box as parent is what makes the two radio buttons exclusive.
    UpButton = named(new QRadioButton(tr("&Up"), direction), "UpButton");
    DownButton = named(new QRadioButton(tr("&Down"), direction), "DownButton");
    DownButton->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{WholeWordCheck, MatchCaseCheck, UpButton,
                                                      DownButton, direction})
        w->setEnabled(false);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(UpButton);
    directionLayout->addWidget(DownButton);

    auto* fields = new QGridLayout;
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(FindText, 0, 1);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(ReplaceText, 1, 1);
    auto* choices = new QHBoxLayout;
    auto* checks = new QVBoxLayout;
    checks->addStretch();
    checks->addWidget(WholeWordCheck);
    checks->addWidget(MatchCaseCheck);
    choices->addLayout(checks);
    choices->addWidget(direction, 0, Qt::AlignBottom);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addStretch();
    left->addLayout(choices);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {FindNextButton, ReplaceButton, ReplaceAllButton, CancelButton})
        buttons->addWidget(b);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    // Holds the window at the layout's size hint: the user cannot resize it, and it still grows to
    // fit longer translated labels.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(FindText, ReplaceText);
    setTabOrder(ReplaceText, FindNextButton);
    setTabOrder(FindNextButton, ReplaceButton);
    setTabOrder(ReplaceButton, ReplaceAllButton);
    setTabOrder(ReplaceAllButton, CancelButton);

    connect(FindNextButton, &QPushButton::clicked, this, [this] { press(frFindNext); });
    connect(ReplaceButton, &QPushButton::clicked, this, [this] { press(frReplace); });
    connect(ReplaceAllButton, &QPushButton::clicked, this, [this] { press(frReplaceAll); });
    // reject() hides the dialog without deleting it, so the texts remain for the next execute(),
    // and options_ keeps the last command.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString FindReplaceDialog::findText() const {
    return FindText->text();
}

QString FindReplaceDialog::replaceText() const {
    return ReplaceText->text();
}

void FindReplaceDialog::execute() {
    // Only a hidden dialog gets its focus and selection reset; in one already open, the cursor and
    // half-typed text are left alone.
    if (!isVisible()) {
        show();
        FindText->setFocus();
        FindText->selectAll();
    }
    raise();
    activateWindow();
}

void FindReplaceDialog::press(Option command) {
    // Drops the previous command but keeps frDown: after Replace All options_ is 0x21, and Find
    // Next clears it to 0x01, then sets it to 0x09. This has to precede the signal, since a
    // directly connected slot reads options() during the emit.
    options_ &= ~Options(frFindNext | frReplace | frReplaceAll);
    options_ |= command;
    if (command == frFindNext)
        emit find();
    else
        emit replace();
}

} // namespace lintaro
