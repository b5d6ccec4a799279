// The main window at start, the framerate boxes, Apply, Copy Dest to Src, the view commands,
// the Edit menu's keys and the general error report.
#include "form_fixture.h"

#include "about/about_form.h"
#include "document/errors.h"
#include "help/help_form.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

using lintaro::MsgAnswer;
using lintaro::MsgButtons;
using lintaro::MsgKind;
using lintaro::SubtitleRow;

// The checks on enabled controls split the window in two: the buttons that need rows or a
// selection start disabled, and so does the seconds field, which the framerate tests show to
// depend on a source framerate.
TEST_F(FormTest, StartState) {
    EXPECT_EQ(form->windowTitle(), "Lintaro - Advanced Subtitle Editor");
    // FrameRatio is a variable of the namespace and not a member of the window. 1.0 leaves the
    // times unscaled, and it is also the value that other tests find when one of the two
    // framerates is missing.
    EXPECT_EQ(lintaro::FrameRatio, 1.0);
    EXPECT_EQ(form->inModel()->count(), 0u);
    EXPECT_EQ(form->outModel()->count(), 0u);
    EXPECT_TRUE(form->panelText(0).contains("Lintaro"));
    EXPECT_TRUE(form->panelText(0).contains("fun"));
    EXPECT_EQ(form->panelText(1), "");
    EXPECT_EQ(form->panelText(2), "");

    struct Enabled {
        const char* name;
        bool enabled;
    };
    // The element type of the list is deduced from the entry that names Enabled. The plain braces
    // cannot supply it, so at least one entry has to keep the name.
    for (auto [name, enabled] : {Enabled{"Button3", false},
                                 {"Button1", false},
                                 {"Button8", false},
                                 {"Button5", false},
                                 {"Button6", false},
                                 {"secs", false},
                                 {"Button4", true},
                                 {"Button2", true},
                                 {"Button7", true},
                                 {"offsettext", true},
                                 {"InPrint", true},
                                 {"OutPrint", true}}) {
        // Each pass fails on the same source line, so the trace is what tells which control was
        // wrong.
        SCOPED_TRACE(name);
        EXPECT_EQ(find(name)->isEnabled(), enabled);
    }
    EXPECT_TRUE(find<QCheckBox>("ct")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("newline")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("discardlb")->isChecked());
    EXPECT_TRUE(action("Ver")->isChecked());
    EXPECT_FALSE(action("Hor")->isChecked());
    // isHidden() reports that the widget itself was hidden, whatever its parents do. isVisible()
    // would also be false for any child of a window that is not on the screen.
    EXPECT_TRUE(find("RightInd")->isHidden());
    EXPECT_EQ(find<QComboBox>("srcfr")->currentText(), "N/A");
    EXPECT_EQ(find<QComboBox>("dstfr")->currentText(), "N/A");
    EXPECT_EQ(find<QComboBox>("srcfr")->count(), 9);
    EXPECT_EQ(find<QComboBox>("dstfr")->count(), 8);
    // With this value Apply does not scale: the Apply test below leaves the field alone, and a
    // start of 100 with an offset of 10 becomes 110.
    EXPECT_EQ(find<QLineEdit>("multiplytext")->text(), "100000");
}

