#pragma once
// A main window of three destination rows on the X server, shown and given the focus as a
// window manager would give it (under Xvfb there is none), for the tests that listen to what the
// program tells a screen reader.
#include "../gui/form_fixture.h"

#include <QProcess>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Shows the window and gives it the focus; call through ASSERT_NO_FATAL_FAILURE.
inline void ShowFocused(QWidget* window) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_EQ(
        QProcess::execute("xdotool", {"windowfocus", "--sync", QString::number(window->winId())}),
        0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}
