#pragma once
// The about window: the banner, the program's name line and a memo with the terms of use.
// Created hidden at start-up and shown modally; closing it only hides it.
#include "platform/secondary_window.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lintaro {

class Taboutform : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Taboutform(QWidget* parent = nullptr);

    // The one line of the program's name, version, release date and author.
    static QString TitleLine();
    // The memo's text: the release, the terms of use, comments, how to reach the author.
    static QString AboutText();

public slots:
    // The "&Close" button: hides the window, which also ends a modal showing.
    void Button1Click();

private:
    QFrame* panel1_ = nullptr;
    QLabel* PosojaNapis_ = nullptr;
    QFrame* Bevel2_ = nullptr;
    QLabel* Label1_ = nullptr;
    QFrame* Panel2_ = nullptr;
    QPlainTextEdit* Besedilo_ = nullptr;
    QFrame* Bevel1_ = nullptr;
    QPushButton* Button1_ = nullptr;
};

} // namespace lintaro