TEST_F(FormTest, LayoutMatchesTheWindowPlan) {
    showActive();
    // The height is taken from the central widget and the status bar, which leaves the menu bar
    // out, as its height depends on style and font.
    EXPECT_EQ(form->centralWidget()->height() + form->statusBar()->height(), 506);
    EXPECT_EQ(form->width(), 647);
    struct Place {
        const char* name;
        QRect rect;
    };
    // geometry() is relative to the widget's own parent, so the entries do not share one origin.
    // The three panels of full width stack without a gap: 32 + 241 = 273, 273 + 104 = 377, and 377
    // + 112 = 489.
    for (auto [name, rect] : {Place{"InPrint", {8, 16, 313, 217}},
                              {"OutPrint", {328, 16, 313, 217}},
                              {"Panel4", {0, 32, 647, 241}},
                              {"applybackpanel", {0, 273, 647, 104}},
                              {"Panel6", {0, 377, 647, 112}},
                              {"Button3", {8, 8, 105, 25}},
                              {"Besedilo", {136, 24, 489, 41}},
                              {"Ruler", {160, 8, 465, 15}},
                              {"secs", {48, 32, 49, 21}},
                              {"UpDown1", {97, 32, 15, 21}},
                              {"Button6", {552, 72, 75, 25}},
                              {"OpenButton", {4, 5, 23, 22}},
                              {"SpeedButton2", {281, 5, 81, 22}}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(find(name)->geometry(), rect);
    }
    EXPECT_EQ(QApplication::focusWidget(), find("InPrint"));
    EXPECT_EQ(find("secs")->toolTip(),
              "Please Choose the correct Source Subtitle Framerate.\n"
              "Otherwise the Offset set in seconds will not be calculated correctly.");
    EXPECT_EQ(find("CutButton")->toolTip(), "Cut selected text to Clippboard");
    EXPECT_EQ(find("OpenButton")->toolTip(), "");

    // The status bar's panels touch, each as wide as planned; the last one reaches the bar's
    // right edge.
    int right = -1;
    // right carries the right edge of the panel before. Starting at 0, the edges would be 499, 579
    // and 646 in a window 647 wide, which makes the last panel 67 wide, more than its planned 50.
    for (auto [name, width] :
         {std::pair{"statusPanel0", 500}, {"statusPanel1", 80}, {"statusPanel2", 50}}) {
        SCOPED_TRACE(name);
        const QRect r(find(name)->mapTo(form, QPoint(0, 0)), find(name)->size());
        // The last panel is recognised by its planned width. A second panel planned at 50 would
        // need another test here, or it would get the looser check as well.
        if (width == 50) {
            EXPECT_GE(r.width(), width);
        } else {
            EXPECT_EQ(r.width(), width);
        }
        // -1 means that there is no panel before this one, so the first panel's left edge is not
        // compared with anything.
        if (right >= 0) {
            // QRect::right() is the last column inside the rectangle, left + width - 1, so
            // touching neighbours differ by one.
            EXPECT_EQ(r.left(), right + 1);
        }
        right = r.right();
    }
    EXPECT_EQ(right, form->width() - 1);
}

// Tab passes over disabled controls. The six that start disabled are therefore enabled by hand
// first, or they would be absent from the order seen.
TEST_F(FormTest, TabOrderFollowsTheWindowPlan) {
    showActive();
    find("Button1")->setEnabled(true);
    find("Button3")->setEnabled(true);
    find("secs")->setEnabled(true);
    const QStringList expected = {"OutPrint", "secs",      "offsettext", "multiplytext", "srcfr",
                                  "dstfr",    "Button7",   "Button1",    "Button3",      "Button4",
                                  "Button5",  "Button6",   "Button8",    "newline",      "zac",
                                  "konc",     "discardlb", "Button2",    "Besedilo",     "ct"};
    find("Button5")->setEnabled(true);
    find("Button6")->setEnabled(true);
    find("Button8")->setEnabled(true);
    // InPrint is where the walk starts and so is not in the list: the entry at index i is the
    // control that has the focus after i + 1 presses of Tab.
    find("InPrint")->setFocus();
    QStringList seen;
    for (int i = 0; i < expected.size(); ++i) {
        QWidget* w = QApplication::focusWidget();
        // The step from Besedilo to ct also shows that Tab leaves the text editor instead of
        // typing a tab into it.
        QTest::keyClick(w, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // An editable box's line edit stands for the box.
        while (now && now->objectName().isEmpty())
            now = now->parentWidget();
        // When nothing has the focus, an empty name is recorded, so the comparison shows at which
        // step the focus was lost.
        seen << (now ? now->objectName() : QString());
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(FormTest, ApplyRetimesTheSourceAndAsksBeforeOverwriting) {
    // The rows cover the forms a time may take: an empty end stays empty, and a plus sign or
    // leading zeros are read as a number and written back plainly, so +5 and 007 with an offset of
    // 10 give 15 and 17.
    setSource(rows({{"100", "250", "Hello|world"}, {"500", "", "x"}, {"+5", "007", "y"}}));
    find("Button3")->setEnabled(true);
    find<QLineEdit>("offsettext")->setText("10");
    click("Button3");
    EXPECT_EQ(dialogs.messages.size(), 0u); // nothing to overwrite yet
    EXPECT_EQ(destination(),
              rows({{"110", "260", "Hello|world"}, {"510", "", "x"}, {"15", "17", "y"}}));
    EXPECT_TRUE(find("Button1")->isEnabled());
    // The time taken differs from run to run, so the text is compared around it. The start of the
    // text still demands less than ten seconds.
    EXPECT_TRUE(
        form->panelText(0).startsWith("3 lines of output was successfully generated in 0:00:0"));
    EXPECT_TRUE(form->panelText(0).endsWith(" seconds."));

    // No keeps everything; Yes overwrites.
    find<QLineEdit>("offsettext")->setText("0");
    // The scripted dialogs hand out these answers in place of a user, and record each question in
    // messages.
    dialogs.answers = {MsgAnswer::No};
    click("Button3");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MsgKind::Confirmation);
    EXPECT_EQ(dialogs.messages[0].caption, "Confirm");
    EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.messages[0].text,
              "Are you sure you want to overwrite Destination Subtitles?");
    // The offset field already says 0, so an Apply that went ahead despite the No would show 100
    // here.
    EXPECT_EQ(destination()[0].start, "110");
    dialogs.answers = {MsgAnswer::Yes};
    click("Button3");
    // The result is 100 because Apply starts again from the source rows. It does not work on the
    // 110 left in the destination.
    EXPECT_EQ(destination()[0].start, "100");
}

TEST_F(FormTest, ApplyWithFrameratesAndSecondsFollowsTheWorkedExample) {
    // The framerates are taken over when a box loses the focus, and focus events reach the
    // controls of an active window, so the window has to be shown and activated first.
    showActive();
    setSource(rows({{"100", "250", "Hello|world"}, {"500", "", "t"}}));
    find("Button3")->setEnabled(true);
    auto* src = find<QComboBox>("srcfr");
    auto* dst = find<QComboBox>("dstfr");
    src->setFocus();
    src->setEditText("23.976");
    dst->setFocus(); // leaving the source box
    dst->setEditText("25");
    find("offsettext")->setFocus(); // leaving the destination box
    EXPECT_TRUE(find("secs")->isEnabled());
    // The ratio is destination over source: 25 / 23.976 is about 1.0427, so a higher destination
    // framerate gives larger frame numbers.
    EXPECT_NEAR(lintaro::FrameRatio, 25 / 23.976, 1e-15);
    find<QLineEdit>("secs")->setText("2");
    find<QLineEdit>("offsettext")->setText("10");
    click("Button3");
    // The frames are scaled first, and the offsets are added unscaled, the seconds counted at the
    // source framerate: 2 * 23.976 is about 48. So 100 * 1.0427 + 10 + 48 is about 162.3, giving
    // 162, and 250 * 1.0427 + 58 is about 318.7, giving 319.
    EXPECT_EQ(destination(), rows({{"162", "319", "Hello|world"}, {"579", "", "t"}}));
}

// Apply works in steps, and a failure keeps what the earlier steps did. The two halves of this
// test stop it at different points: before the destination is cleared, and in the middle of the
// rows.
TEST_F(FormTest, ApplyFailuresReachTheErrorReport) {
    setSource(rows({{"1", "2", "a"}, {"x", "3", "b"}, {"4", "5", "c"}}));
    setDestination(rows({{"9", "9", "old"}}));
    find("Button3")->setEnabled(true);
    find("Button8")->setEnabled(true);

    // A field that does not convert: the list stays, only the buttons changed.
    find<QLineEdit>("multiplytext")->setText("1.5");
    dialogs.answers = {MsgAnswer::Yes};
    // The status text is kept for comparison, because a failed Apply must not announce lines that
    // it generated.
    const QString before = form->panelText(0);
    click("Button3");
    // The first message is the question about overwriting and the second is the error, so the
    // field is converted after the user has agreed.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].errorReport);
    EXPECT_EQ(dialogs.messages[1].caption, "Lintaro");
    EXPECT_EQ(dialogs.messages[1].text, "'1.5' is not a valid integer value.");
    EXPECT_EQ(destination(), rows({{"9", "9", "old"}}));
    // Both buttons have changed although no row was written: their states are set before the field
    // is converted.
    EXPECT_TRUE(find("Button1")->isEnabled());
    EXPECT_FALSE(find("Button8")->isEnabled());
    EXPECT_EQ(form->panelText(0), before);

    // A row that does not convert: the rows before it stay.
    find<QLineEdit>("multiplytext")->setText("100000");
    dialogs.answers = {MsgAnswer::Yes};
    click("Button3");
    EXPECT_EQ(dialogs.messages.back().text, "'x' is not a valid integer value.");
    // The old row is gone, since the destination was cleared before the loop. Row 1 was added, row
    // 2 failed on x, and row 3 was not reached.
    EXPECT_EQ(destination(), rows({{"1", "2", "a"}}));
    EXPECT_EQ(form->panelText(0), before);
}

TEST_F(FormTest, CopyDestToSrcAsksEveryTime) {
    setSource(rows({{"1", "2", "a"}}));
    setDestination(rows({{"11", "", "b"}}));
    find("Button1")->setEnabled(true);
    // The answers are used in order: the first click is refused and leaves the source as it was,
    // the second is accepted.
    dialogs.answers = {MsgAnswer::No, MsgAnswer::Yes};
    click("Button1");
    EXPECT_EQ(source(), rows({{"1", "2", "a"}}));
    click("Button1");
    EXPECT_EQ(source(), rows({{"11", "", "b"}}));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Are you sure you want to overwrite Source subtitles with Destination Subtitles? "
              "This will clear and replace only Source subtitles textbox and will not affect to "
              "Source file.");
    EXPECT_TRUE(form->panelText(0).startsWith("Subtitles Applyed back in 0:00:0"));

    // Apply, copy back, apply again: the offsets add up.
    find("Button3")->setEnabled(true);
    find<QLineEdit>("offsettext")->setText("10");
    // One answer for each click. The destination has rows before both Apply clicks, so they ask as
    // well, and the copy between them asks each time.
    dialogs.answers = {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes};
    click("Button3");
    click("Button1");
    click("Button3");
    // Copying back has made 11 the source. The first Apply gives 21, the copy makes that the
    // source, and the second Apply gives 31.
    EXPECT_EQ(destination(), rows({{"31", "", "b"}}));
}

// One pair of texts for the two boxes, and what must hold once the focus has left them: the
// warnings in the order shown, the texts the boxes end with, the ratio, and whether seconds can be
// entered.
struct FramerateCase {
    const char* src;
    const char* dst;
    QStringList warnings;
    const char* srcAfter;
    const char* dstAfter;
    double ratio;
    // This follows the source text alone: 25 enables the seconds even when the destination is
    // rejected, while N/A or -1 as the source disables them.
    bool secsEnabled;
};

TEST_F(FormTest, LeavingAFramerateBoxRecomputesTheRatio) {
    const QString tail = " is not a valid framerate number. Try to change decimal separator (use "
                         "dot (.) instead of comma (,) or comma instead of dot).";
    const QString srcHead = "Source Subtitle Framerate Error:\rSorry, ";
    const QString dstHead = "Destination Subtitle Framerate Error:\rSorry, ";
    // N/A is accepted silently in exactly this spelling; n/a and an empty text are warned about
    // and replaced by it. A source of -1 brings no warning and stays in the box, yet counts as no
    // framerate. A destination of 0 is a number like others and gives 0 / 25 = 0.
    const FramerateCase cases[] = {
        {"23.976", "N/A", {}, "23.976", "N/A", 1.0, true},
        {"23,976", "N/A", {srcHead + "23,976" + tail}, "N/A", "N/A", 1.0, false},
        {"25", "25fps", {dstHead + "25fps" + tail}, "25", "N/A", 1.0, true},
        {"", "N/A", {srcHead + tail}, "N/A", "N/A", 1.0, false},
        {"n/a", "N/A", {srcHead + "n/a" + tail}, "N/A", "N/A", 1.0, false},
        {"-1", "25", {}, "-1", "25", 1.0, false},
        {"x", "y", {srcHead + "x" + tail, dstHead + "y" + tail}, "N/A", "N/A", 1.0, false},
        {"N/A", "25", {}, "N/A", "25", 1.0, false},
        {"25", "0", {}, "25", "0", 0.0, true},
        {"RIZEV", "30", {srcHead + "RIZEV" + tail}, "N/A", "30", 1.0, false},
    };
    showActive();
    auto* src = find<QComboBox>("srcfr");
    auto* dst = find<QComboBox>("dstfr");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.src) + " / " + c.dst);
        // The whole list of messages is compared below, so those of the case before have to go
        // first.
        dialogs.messages.clear();
        // No case expects 7.0, so a ratio that was not recomputed cannot pass for a right one.
        lintaro::FrameRatio = 7.0;
        src->setEditText(c.src);
        dst->setEditText(c.dst);
        // The source box does not get the focus in this test. Leaving the destination box is
        // enough to have both texts checked, the source first, which is the order of the warnings
        // in the case with x and y.
        dst->setFocus();
        find("offsettext")->setFocus();
        EXPECT_EQ(messageTexts(), c.warnings);
        for (const auto& m : dialogs.messages) {
            EXPECT_EQ(m.kind, MsgKind::Warning);
            EXPECT_EQ(m.buttons, MsgButtons::Ok);
        }
        EXPECT_EQ(src->currentText(), c.srcAfter);
        EXPECT_EQ(dst->currentText(), c.dstAfter);
        EXPECT_DOUBLE_EQ(lintaro::FrameRatio, c.ratio);
        EXPECT_EQ(find("secs")->isEnabled(), c.secsEnabled);
    }
}

