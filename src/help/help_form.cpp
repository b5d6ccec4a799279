/*
 * Joins a table of translatable lines into the help text and builds a fixed-size window that shows
 * it above a button. The constructor calls HelpText() once, while it makes the text box, so the
 * text is in whatever language tr() gives at that moment. The table itself holds only source
 * strings, and translation waits until the lines are joined. A click on the button ends in hide(),
 * which leaves the window and its contents in place for the next showing.
 */
#include "help/help_form.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lintaro {
namespace {

// The client area that the fixed positions in the constructor are measured against: the button
// ends at 448 + 75 = 523 across and 360 + 25 = 385 down, just inside 528 by 390. Change these
// together with those positions.
constexpr int kClientWidth = 528;
constexpr int kClientHeight = 390;

} // namespace

// Walks the table once and ends every entry with a line break. It is static, so the text can be
// had without a window, and it is put together anew on each call in the language then in use.
QString Thelpform::HelpText() {
    // One entry per line of the help text; nullptr is an empty line. Top-level headings start with
    // one space, which the code puts in front of them, so that a translation need not keep it.
    struct HelpLine {
        // Asks for the leading space when the lines are joined; the string to translate does not
        // contain it.
        bool topHeading;
        // The source string, which is also the key its translation is looked up by: after a change
        // of wording the old translation no longer matches and the source text is shown.
        const char* text;
    };

    // QT_TR_NOOP only marks a string for the translation tools and leaves it as it is, so this
    // table can be static and still serve a language chosen later. Neighbouring literals inside
    // one entry are joined by the compiler and make a single line of help, to be translated as a
    // whole.
    static const HelpLine kHelpLines[] = {
        {false,
         QT_TR_NOOP("(This is only a short help. If you would like to write a fuller help file for "
                    "Lintaro, you are most welcome: please send it to the author.)")},
        {false, nullptr},
        {true, QT_TR_NOOP("General Help")},
        {false, nullptr},
        {false, QT_TR_NOOP("How to start?")},
        {false,
         QT_TR_NOOP(
             "Open a subtitle file with the open button of the tool bar or with 'Load from File' "
             "in the File menu.")},
        {false,
         QT_TR_NOOP(
             "If the subtitles are out of step with the film, choose the source and destination "
             "framerates, the offset and the multiplier as needed, and press 'Apply to Dest. "
             "->'.")},
        {false,
         QT_TR_NOOP(
             "If you only want to translate, leave those settings alone and press 'Apply to Dest. "
             "->': the source subtitles are copied into the destination list, ready to be edited. "
             "When the options are in the way, put them away with 'Hide Options', and work as the "
             "Quick Translation tips below describe.")},
        {false,
         QT_TR_NOOP(
             "When you are finished, save the result with the save button of the tool bar or with "
             "'Save to File' in the File menu.")},
        {false, nullptr},
        {false, QT_TR_NOOP("Useful Hint:")},
        {false,
         QT_TR_NOOP(
             "Not sure what a control is for? Rest the mouse pointer on it for a second, and a "
             "yellow hint box appears that describes it.")},
        {false, nullptr},
        {true, QT_TR_NOOP("Help For Quick Work")},
        {false, nullptr},
        {false, QT_TR_NOOP("While you are editing a line, three keys save a lot of clicking:")},
        {false,
         QT_TR_NOOP(
             "Shift+Insert - quick Modify: stores the current line and jumps to the next one.")},
        {false, QT_TR_NOOP("Ctrl+Insert - quick Add.")},
        {false, QT_TR_NOOP("Ctrl+Delete - quick Delete.")},
        {false, QT_TR_NOOP("They have second keys too (see Keys below).")},
        {false,
         QT_TR_NOOP("View > Move the Ruler Marker gives the ruler's marker to the keyboard while "
                    "'Add new line at Ruler' is checked: the Left and Right arrows move it (with "
                    "Shift by 10), Home and End to either end; Escape or Enter goes back.")},
        {false, nullptr},
        {false, QT_TR_NOOP("Quick Translation or General Editing Tips:")},
        {false,
         QT_TR_NOOP(
             "Uncheck 'Copy text to textbox'. Go to the line where your translation starts, type "
             "the translation and press Shift+Insert: the line is stored and the next line is "
             "ready for you. Go on the same way to the end.")},
        {false, nullptr},
        {true, QT_TR_NOOP("Displacements fixing")},
        {false, nullptr},
        {false, QT_TR_NOOP("Offset")},
        {false,
         QT_TR_NOOP(
             "The number of frames added to every start frame and every end frame; a negative "
             "number subtracts them. Use it when all subtitles come too early or too late by the "
             "same amount. The default is 0.")},
        {false, nullptr},
        {false, QT_TR_NOOP("Multiplier")},
        {false,
         QT_TR_NOOP(
             "The factor every start frame and every end frame is multiplied by. Use it when the "
             "subtitles drift further out of step the longer the film runs.")},
        {false, nullptr},
        {false, QT_TR_NOOP("ATTENTION")},
        {false,
         QT_TR_NOOP(
             "The multiplier is given in units of 1/100000 and without a decimal point, so that "
             "different decimal separators cause no trouble: 150000 means 1.5, and the default "
             "100000 leaves the frames as they are. If the subtitles come later and later as the "
             "film goes on, try a value a little below 100000.")},
        {false, nullptr},
        {false, QT_TR_NOOP("Useful Hint")},
        {false,
         QT_TR_NOOP(
             "Offset and multiplier can be used together. First move the first subtitle into place "
             "with the offset and check the ones after it. If they drift away, adjust the "
             "multiplier until they match all the way to the end of the film.")},
        {false, nullptr},
        {true, QT_TR_NOOP("Undo and Redo")},
        {false, nullptr},
        {false,
         QT_TR_NOOP("Edit > Undo (Ctrl+Z) takes back what the last command did to the lists, one "
                    "step per command: Modify, Add, Delete, Replace, Replace All, Apply new LB, "
                    "Apply to Dest., Copy Dest to Src and Load Destination. Edit > Redo (Ctrl+Y or "
                    "Ctrl+Shift+Z) does it again. The menu names the step, the destination list "
                    "selects the first row it changed, and the status bar says what was undone.")},
        {false,
         QT_TR_NOOP("In the edit fields and the text box the keys first undo your own typing "
                    "there, then the steps of the lists.")},
        {false, nullptr},
        {true, QT_TR_NOOP("Load Destination")},
        {false, nullptr},
        {false,
         QT_TR_NOOP("To go on with a translation saved earlier, load the original with 'Load from "
                    "File', then the translation with 'Load Destination from File' in the File "
                    "menu. Only the destination list changes: the source list, the options and the "
                    "re-timing stay as they are, and each list shows its own file in its own code "
                    "page. 'Save to File' then offers the translation's own file.")},
        {false, nullptr},
        {true, QT_TR_NOOP("Keys")},
        {false, nullptr},
        {false,
         QT_TR_NOOP("A screen reader may keep the Insert key for itself. The same commands have "
                    "second keys: Ctrl+Return - quick Modify, Ctrl+Shift+Return - quick Add, "
                    "Ctrl+Shift+Delete - quick Delete.")},
        {false,
         QT_TR_NOOP("From anywhere in the main window, Ctrl+T takes the keyboard to the subtitle "
                    "text box and Ctrl+L to the destination list.")},
    };

    // With the loop below, the entries {true, "Keys"} and {false, nullptr} become " Keys", a line
    // break and a second line break.
    QString text;
    for (const HelpLine& line : kHelpLines) {
        if (line.topHeading) text += QLatin1Char(' ');
        // An empty line skips tr() and adds its line break only. The marks and this call must stay
        // in the same class, since the class name is the context under which the translations are
        // filed.
        if (line.text) text += tr(line.text);
        // The last entry gets a line break too, so the text ends with one.
        text += QLatin1Char('\n');
    }
    return text;
}

