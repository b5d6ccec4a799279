#pragma once
// The desktop's dialogs through Qt: message boxes, file, font and printer dialogs, and the
// text editor launcher. Qt's own (non-native) dialogs, so they behave the same everywhere.
#include "platform/dialogs.h"

namespace lintaro {

class QtDialogs : public Dialogs {
public:
    MsgAnswer message(QWidget* parent, MsgKind kind, const QString& text,
                      MsgButtons buttons) override;
    void errorReport(QWidget* parent, const QString& caption, const QString& text) override;
    std::optional<FileChoice> openFile(QWidget* parent, const FileDialogRequest& r) override;
    std::optional<FileChoice> saveFile(QWidget* parent, const FileDialogRequest& r) override;
    // Qt's font dialog with a list of the 16 standard colours beside its effects; a starting
    // colour outside them is offered as "Custom".
    std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) override;
    bool printerSetup(QWidget* parent, QPrinter* printer) override;
    void startEditor(const QString& fileName) override;
};

} // namespace lintaro
