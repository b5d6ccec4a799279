#pragma once
// The test stand-in for the desktop's dialogs: records every request and answers from queues.
#include "platform/dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace lintaro {

struct RecordedMessage {
    MsgKind kind;
    QString caption;
    QString text;
    MsgButtons buttons;
    bool errorReport = false; // shown through errorReport()
};

class ScriptedDialogs : public Dialogs {
public:
    // Answers, taken from the front. An empty queue answers as Escape would (Cancel, or No
    // where there is no Cancel, OK for [OK]) and a file or font dialog is cancelled. The error
    // report has only OK and takes no answer from the queue.
    std::deque<MsgAnswer> answers;
    std::deque<std::optional<FileChoice>> openAnswers, saveAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;
    std::deque<bool> printerAnswers;
    // The printer a confirmed printer setup chooses, by name, taken from the front; none left
    // (or an empty name) keeps the printer the dialog opened with.
    std::deque<QString> printerChoices;

    // What was asked, in order.
    std::vector<RecordedMessage> messages;
    std::vector<FileDialogRequest> openRequests, saveRequests;
    std::vector<FontChoice> fontRequests;
    int printerSetups = 0;
    std::vector<QString> printerSetupNames; // the printer each setup opened with
    std::vector<QString> editorStarts;

    // Runs while a message is showing, before it is answered (to look at the window then).
    std::function<void(const RecordedMessage&)> onMessage;

    MsgAnswer message(QWidget* parent, MsgKind kind, const QString& text,
                      MsgButtons buttons) override;
    void errorReport(QWidget* parent, const QString& caption, const QString& text) override;
    std::optional<FileChoice> openFile(QWidget* parent, const FileDialogRequest& r) override;
    std::optional<FileChoice> saveFile(QWidget* parent, const FileDialogRequest& r) override;
    std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) override;
    bool printerSetup(QWidget* parent, QPrinter* printer) override;
    void startEditor(const QString& fileName) override;
};

} // namespace lintaro
