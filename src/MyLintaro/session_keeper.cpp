#include "MyLintaro/session_keeper.h"
#include "MyLintaro/form1.h"
#include "document/session.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/busy_cursor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include <chrono>

using namespace lintaro;

namespace {

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A session file's header alone: a file that holds nothing yet.
constexpr std::uint64_t kHeaderBytes = 12;

// The names under which the fields keep the lists' attributes.
const char* const kAttributeNames[2][3] = {
    {"source.codePage", "source.detectedCodePage", "source.fileName"},
    {"destination.codePage", "destination.detectedCodePage", "destination.fileName"}};

QString Text(const SessionFields& fields, const char* name) {
    return QString::fromStdString(fields.text(name));
}

bool Has(const SessionFields& fields, const char* name) {
    for (const auto& [key, value] : fields.texts)
        if (key == name) return true;
    return false;
}

} // namespace

// ---- the window's side: its fields, and a session put back ----

SessionFields TForm1::sessionFields() const {
    SessionFields f;
    f.selectedRow = OutPrint->selectedRow();
    const auto add = [&f](const char* name, const QString& text) {
        f.texts.emplace_back(name, text.toStdString());
    };
    add("zac", zac->text());
    add("konc", konc->text());
    // Line breaks as "\n", every other character (a no-break space) as it stands.
    add("Besedilo", Besedilo->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'));
    add("secs", secs->text());
    add("offsettext", offsettext->text());
    add("multiplytext", multiplytext->text());
    add("srcfr", srcfr->currentText());
    add("dstfr", dstfr->currentText());
    // Apply and Copy Dest to Src are offered as they were (after a Load, after an Apply).
    add("Button3", Button3->isEnabled() ? QStringLiteral("1") : QString());
    add("Button1", Button1->isEnabled() ? QStringLiteral("1") : QString());
    add("OpenDialog", OpenDialog.fileName);
    add("SaveDialog", SaveDialog.fileName);
    add("OpenDestinationDialog", OpenDestinationDialog.fileName);
    for (int side = 0; side < 2; ++side) {
        const ListAttributes a = listAttributes(static_cast<ListSide>(side));
        f.texts.emplace_back(kAttributeNames[side][0], a.codePage);
        f.texts.emplace_back(kAttributeNames[side][1], a.detectedCodePage);
        f.texts.emplace_back(kAttributeNames[side][2], a.fileName);
    }
    return f;
}

void TForm1::restoreSession(RecoveredSession& s) {
    const SessionFields& f = s.fields;
    history->clear();
    updateUndoActions();
    for (int side = 0; side < 2; ++side) {
        ListAttributes& a = s.attributes[side];
        // The fields are written after every change, so that they hold the latest attributes.
        if (Has(f, kAttributeNames[side][0])) {
            a.codePage = f.text(kAttributeNames[side][0]);
            a.detectedCodePage = f.text(kAttributeNames[side][1]);
            a.fileName = f.text(kAttributeNames[side][2]);
        }
    }
    InModel->exchange(s.lists[0]);
    OutModel->exchange(s.lists[1]);
    OpenDialog.fileName = Text(f, "OpenDialog");
    OpenDestinationDialog.fileName = Text(f, "OpenDestinationDialog");
    setListAttributes(ListSide::Source, s.attributes[0]);
    setListAttributes(ListSide::Destination, s.attributes[1]);
    SaveDialog.fileName = Text(f, "SaveDialog");
    const QString destination = QString::fromStdString(s.attributes[1].fileName);
    if (!OpenDialog.fileName.isEmpty() || !destination.isEmpty()) {
        setWindowTitle(destination.isEmpty()
                           ? "Lintaro [" + OpenDialog.fileName + "]"
                           : "Lintaro [" + OpenDialog.fileName + "] -> [" + destination + "]");
    }
    Button3->setEnabled(!Text(f, "Button3").isEmpty());
    Button1->setEnabled(!Text(f, "Button1").isEmpty());
    secs->setText(Text(f, "secs"));
    offsettext->setText(Text(f, "offsettext"));
    multiplytext->setText(Text(f, "multiplytext"));
    srcfr->setCurrentText(Text(f, "srcfr"));
    dstfr->setCurrentText(Text(f, "dstfr"));
    const long long row = f.selectedRow;
    if (row >= 0 && row < static_cast<long long>(OutModel->count())) {
        OutPrint->selectRow(int(row));
        OutPrint->scrollRowIntoView(int(row));
        OutPrintClick(); // the buttons and the status bar as a click leaves them
    }
    // Then the fields with what was typed in them, over what the row would show.
    zac->setText(Text(f, "zac"));
    konc->setText(Text(f, "konc"));
    const QString text = Text(f, "Besedilo");
    if (Besedilo->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n') != text)
        Besedilo->setPlainText(text);
    setPanel(0, tr("Unsaved changes restored: %1 destination rows.").arg(OutModel->count()));
}

void TForm1::keepSession(std::unique_ptr<SessionStore> store, bool unsaved) {
    session.reset();
    if (store) session.reset(new SessionKeeper(*this, std::move(store), unsaved));
}

void TForm1::SessionKeeperDeleter::operator()(SessionKeeper* keeper) const {
    delete keeper;
}

void TForm1::reportLoaded() {
    if (session) session->listsLoaded();
}

void TForm1::reportSaved() {
    if (session) session->saved();
}

// ---- the keeper ----

namespace lintaro {

SessionKeeper::SessionKeeper(TForm1& form, std::unique_ptr<SessionStore> store, bool unsaved)
    : form(form), store_(std::move(store)), unsaved_(unsaved) {
    form.history->setObserver(this);
    fieldsTimer_.setSingleShot(true);
    fieldsTimer_.setInterval(kFieldsDelayMs);
    connect(&fieldsTimer_, &QTimer::timeout, this, &SessionKeeper::writeFields);
    retryTimer_.setInterval(kRetryMs);
    connect(&retryTimer_, &QTimer::timeout, this, [this] {
        if (store_->failing() && !store_->rewritePending()) checkpoint();
    });
    retryTimer_.start();
    connect(store_.get(), &SessionStore::failed, this, &SessionKeeper::showFailure,
            Qt::QueuedConnection);
    if (store_->failing() && !store_->failure().isEmpty()) showFailure(store_->failure());
    connectFields();
    // A new file for a window that already holds lists starts with all of it; a restored
    // session's file goes on as it is.
    if (store_->fileBytes() <= kHeaderBytes && !store_->failing() &&
        (unsaved_ || form.InModel->count() > 0 || form.OutModel->count() > 0))
        checkpoint();
}

SessionKeeper::~SessionKeeper() {
    form.history->setObserver(nullptr);
    if (!unsaved_) {
        store_->removeFolder();
        return;
    }
    if (fieldsDirty_) writeFields();
    store_->flush();
}

void SessionKeeper::connectFields() {
    for (QLineEdit* field : {form.zac, form.konc, form.secs, form.offsettext, form.multiplytext})
        connect(field, &QLineEdit::textChanged, this, &SessionKeeper::fieldsChanged);
    for (QComboBox* box : {form.srcfr, form.dstfr})
        connect(box, &QComboBox::currentTextChanged, this, &SessionKeeper::fieldsChanged);
    connect(form.Besedilo, &QTextEdit::textChanged, this, &SessionKeeper::fieldsChanged);
    connect(form.OutPrint->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SessionKeeper::fieldsChanged);
}

void SessionKeeper::fieldsChanged() {
    fieldsDirty_ = true;
    if (!fieldsTimer_.isActive()) fieldsTimer_.start();
}

void SessionKeeper::writeFields() {
    fieldsTimer_.stop();
    fieldsDirty_ = false;
    HugeBuffer out;
    AppendFields(out, form.sessionFields(), Now());
    store_->append(std::move(out));
}

void SessionKeeper::stepPushed(const HistoryStep& s) {
    step(s, false);
}
void SessionKeeper::stepUndone(const HistoryStep& s) {
    step(s, true);
}
void SessionKeeper::stepRedone(const HistoryStep& s) {
    step(s, false);
}

void SessionKeeper::step(const HistoryStep& s, bool undo) {
    const std::int64_t time = Now();
    const SessionFields fields = form.sessionFields();
    fieldsDirty_ = false;
    const SubtitleList& list = form.model(s.side)->list();
    const ListAttributes attributes = form.listAttributes(s.side);
    if (s.wholeList) {
        // The list as the step left it, copied here and written out on the writer thread.
        const bool loaded = !undo && s.name == std::string_view("Load Destination");
        auto copy = std::make_shared<const SubtitleList>(list);
        store_->appendLater([copy, attributes, side = s.side, loaded, fields, time] {
            HugeBuffer out;
            AppendSnapshot(out, {{side, attributes, *copy}}, loaded, time);
            AppendFields(out, fields, time);
            return out;
        });
        unsaved_ = !loaded;
    } else {
        HugeBuffer out;
        AppendStepEdits(out, s, undo, {s.side, attributes, list}, time);
        AppendFields(out, fields, time);
        store_->append(std::move(out));
        unsaved_ = true;
    }
    compactIfLarge();
}

void SessionKeeper::historyCleared() {
    // The history forgot its steps, the lists may have changed beside it: everything is written
    // anew once the command is over (a Load writes it at once).
    checkpointDue_ = true;
    QTimer::singleShot(0, this, [this] {
        if (checkpointDue_) checkpoint();
    });
}

void SessionKeeper::listsLoaded() {
    unsaved_ = false;
    checkpoint();
}

void SessionKeeper::saved() {
    unsaved_ = false;
    HugeBuffer out;
    const std::int64_t time = Now();
    AppendFields(out, form.sessionFields(), time);
    AppendClean(out, time);
    fieldsDirty_ = false;
    store_->append(std::move(out));
}

void SessionKeeper::checkpoint() {
    checkpointDue_ = false;
    fieldsDirty_ = false;
    auto source = std::make_shared<const SubtitleList>(form.InModel->list());
    auto destination = std::make_shared<const SubtitleList>(form.OutModel->list());
    store_->rewrite([source, destination, a = form.listAttributes(ListSide::Source),
                     b = form.listAttributes(ListSide::Destination), fields = form.sessionFields(),
                     clean = !unsaved_, time = Now()] {
        HugeBuffer out;
        AppendSessionHeader(out);
        AppendSnapshot(out,
                       {{ListSide::Source, a, *source}, {ListSide::Destination, b, *destination}},
                       clean, time);
        AppendFields(out, fields, time);
        return out;
    });
}

void SessionKeeper::compactIfLarge() {
    // A checkpoint holds the two lists once. Past one and a half times them and 32 MB it is
    // written anew, so that the old file, a list's snapshot still on its way and the new file
    // together stay within three times the lists and 64 MB.
    constexpr std::uint64_t kSlack = 32u << 20;
    const std::uint64_t lists = form.InModel->list().liveBytes() +
                                form.OutModel->list().liveBytes() +
                                8 * (form.InModel->count() + form.OutModel->count());
    if (store_->fileBytes() > lists + lists / 2 + kSlack && !store_->rewritePending()) checkpoint();
}

void SessionKeeper::showFailure(const QString& reason) {
    form.setPanel(0, TForm1::tr("Unsaved changes are not protected: %1").arg(reason));
}

bool StartSession(TForm1& form, Dialogs& dialogs, const QString& root) {
    // Each session is read only when its turn comes: one session's lists in memory at a time,
    // and none read after the user answered. A session is taken by its lock, so that two
    // programs started together never both offer it; this program's own session is made after
    // the question, when nothing was restored.
    for (FoundSession& candidate : FindLeftSessions(root, QString())) {
        RecoveredSession s;
        try {
            s = ReadSessionFolder(candidate.folder);
        } catch (const std::exception& e) {
            const auto* error = dynamic_cast<const Error*>(&e);
            const QString reason = error ? QCoreApplication::translate("Error", error->format())
                                         : QString::fromUtf8(e.what());
            dialogs.message(&form, MsgKind::Warning,
                            CrLines(TForm1::tr("The session kept in %1 cannot be read: %2\nIt "
                                               "is left in place."))
                                .arg(candidate.folder, reason),
                            MsgButtons::Ok);
            continue;
        }
        if (!s.unsaved) {
            RemoveSessionFolder(candidate.folder, std::move(candidate.lock));
            continue;
        }
        QString name = Text(s.fields, kAttributeNames[1][2]);
        if (name.isEmpty()) name = QString::fromStdString(s.attributes[1].fileName);
        if (name.isEmpty()) name = Text(s.fields, kAttributeNames[0][2]);
        if (name.isEmpty()) name = QString::fromStdString(s.attributes[0].fileName);
        if (name.isEmpty()) name = TForm1::tr("(no file)");
        const QString when = QLocale().toString(
            QDateTime::fromMSecsSinceEpoch(s.lastChange).toLocalTime(), QLocale::ShortFormat);
        const QString text =
            CrLines(TForm1::tr("Lintaro found changes that were not saved:\n\n%1\n%2 destination "
                               "rows, last changed %3\n\nRestore them? No discards them, Cancel "
                               "keeps them for a later start."))
                .arg(name, QString::number(s.lists[1].count()), when);
        const MsgAnswer answer =
            dialogs.message(&form, MsgKind::Confirmation, text, MsgButtons::YesNoCancel);
        if (answer == MsgAnswer::Yes) {
            const BusyCursor busy;
            form.restoreSession(s);
            form.keepSession(
                SessionStore::adopt(candidate.folder, std::move(candidate.lock), s.goodBytes),
                true);
            return true;
        }
        if (answer == MsgAnswer::No) {
            RemoveSessionFolder(candidate.folder, std::move(candidate.lock));
            continue;
        }
        break; // Cancel: this one and the rest wait for a later start
    }
    form.keepSession(SessionStore::create(root), false);
    return false;
}

} // namespace lintaro