TEST_F(FormTest, TypedFramerateTextIsConvertedAsTyped) {
    // Neither completion from the items nor matching them without regard to case changes what
    // the user typed before it is converted.
    const QString tail = " is not a valid framerate number. Try to change decimal separator (use "
                         "dot (.) instead of comma (,) or comma instead of dot).";
    struct Case {
        const char* typed;
        bool warned;
    };
    showActive();
    auto* src = find<QComboBox>("srcfr");
    // 29, 2 and 3 are texts that completion could lengthen to a listed framerate; n/a differs from
    // the listed N/A in case alone.
    for (const Case& c : {Case{"29", false}, Case{"2", false}, Case{"3", false}, Case{"n/a", true},
                          Case{"rizev", true}}) {
        SCOPED_TRACE(c.typed);
        dialogs.messages.clear();
        src->setFocus();
        src->clearEditText();
        // The keys go through the box's line edit, where completion takes place. Setting the text
        // in one call, as the other tests do, would bypass it.
        QTest::keyClicks(src->lineEdit(), c.typed);
        // Checked before the focus moves, so a change made while typing can be told from one made
        // on leaving.
        EXPECT_EQ(src->currentText(), c.typed);
        find("offsettext")->setFocus();
        if (c.warned) {
            EXPECT_EQ(messageTexts(), QStringList{"Source Subtitle Framerate Error:\rSorry, " +
                                                  QString(c.typed) + tail});
            EXPECT_EQ(src->currentText(), "N/A");
        } else {
            EXPECT_EQ(messageTexts(), QStringList{});
            EXPECT_EQ(src->currentText(), c.typed);
        }
        EXPECT_EQ(find("secs")->isEnabled(), !c.warned);
    }

    // With a comma separator a typed 29 is 29, not the 29,97 the list offers.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Without a destination framerate the ratio would be 1.0 for whatever the source says, and the
    // check below could not tell 29 from 29,97.
    find<QComboBox>("dstfr")->setEditText("25");
    src->setFocus();
    src->clearEditText();
    QTest::keyClicks(src->lineEdit(), "29");
    find("offsettext")->setFocus();
    // 25 / 29 is about 0.862, while the listed 29,97 would have given about 0.834.
    EXPECT_DOUBLE_EQ(lintaro::FrameRatio, 25.0 / 29);
}

