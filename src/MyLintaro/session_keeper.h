#pragma once
// The main window's session on disk: every step of the lists' history as it is taken in, undone
// and redone, every Load and Save, and the edit and option fields a moment after they change,
// written to a SessionStore; and, at start-up, the question that offers back a session that a
// program left unsaved.
#include "document/history.h"
#include "platform/dialogs.h"
#include "platform/session_store.h"

#include <QObject>
#include <QTimer>

#include <memory>

class TForm1;

namespace lintaro {

class SessionKeeper : public QObject, public HistoryObserver {
    Q_OBJECT
public:
    // Keeps the window's session in `store` from now on. `unsaved`: the lists already hold
    // changes not saved (a restored session, whose file goes on).
    SessionKeeper(TForm1& form, std::unique_ptr<SessionStore> store, bool unsaved);
    ~SessionKeeper() override;

    void stepPushed(const HistoryStep& step) override;
    void stepUndone(const HistoryStep& step) override;
    void stepRedone(const HistoryStep& step) override;
    void historyCleared() override;
    // Save wrote the destination to its file.
    void saved();
    // Writes the fields now, when they changed since they were last written.
    void writeFields();

    SessionStore& store() { return *store_; }
    bool unsaved() const { return unsaved_; }

    // How long after the last change the fields are written, and how often a failed session is
    // tried again (tests make them short).
    static constexpr int kFieldsDelayMs = 500;
    static constexpr int kRetryMs = 5000;

private:
    void step(const HistoryStep& step, bool undo);
    // Writes the whole session anew: both lists (copied here, written on the writer thread), the
    // fields, and whether anything is unsaved.
    void checkpoint();
    // A checkpoint when the file has grown past what the lists need.
    void compactIfLarge();
    void connectFields();
    void fieldsChanged();
    void showFailure(const QString& reason);

    TForm1& form;
    std::unique_ptr<SessionStore> store_;
    bool unsaved_ = false;
    bool checkpointDue_ = false;
    bool fieldsDirty_ = false;
    QTimer fieldsTimer_, retryTimer_;
};

// The program's start-up: makes the window's own session under the sessions folder, offers back
// each session that a program which no longer runs left unsaved (the last written first, one
// question each: Yes restores it, No discards it, Cancel keeps it for later and asks no further)
// and keeps the window's session from then on. Returns whether a session was restored.
bool StartSession(TForm1& form, Dialogs& dialogs, const QString& root = SessionsFolder());

} // namespace lintaro
