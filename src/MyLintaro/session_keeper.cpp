#include "MyLintaro/session_keeper.h"
#include "MyLintaro/form1.h"
#include "document/session.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/busy_cursor.h"
#include "platform/byte_text.h"
#include "platform/translations.h"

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
const char* const kAttributeNames[2][4] = {
    {"source.codePage", "source.detectedCodePage", "source.fileName", "source.loaded"},
    {"destination.codePage", "destination.detectedCodePage", "destination.fileName",
     "destination.loaded"}};

QString Text(const SessionFields& fields, const char* name) {
    return QString::fromStdString(fields.text(name));
}

// A file name kept as its bytes, as the window names it (a name that is no UTF-8 included).
QString FileName(const SessionFields& fields, const char* name) {
    return BytesToQString(fields.text(name), QStringLiteral("UTF-8"));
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
    // File names as their bytes.
    f.texts.emplace_back("OpenDialog", nameBytes(OpenDialog.fileName));
    f.texts.emplace_back("SaveDialog", nameBytes(SaveDialog.fileName));
    f.texts.emplace_back("OpenDestinationDialog", nameBytes(OpenDestinationDialog.fileName));
    for (int side = 0; side < 2; ++side) {
        const ListAttributes a = listAttributes(static_cast<ListSide>(side));
        f.texts.emplace_back(kAttributeNames[side][0], a.codePage);
        f.texts.emplace_back(kAttributeNames[side][1], a.detectedCodePage);
        f.texts.emplace_back(kAttributeNames[side][2], a.fileName);
        f.texts.emplace_back(kAttributeNames[side][3], a.loaded ? "1" : "");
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
            a.loaded = !f.text(kAttributeNames[side][3]).empty();
        }
    }
    InModel->exchange(s.lists[0]);
    OutModel->exchange(s.lists[1]);
    setListAttributes(ListSide::Source, s.attributes[0]);
    setListAttributes(ListSide::Destination, s.attributes[1]);
    OpenDialog.fileName = FileName(f, "OpenDialog");
    OpenDestinationDialog.fileName = FileName(f, "OpenDestinationDialog");
    SaveDialog.fileName = FileName(f, "SaveDialog");
    showCaption();
    showListCommands();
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
    setPanel(0, tr("Unsaved changes restored: %n destination rows.", nullptr,
                   TrCount(OutModel->count())));
}

void TForm1::keepSession(std::unique_ptr<SessionStore> store, bool unsaved) {
    session.reset();
    if (store) session.reset(new SessionKeeper(*this, std::move(store), unsaved));
}

void TForm1::SessionKeeperDeleter::operator()(SessionKeeper* keeper) const {
    delete keeper;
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
    // Said once the start-up's own loads have spoken, so that their messages do not hide it.
    if (store_->failing() && !store_->failure().isEmpty())
        QTimer::singleShot(0, this, [this] { showFailure(store_->failure()); });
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
    if (s.bothLists) {
        // Both lists as the step (a Load) left them, in one snapshot: a kill never finds one
        // list loaded and the other not.
        const bool loaded = !undo && s.name == std::string_view("Load");
        auto source = std::make_shared<const SubtitleList>(form.InModel->list());
        auto destination = std::make_shared<const SubtitleList>(form.OutModel->list());
        store_->appendLater([source, destination, a = form.listAttributes(ListSide::Source),
                             b = form.listAttributes(ListSide::Destination), loaded, fields, time] {
            HugeBuffer out;
            AppendSnapshot(
                out, {{ListSide::Source, a, *source}, {ListSide::Destination, b, *destination}},
                loaded, time);
            AppendFields(out, fields, time);
            return out;
        });
        unsaved_ = !loaded;
    } else if (s.wholeList) {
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
        const auto bytesName = [](const std::string& bytes) {
            return BytesToQString(bytes, QStringLiteral("UTF-8"));
        };
        QString name = FileName(s.fields, kAttributeNames[1][2]);
        if (name.isEmpty()) name = bytesName(s.attributes[1].fileName);
        if (name.isEmpty()) name = FileName(s.fields, kAttributeNames[0][2]);
        if (name.isEmpty()) name = bytesName(s.attributes[0].fileName);
        if (name.isEmpty()) name = TForm1::tr("(no file)");
        const QString when = QLocale().toString(
            QDateTime::fromMSecsSinceEpoch(s.lastChange).toLocalTime(), QLocale::ShortFormat);
        const QString text =
            CrLines(TForm1::tr("Lintaro found changes that were not saved:\n\n%1\n%n destination "
                               "rows, last changed %2\n\nRestore them? No discards them, Cancel "
                               "keeps them for a later start.",
                               nullptr, TrCount(s.lists[1].count())))
                .arg(name, when);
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