TEST_F(FormTest, ReachingForTheMenuDoesNotLeaveAFramerateBox) {
    showActive();
    auto* src = find<QComboBox>("srcfr");
    src->setFocus();
    // This text brings a warning and is replaced as soon as the box counts as left, and the ratio
    // of 7.0 would be lost too. So leaving it by mistake at any step below shows in the checks.
    src->setEditText("bad");
    lintaro::FrameRatio = 7.0;
    QWidget* edit = src->lineEdit();

    // Alt alone puts the menu bar in keyboard mode; Escape takes the focus back to the box.
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    // The menu bar reacts to an Alt that is pressed and released with no other key between, so
    // both events are sent, one right after the other.
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(edit, &altDown);
    QApplication::sendEvent(edit, &altUp);
    // Read now, because the Escape on the next line moves the focus away again. The checks on it
    // follow further down.
    QWidget* menuFocus = QApplication::focusWidget();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Alt+F opens the File menu, and Escape closes it.
    QTest::keyClick(edit, Qt::Key_F, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    // If no menu opened there is no widget to send the key to; the check on popup below then
    // reports it.
    if (popup) QTest::keyClick(popup, Qt::Key_Escape);
    // Closing the menu can leave the menu bar with the focus, which takes another Escape. The
    // limit of two keeps a focus that does not return from looping for ever.
    for (int i = 0; i < 2 && QApplication::focusWidget() != src; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    EXPECT_EQ(menuFocus, find("MainMenu1")) << "Alt did not reach the menu bar";
    EXPECT_NE(popup, nullptr) << "Alt+F opened no menu";
    EXPECT_EQ(QApplication::focusWidget(), src);
    EXPECT_EQ(messageTexts(), QStringList{});
    EXPECT_EQ(lintaro::FrameRatio, 7.0);
    EXPECT_EQ(src->currentText(), "bad");

    // Leaving it for another control of the window is what recomputes the ratio.
    find("offsettext")->setFocus();
    // ASSERT, since the next line reads the first message and must not run on an empty list.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains("Sorry, bad is not"));
    EXPECT_EQ(lintaro::FrameRatio, 1.0);

    // Another window taking the focus does not leave the box either.
    src->setFocus();
    // The warning has put N/A into the box, so a new wrong text is needed to notice a second
    // leaving.
    src->setEditText("worse");
    action("SomeHelp1")->trigger();
    QApplication::setActiveWindow(windows.helpform);
    windows.helpform->close();
    QApplication::setActiveWindow(form);
    // The count still stands at one after the focus went to the help window and came back.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    // Moving to the other framerate box does count as leaving, and now the wrong text is reported.
    find("dstfr")->setFocus();
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(FormTest, TheOtherDecimalSeparatorFollowsTheLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The separators change places here: the comma is accepted and the dot is refused, the reverse
    // of the cases tested above.
    showActive();
    auto* src = find<QComboBox>("srcfr");
    src->setFocus();
    src->setEditText("23,976");
    find<QComboBox>("dstfr")->setEditText("23.976");
    // The focus was in the source box, and leaving it checks the destination's text too, although
    // that box was not entered.
    find("offsettext")->setFocus();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Destination Subtitle Framerate Error:"));
    EXPECT_EQ(src->currentText(), "23,976");
    EXPECT_TRUE(find("secs")->isEnabled());
}

TEST_F(FormTest, ASourceOfZeroEndsInTheErrorReportWithTheRatioKept) {
    showActive();
    auto* src = find<QComboBox>("srcfr");
    src->setFocus();
    src->setEditText("25");
    find<QComboBox>("dstfr")->setEditText("30");
    find("offsettext")->setFocus();
    // A ratio of 1.2 is set up first, as it differs from the 1.0 that stands for no ratio; a reset
    // could not be mistaken for a value that was kept.
    EXPECT_DOUBLE_EQ(lintaro::FrameRatio, 30.0 / 25);
    ASSERT_TRUE(find("secs")->isEnabled());
    // Both texts are numbers equal to zero, so they pass as framerates and fail at the division. A
    // destination of 0 is different: it divides without an error.
    for (const char* zero : {"0", "-0"}) {
        dialogs.messages.clear();
        src->setFocus();
        src->setEditText(zero);
        find("offsettext")->setFocus();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages[0].errorReport);
        EXPECT_EQ(dialogs.messages[0].text, "Floating point division by zero.");
        // The division fails before anything is stored, so ratio, seconds field and text stay as
        // they were. Unlike a text that is no number, the zero is not replaced by N/A.
        EXPECT_DOUBLE_EQ(lintaro::FrameRatio, 30.0 / 25);
        EXPECT_TRUE(find("secs")->isEnabled());
        EXPECT_EQ(src->currentText(), zero);
    }

    // From no source framerate: the seconds field stays disabled and the ratio stays.
    src->setFocus();
    // The second half starts from the opposite state, ratio 1.0 and seconds disabled, to show that
    // the state before is kept and not some fixed one.
    src->setEditText("N/A");
    find("offsettext")->setFocus();
    ASSERT_FALSE(find("secs")->isEnabled());
    ASSERT_EQ(lintaro::FrameRatio, 1.0);
    src->setFocus();
    src->setEditText("0");
    find("offsettext")->setFocus();
    EXPECT_EQ(dialogs.messages.back().text, "Floating point division by zero.");
    EXPECT_FALSE(find("secs")->isEnabled());
    EXPECT_EQ(lintaro::FrameRatio, 1.0);
}

TEST_F(FormTest, SpinnersStepTheFieldsWithinTheirRange) {
    auto* offset = find<QLineEdit>("offsettext");
    auto* up = find("UpDown2")->findChild<QToolButton*>("up");
    auto* down = find("UpDown2")->findChild<QToolButton*>("down");
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(offset->text(), "10");
    // The step starts from the text in the field, even when it was set without the spinner: 31995
    // + 10 would be 32005 and is held at 32000.
    offset->setText("31995");
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(offset->text(), "32000");
    offset->setText("-50"); // typed values are kept until the spinner is used
    EXPECT_EQ(offset->text(), "-50");
    // -50 is below the range, and a step down brings it up to the lower limit of 0, not to -60.
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(offset->text(), "0");
    offset->setText("995");
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(offset->text(), "1005"); // plain digits, no grouping

    // The Up and Down keys in a field step its spinner.
    showActive();
    offset->setFocus();
    QTest::keyClick(offset, Qt::Key_Up);
    EXPECT_EQ(offset->text(), "1015");
    QTest::keyClick(offset, Qt::Key_Down);
    QTest::keyClick(offset, Qt::Key_Down);
    EXPECT_EQ(offset->text(), "995");
    auto* secs = find<QLineEdit>("secs");
    find<QComboBox>("srcfr")->setEditText("25"); // a source framerate enables the seconds
    // The box has to get the focus before it can lose it: this line and the next are what make the
    // window read the 25.
    find<QComboBox>("srcfr")->setFocus();
    offset->setFocus();
    // A disabled field cannot take the focus, so the keys below would test nothing.
    ASSERT_TRUE(secs->isEnabled());
    secs->setFocus();
    QTest::keyClick(secs, Qt::Key_Up);
    EXPECT_EQ(secs->text(), "1");
    QTest::keyClick(secs, Qt::Key_Down);
    QTest::keyClick(secs, Qt::Key_Down);
    // The seconds step by 1: the first Down goes from 1 to 0, and the second stays at the limit.
    EXPECT_EQ(secs->text(), "0");
}

TEST_F(FormTest, TheEditMenuLooksTheSameAtEveryOpening) {
    showActive();
    auto* edit = find<QMenu>("Edit1");
    // Opens the menu, waits until it is on the screen and returns the size it has there. Checks in
    // here have to be EXPECT, as a failing ASSERT returns without a value and does not compile in
    // a function that returns one.
    const auto open = [&] {
        edit->popup(form->mapToGlobal(QPoint(40, 20)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(edit));
        const QSize size = edit->size();
        edit->hide();
        return size;
    };
    // Wide enough for both keys of an item beside its caption, whether the style makes room for
    // them or the menu has to.
    const QFontMetrics metrics(edit->font());
    const int both = metrics.horizontalAdvance("Add current line") +
                     metrics.horizontalAdvance("Ctrl+Ins, Ctrl+Shift+Return");
    for (const char* name : {"Windows", "Fusion"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        ASSERT_NE(style, nullptr);
        // The menu does not take ownership of the style. It has to be given back with
        // setStyle(nullptr) before the unique_ptr deletes it at the end of the pass.
        edit->setStyle(style.get());
        EXPECT_GT(open().width(), both + 20);
        edit->setStyle(nullptr);
    }
    // Measured after the passes above, under the application's own style, as the size that later
    // openings are compared with.
    const QSize first = open();
    EXPECT_GT(first.width(), both + 20);
    for (int i = 2; i <= 10; ++i)
        ASSERT_EQ(open(), first) << "opening " << i;
    // An item that changes its caption (Undo names its step) and back leaves it as it was.
    action("mundo")->setText("&Undo Replace All in every row");
    // The opening itself matters and its size does not: it lays the menu out with the long
    // caption, and that width must not stick.
    open();
    action("mundo")->setText("&Undo");
    EXPECT_EQ(open(), first);
}

TEST_F(FormTest, HideAndShowOptions) {
    showActive();
    auto* button = find<QPushButton>("Button7");
    const int client = form->centralWidget()->height() + form->statusBar()->height();
    ASSERT_EQ(client, 506);
    click("Button7");
    EXPECT_EQ(button->text(), "Show &Options");
    EXPECT_TRUE(find("OptionsPanel")->isHidden());
    // Hiding the options takes 55 off: 104 - 55 = 49 here, Panel6 moves up from 377 to 322, and
    // the height of the content falls from 506 to 451.
    EXPECT_EQ(find("applybackpanel")->height(), 49);
    EXPECT_EQ(find("applypanel")->height(), 41);
    EXPECT_EQ(find("TipkePanel")->y(), 1);
    EXPECT_EQ(find("Panel6")->y(), 377 - 55);
    // The window takes its new height through events, which have to be handled before it is
    // measured.
    QApplication::processEvents();
    EXPECT_EQ(form->centralWidget()->height() + form->statusBar()->height(), 451);
    click("Button7");
    EXPECT_EQ(button->text(), "Hide &Options");
    EXPECT_EQ(find("applybackpanel")->height(), 104);
    EXPECT_EQ(find("Panel6")->y(), 377);
    QApplication::processEvents();
    EXPECT_EQ(form->centralWidget()->height() + form->statusBar()->height(), 506);
}

TEST_F(FormTest, TilingMovesOnlyTheLists) {
    action("Hor")->trigger();
    EXPECT_TRUE(action("Hor")->isChecked());
    EXPECT_FALSE(action("Ver")->isChecked());
    // Both tilings fill the same area: 633 wide from x = 8, down to y = 233, with a gap of 7
    // between the lists. One above the other, 113 + 7 + 113 = 233; side by side, 313 + 7 + 313 =
    // 633.
    EXPECT_EQ(find("InPrint")->geometry(), QRect(8, 0, 633, 113));
    EXPECT_EQ(find("OutPrint")->geometry(), QRect(8, 120, 633, 113));
    action("Hor")->trigger(); // again: the same layout, the mark stays
    EXPECT_TRUE(action("Hor")->isChecked());
    action("Ver")->trigger();
    EXPECT_TRUE(action("Ver")->isChecked());
    EXPECT_FALSE(action("Hor")->isChecked());
    EXPECT_EQ(find("InPrint")->geometry(), QRect(8, 16, 313, 217));
    EXPECT_EQ(find("OutPrint")->geometry(), QRect(328, 16, 313, 217));
    EXPECT_EQ(find("Panel5")->geometry(), QRect(8, 0, 89, 17));
}

TEST_F(FormTest, OnlyTheChosenTilingShowsAMark) {
    // What the View menu draws in the mark column of an item: the number of pixels there that
    // differ from the menu's own background.
    auto* menu = find<QMenu>("View1");
    // Opens the menu, takes a picture of it and counts the pixels in the item's mark column.
    // Looking at the picture tests what the style draws, which isChecked() cannot tell.
    auto markPixels = [&](const char* item) {
        menu->popup(QPoint(0, 0));
        const QImage image = menu->grab().toImage();
        menu->close();
        const QRect r = menu->actionGeometry(action(item));
        // The background is sampled near the right end of the item's own row, clear of the mark,
        // so no colour of the style has to be written down here.
        const QRgb background = image.pixel(r.right() - 2, r.center().y());
        int marked = 0;
        // The column left of the text, inside the menu's frame.
        for (int y = r.top() + 2; y <= r.bottom() - 2; ++y)
            for (int x = r.left() + 3; x < r.left() + 22; ++x)
                if (image.pixel(x, y) != background) ++marked;
        return marked;
    };
    EXPECT_GT(markPixels("Ver"), 0);
    EXPECT_EQ(markPixels("Hor"), 0);
    action("Hor")->trigger();
    EXPECT_GT(markPixels("Hor"), 0);
    EXPECT_EQ(markPixels("Ver"), 0);
}

TEST_F(FormTest, FontCommandsShareOneRememberedFont) {
    QFont big("Liberation Serif");
    big.setPixelSize(20);
    // The first font dialog is confirmed with the big red font, and the second is cancelled, which
    // is what nullopt stands for.
    dialogs.fontAnswers = {lintaro::FontChoice{big, Qt::red}, std::nullopt};
    QTest::mouseClick(find("SpeedButton2"), Qt::LeftButton); // editor font, confirmed
    EXPECT_EQ(find("Besedilo")->font().pixelSize(), 20);
    EXPECT_EQ(find("InPrint")->font().pixelSize(), 11);
    action("SetSourceDestinationwindowFont1")->trigger(); // offers the editor's font; cancelled
    ASSERT_EQ(dialogs.fontRequests.size(), 2u);
    // The list's dialog opens with the font chosen for the editor, although the list itself still
    // has 11 pixels: the remembered font is separate from what a control shows.
    EXPECT_EQ(dialogs.fontRequests[1].font.pixelSize(), 20);
    EXPECT_EQ(dialogs.fontRequests[1].color, QColor(Qt::red));
    EXPECT_EQ(find("InPrint")->font().pixelSize(), 11); // cancel changes nothing
    action("SetEditingSubtitlefont1")->trigger();
    // The cancelled dialog has not changed the remembered font either.
    EXPECT_EQ(dialogs.fontRequests[2].font.pixelSize(), 20);
}

TEST_F(FormTest, HelpIsModelessAndShownOnce) {
    showActive();
    action("SomeHelp1")->trigger();
    action("SomeHelp1")->trigger();
    EXPECT_TRUE(windows.helpform->isVisible());
    EXPECT_EQ(QApplication::topLevelWidgets().count(windows.helpform), 1);
    EXPECT_FALSE(windows.helpform->isModal());
}

TEST_F(FormTest, AboutIsModalAndBlocksTheEditKeys) {
    showActive();
    QSignalSpy modify(action("mmod"), &QAction::triggered);
    // With the button enabled the key would run the menu item, so a count of 0 can be put down to
    // the modal window.
    find("Button5")->setEnabled(true);
    bool wasModal = false;
    // Queued before the window opens, because the trigger below does not return while the window
    // is up. The timer fires in the event loop that the modal window runs.
    QTimer::singleShot(0, [&] {
        wasModal = QApplication::activeModalWidget() == windows.aboutform;
        // Sent straight to a control of the main window, past the modal window.
        QTest::keyClick(form->findChild<QWidget*>("Besedilo"), Qt::Key_Insert, Qt::ShiftModifier);
        // Without this the modal loop would not end and the test would hang.
        windows.aboutform->close();
    });
    action("About1")->trigger();
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(modify.count(), 0);
}

TEST_F(FormTest, EditKeysRunTheMenuAndNeverReachTheFocusedControl) {
    showActive();
    auto* editor = find<QTextEdit>("Besedilo");
    // Shift+Ins and Ctrl+Ins are also paste and copy in Qt's text controls. A known clipboard text
    // shows whether a key got through to the control: in the text after a paste, on the clipboard
    // after a copy.
    QApplication::clipboard()->setText("PASTED");
    editor->setFocus();
    editor->setPlainText("text");
    find("Button5")->setEnabled(false);
    find("Button6")->setEnabled(false);
    QSignalSpy modify(action("mmod"), &QAction::triggered);
    QSignalSpy add(action("madd"), &QAction::triggered);
    QSignalSpy del(action("mdel"), &QAction::triggered);

    // BesediloChange enabled Modify; disable it again to see the disabled path.
    find("Button5")->setEnabled(false);
    QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(modify.count(), 0);
    EXPECT_FALSE(action("mmod")->isEnabled()); // Edit1Click copied the button's state
    EXPECT_EQ(editor->toPlainText(), "text");

    // The menu item is still disabled from the step before. The key brings it up to date with its
    // button before it runs, or this press would do nothing.
    find("Button5")->setEnabled(true);
    QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(modify.count(), 1);
    EXPECT_EQ(editor->toPlainText(), "text");

    // With the text selected, a copy would replace PASTED on the clipboard, and the delete key
    // below would empty the editor.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(add.count(), 1);
    EXPECT_EQ(QApplication::clipboard()->text(), "PASTED"); // nothing was copied
    QTest::keyClick(editor, Qt::Key_Delete, Qt::ControlModifier);
    // The menu item does not run, and the key is still kept from the editor, whose selected text
    // survives.
    EXPECT_EQ(del.count(), 0);
    EXPECT_EQ(editor->toPlainText(), "text");

    // An edit field does not paste either.
    auto* start = find<QLineEdit>("zac");
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(start->text(), "");
    // The spies keep counting through the test: one from the editor, one from this field, and a
    // third from the help window below.
    EXPECT_EQ(modify.count(), 2);

    // The help window's focus still runs the main window's keys.
    action("SomeHelp1")->trigger();
    QApplication::setActiveWindow(windows.helpform);
    QTest::keyClick(windows.helpform, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(modify.count(), 3);
}

TEST_F(FormTest, AHandlerFailureShowsTheGeneralErrorReport) {
    struct Case {
        const char* thrown;
        const char* shown;
    };
    // The report ends the text with a full stop, except where it already ends with one or with a
    // space. A question mark gets one too.
    for (auto [thrown, shown] :
         {Case{"Disk gone", "Disk gone."}, Case{"Already ends.", "Already ends."},
          Case{"Ends with space ", "Ends with space "}, Case{"Why?", "Why?."}}) {
        dialogs.messages.clear();
        // guarded() turns the exception into a report and does not pass it on, so the loop goes on
        // to the next case.
        form->guarded([&] { throw lintaro::IoError(thrown); });
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages[0].errorReport);
        EXPECT_EQ(dialogs.messages[0].caption, "Lintaro");
        EXPECT_EQ(dialogs.messages[0].text, shown);
    }
}

TEST_F(FormTest, ToolBarButtonsRunTheirMenuItems) {
    QSignalSpy load(action("LoadfromFile1"), &QAction::triggered);
    QTest::mouseClick(find("OpenButton"), Qt::LeftButton);
    EXPECT_EQ(load.count(), 1);
    EXPECT_EQ(dialogs.openRequests.size(), 1u);
    QTest::mouseClick(find("SaveButton"), Qt::LeftButton);
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    // The button takes its enabled state from the menu item, so changing the item is enough.
    action("SavetoFile1")->setEnabled(false);
    EXPECT_FALSE(find("SaveButton")->isEnabled());
}

// Ending the program ends the event loop for good, so it runs in a process of its own: this
// binary started again with --exit-scenario (see main.cpp).
int RunExitScenario() {
    // This runs outside the fixture, so it sets up the locale, dialogs and windows by itself. The
    // result is the exit code of the process: 0 for success, 3 when the guard had to end the loop,
    // 4 when a question was asked or the window was still visible.
    QLocale::setDefault(QLocale::c());
    // Declared before the windows that are created with it, so it is still there while they are in
    // use.
    lintaro::ScriptedDialogs dialogs;
    const lintaro::AppWindows windows = lintaro::CreateWindows(dialogs);
    windows.Form1->show();
    // Rows that were not saved give the program a reason to ask, which makes the empty list of
    // messages at the end mean something.
    windows.Form1->inModel()->assign({{"1", "2", "unsaved"}});
    // With the help window open too, Exit has to end the program while a second window is still
    // up.
    windows.Form1->findChild<QAction*>("SomeHelp1")->trigger();
    // Delayed until the event loop runs, since a request to quit made before exec() would have no
    // effect.
    QTimer::singleShot(0, windows.Form1->findChild<QAction*>("Exit1"), &QAction::trigger);
    QTimer guard; // ends the loop only if Exit did not
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(3); });
    guard.start(5000);
    const int result = QApplication::exec();
    if (result != 0) return result;
    return dialogs.messages.empty() && !windows.Form1->isVisible() ? 0 : 4;
}

TEST(ExitCommand, EndsTheProgramWithoutAQuestion) {
    QProcess child;
    // What the child writes to its error stream appears in the output of this test run, where it
    // helps to explain a failure.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--exit-scenario"});
    // Well above the five seconds of the guard, so a loop that Exit did not end is seen as exit
    // code 3 and not as a timeout here.
    ASSERT_TRUE(child.waitForFinished(20000));
    // The exit code has a meaning only after a normal exit, so a crash is looked for first.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
}
