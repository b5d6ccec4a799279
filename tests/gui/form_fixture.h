/*
 * Gives each test its own main form, wired to dialogs that answer from lists the test fills
 * beforehand. A test puts rows straight into the two models, or queues a file choice and triggers
 * the menu action that asks for it, then reads back the models and the recorded messages. Widgets
 * and actions are reached by object name, so renaming one in the form breaks the tests that use
 * it.
 */
#pragma once
// A main window with its secondary windows, driven through the scripted dialogs.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/scripted_dialogs.h"
#include "timing/frame_ratio.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The bytes of a file, or "<unreadable>".
inline QByteArray ReadBytes(const QString& path) {
    // The marker keeps a file that cannot be opened from passing for an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Rows with the start texts 10, 20, 30, ... and the given subtitle texts.
inline std::vector<lintaro::SubtitleRow> withTexts(std::initializer_list<const char*> texts) {
    std::vector<lintaro::SubtitleRow> r;
    int start = 10;
    for (const char* t : texts) {
        // The end is the start plus 5, so the first two rows run 10 to 15 and 20 to 25.
        r.push_back({std::to_string(start), std::to_string(start + 5), t});
        start += 10;
    }
    return r;
}

class FormTest : public ::testing::Test {
protected:
    // A derived fixture must call this first, as find needs the form.
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        windows = lintaro::CreateWindows(dialogs);
        form = windows.Form1;
    }
    void TearDown() override {
        // Done here and not left to the members' destruction, so the dialogs outlive the form.
        delete form;
        QLocale::setDefault(QLocale::system());
    }

    // Matches type as well as name. A miss fails the test but still returns null.
    template <class T = QWidget> T* find(const char* name) const {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QAction* action(const char* name) const { return find<QAction>(name); }

    void showActive() {
        form->show();
        QApplication::setActiveWindow(form);
        // On failure this leaves only the helper; the test itself runs on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    static std::vector<lintaro::SubtitleRow> rows(std::initializer_list<lintaro::SubtitleRow> r) {
        return r;
    }
    void setSource(std::vector<lintaro::SubtitleRow> r) { form->inModel()->assign(std::move(r)); }
    void setDestination(std::vector<lintaro::SubtitleRow> r) {
        form->outModel()->assign(std::move(r));
    }
    std::vector<lintaro::SubtitleRow> source() const { return form->inModel()->list().rows(); }
    std::vector<lintaro::SubtitleRow> destination() const {
        return form->outModel()->list().rows();
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : dialogs.messages)
            texts << m.text;
        return texts;
    }
    // Chooses a code page in the Character Encoding menu, as a user would: "Windows-1250".
    void chooseCodePage(const QString& name) {
        // "Windows-1250" becomes the action name "EncodingWindows1250".
        action(("Encoding" + QString(name).remove('-')).toLatin1().constData())->trigger();
    }
    // A disabled button ignores the click.
    void click(const char* buttonName) { QTest::mouseClick(find(buttonName), Qt::LeftButton); }
    // File > Load, Load Destination and Save, the open or save dialog answering with the file.
    void load(const QString& name, int filterIndex = 0) {
        // Queued before the trigger, which runs the action's handler before it returns.
        dialogs.openAnswers.push_back(lintaro::FileChoice{name, filterIndex});
        action("LoadfromFile1")->trigger();
    }
    void loadDestination(const QString& name, int filterIndex = 0) {
        dialogs.openAnswers.push_back(lintaro::FileChoice{name, filterIndex});
        action("LoadDestinationfromFile1")->trigger();
    }
    void save(const QString& name, int filterIndex = 0) {
        dialogs.saveAnswers.push_back(lintaro::FileChoice{name, filterIndex});
        action("SavetoFile1")->trigger();
    }

    lintaro::ScriptedDialogs dialogs;
    lintaro::AppWindows windows{};
    TForm1* form = nullptr;
};
