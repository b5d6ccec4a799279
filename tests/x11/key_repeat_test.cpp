// Holding an arrow key in a list on a real X server, with the server's own key repeat driven by
// xdotool: the other list, the panels and the edit fields follow once, when the key is let go.
// CTest runs this under Xvfb; without an X server or xdotool it is skipped.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

int xdotool(const QStringList& args) {
    return QProcess::execute("xdotool", args);
}

// A main window with the rows in its lists, shown and focused on the X server, the focus in the
// destination list on its first row.
class KeyRepeatUnderX11 : public ::testing::Test {
protected:
    void show(const std::vector<lintaro::SubtitleRow>& rows, bool bothLists) {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
        form.reset(lintaro::CreateWindows(dialogs).Form1);
        if (bothLists) form->inModel()->assign(rows);
        form->outModel()->assign(rows);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_EQ(xdotool({"windowfocus", "--sync", QString::number(form->winId())}), 0);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        out = form->findChild<lintaro::SubtitleView*>("OutPrint");
        out->setFocus();
        out->selectRow(0);
    }

    lintaro::ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
    lintaro::SubtitleView* out = nullptr;
};

TEST_F(KeyRepeatUnderX11, AHeldKeyIsFollowedOnceWhenLetGo) {
    std::vector<lintaro::SubtitleRow> rows;
    for (int i = 0; i < 500; ++i)
        rows.push_back({std::to_string(10 * i), std::to_string(10 * i + 5), "line"});
    show(rows, true);
    if (IsSkipped() || HasFatalFailure()) return;
    auto* zac = form->findChild<QLineEdit*>("zac");
    QSignalSpy releases(out, &lintaro::SubtitleView::keyReleased);

    // Held past the repeat delay, long enough for many repeats.
    ASSERT_EQ(xdotool({"keydown", "Down"}), 0);
    QTest::qWait(1800);
    const int heldAt = out->selectedRow();
    EXPECT_GT(heldAt, 5) << "the key did not repeat";
    EXPECT_EQ(releases.count(), 0);
    EXPECT_EQ(form->panelText(2), "");
    EXPECT_EQ(zac->text(), "");
    EXPECT_EQ(form->findChild<lintaro::SubtitleView*>("InPrint")->selectedRow(), -1);

    ASSERT_EQ(xdotool({"keyup", "Down"}), 0);
    QTest::qWait(400);
    const int row = out->selectedRow();
    EXPECT_EQ(releases.count(), 1);
    EXPECT_EQ(form->panelText(2), "DLine=" + QString::number(row + 1));
    EXPECT_EQ(zac->text(), QString::number(10 * row));
    EXPECT_EQ(form->findChild<lintaro::SubtitleView*>("InPrint")->selectedRow(), row);
}

// An Edit key pressed right after an arrow key acts on the row moved to: the held release is
// reported first, so Modify stores that row's own fields and loads the next one.
TEST_F(KeyRepeatUnderX11, AnEditKeyRightAfterAnArrowActsOnTheRowMovedTo) {
    std::vector<lintaro::SubtitleRow> rows;
    for (int i = 0; i < 5; ++i)
        rows.push_back(
            {std::to_string(10 * i), std::to_string(10 * i + 5), "line" + std::to_string(i)});
    show(rows, false);
    if (IsSkipped() || HasFatalFailure()) return;
    form->OutPrintClick();

    // Down and Shift+Insert as one burst: both wait in the queue when the release is handled.
    ASSERT_EQ(xdotool({"key", "Down", "shift+Insert"}), 0);
    QTest::qWait(400);
    EXPECT_EQ(form->outModel()->list().rows(), rows);
    EXPECT_EQ(out->selectedRow(), 2);
    EXPECT_EQ(form->findChild<QLineEdit*>("zac")->text(), "20");
}

} // namespace
