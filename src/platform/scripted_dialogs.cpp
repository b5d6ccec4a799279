/*
 * Answers dialog requests from queues filled beforehand, without showing a window. Each request is
 * recorded first and answered afterwards, so a request that finds its queue empty still leaves its
 * trace. Answers are used up in the order they were queued, and an empty queue gives the answer of
 * a dismissed dialog.
 */
#include "platform/scripted_dialogs.h"

#include <QPrinter>

namespace lintaro {

namespace {

// A queued nullopt is a cancelled dialog and is used up like a choice; an empty queue gives the
// same result and stays as it is.
template <typename T> std::optional<T> TakeFront(std::deque<std::optional<T>>& queue) {
    if (queue.empty()) return std::nullopt;
    std::optional<T> front = std::move(queue.front());
    queue.pop_front();
    return front;
}

// What Escape (or the close box) would answer.
MsgAnswer EscapeAnswer(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Cancel;
    }
    return MsgAnswer::Cancel;
}

} // namespace

MsgAnswer ScriptedDialogs::message(QWidget*, MsgKind kind, const QString& text,
                                   MsgButtons buttons) {
    messages.push_back({kind, MsgCaption(kind), text, buttons, false});
    // Runs before the queue is looked at, so the callback can still add the answer to this very
    // message.
    if (onMessage) onMessage(messages.back());
    if (answers.empty()) return EscapeAnswer(buttons);
    const MsgAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedDialogs::errorReport(QWidget*, const QString& caption, const QString& text) {
    messages.push_back({MsgKind::Error, caption, text, MsgButtons::Ok, true});
    if (onMessage) onMessage(messages.back());
}

std::optional<FileChoice> ScriptedDialogs::openFile(QWidget*, const FileDialogRequest& r) {
    openRequests.push_back(r);
    return TakeFront(openAnswers);
}

std::optional<FileChoice> ScriptedDialogs::saveFile(QWidget*, const FileDialogRequest& r) {
    saveRequests.push_back(r);
    return TakeFront(saveAnswers);
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(QWidget*, const FontChoice& initial) {
    fontRequests.push_back(initial);
    return TakeFront(fontAnswers);
}

bool ScriptedDialogs::printerSetup(QWidget*, QPrinter* printer) {
    ++printerSetups;
    // Noted before a choice is applied below, so this is the printer the setup opened with.
    printerSetupNames.push_back(printer ? printer->printerName() : QString());
    if (printerAnswers.empty()) return false;
    const bool answer = printerAnswers.front();
    printerAnswers.pop_front();
    // Only a confirmed setup uses up a choice: with answers false, true and one queued name, the
    // first setup leaves the name and the second takes it.
    if (answer && !printerChoices.empty()) {
        const QString name = printerChoices.front();
        printerChoices.pop_front();
        if (printer && !name.isEmpty()) printer->setPrinterName(name);
    }
    return answer;
}

void ScriptedDialogs::startEditor(const QString& fileName) {
    editorStarts.push_back(fileName);
}

} // namespace lintaro
