#include "help/help_form.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lintaro {
namespace {

constexpr int kClientWidth = 528;
constexpr int kClientHeight = 390;

// Top-level headings start with one space; the headings below them do not.
const char* const kHelpText =
    "(This is only a short help. If you would like to write a fuller help file for Lintaro, "
    "you are most welcome: please send it to the author.)\n"
    "\n"
    " General Help\n"
    "\n"
    "How to start?\n"
    "Open a subtitle file with the open button of the tool bar or with 'Load from File' in the "
    "File menu.\n"
    "If the subtitles are out of step with the film, choose the source and destination "
    "framerates, the offset and the multiplier as needed, and press 'Apply to Dest. ->'.\n"
    "If you only want to translate, leave those settings alone and press 'Apply to Dest. ->': "
    "the source subtitles are copied into the destination list, ready to be edited. When the "
    "options are in the way, put them away with 'Hide Options', and work as the Quick "
    "Translation tips below describe.\n"
    "When you are finished, save the result with the save button of the tool bar or with "
    "'Save to File' in the File menu.\n"
    "\n"
    "Useful Hint:\n"
    "Not sure what a control is for? Rest the mouse pointer on it for a second, and a yellow "
    "hint box appears that describes it.\n"
    "\n"
    " Help For Quick Work\n"
    "\n"
    "While you are editing a line, three keys save a lot of clicking:\n"
    "Shift+Insert - quick Modify: stores the current line and jumps to the next one.\n"
    "Ctrl+Insert - quick Add.\n"
    "Ctrl+Delete - quick Delete.\n"
    "\n"
    "Quick Translation or General Editing Tips:\n"
    "Uncheck 'Copy text to textbox'. Go to the line where your translation starts, type the "
    "translation and press Shift+Insert: the line is stored and the next line is ready for "
    "you. Go on the same way to the end.\n"
    "\n"
    " Displacements fixing\n"
    "\n"
    "Offset\n"
    "The number of frames added to every start frame and every end frame; a negative number "
    "subtracts them. Use it when all subtitles come too early or too late by the same amount. "
    "The default is 0.\n"
    "\n"
    "Multiplier\n"
    "The factor every start frame and every end frame is multiplied by. Use it when the "
    "subtitles drift further out of step the longer the film runs.\n"
    "\n"
    "ATTENTION\n"
    "The multiplier is given in units of 1/100000 and without a decimal point, so that "
    "different decimal separators cause no trouble: 150000 means 1.5, and the default 100000 "
    "leaves the frames as they are. If the subtitles come later and later as the film goes "
    "on, try a value a little below 100000.\n"
    "\n"
    "Useful Hint\n"
    "Offset and multiplier can be used together. First move the first subtitle into place "
    "with the offset and check the ones after it. If they drift away, adjust the multiplier "
    "until they match all the way to the end of the film.\n";

} // namespace

QString Thelpform::HelpText() {
    return QString::fromUtf8(kHelpText);
}

Thelpform::Thelpform(QWidget* parent)
    : SecondaryWindow(parent, Qt::Dialog, "helpform", QStringLiteral("Offset and Multiply Help"),
                      QSize(kClientWidth, kClientHeight)) {
    Panel2_ = LoweredPanel(this, "Panel2", QRect(8, 8, 513, 345));
    Besedilo_ = ReadOnlyMemo(Panel2_, "Besedilo", QRect(8, 8, 497, 329), HelpText());

    Button1_ = new QPushButton(QStringLiteral("&Close"), this);
    Button1_->setObjectName(QStringLiteral("Button1"));
    Button1_->setGeometry(448, 360, 75, 25);
    connect(Button1_, &QPushButton::clicked, this, &Thelpform::Button1Click);
}

void Thelpform::Button1Click() {
    hide();
}

} // namespace lintaro