// The child widgets are owned by their Qt parents and go with the window; the pointers kept here
// delete nothing. The panel has to be made first because the text box is its child.
Thelpform::Thelpform(QWidget* parent)
    : SecondaryWindow(parent, Qt::Dialog, "helpform", tr("Offset and Multiply Help"),
                      QSize(kClientWidth, kClientHeight)) {
    Panel2_ = LoweredPanel(this, "Panel2", QRect(8, 8, 513, 345));
    // This rectangle is measured inside the panel: 8 + 497 leaves 8 of the panel's 513 across, and
    // 8 + 329 leaves 8 of its 345 down. The text is handed over only here.
    Besedilo_ = ReadOnlyMemo(Panel2_, "Besedilo", QRect(8, 8, 497, 329), HelpText());

    // The ampersand marks the letter that works with Alt; it is part of the translated string, so
    // each language can choose its own.
    Button1_ = new QPushButton(tr("&Close"), this);
    Button1_->setObjectName(QStringLiteral("Button1"));
    Button1_->setGeometry(448, 360, 75, 25);
    // Qt drops this connection by itself when the button or the window is destroyed.
    connect(Button1_, &QPushButton::clicked, this, &Thelpform::Button1Click);
}

// hide() sends no close event, so nothing tied to closing, such as deletion on close, is set off.
void Thelpform::Button1Click() {
    hide();
}

} // namespace lintaro
